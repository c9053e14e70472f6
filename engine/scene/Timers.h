#pragma once

#include <functional>
#include <list>
#include <string>
#include <type_traits>

namespace engine {

/// Sixty steps of 1/60 s must count as a whole second, rounding or not.
inline constexpr double kTimeTolerance = 1e-5;

/// One node's timers, by key.
class TimerList {
public:
    void add(std::string key, double interval, bool repeats, std::function<void()> callback);
    void cancel(const std::string& key);
    void cancelAll();
    bool isWaiting(const std::string& key) const;
    bool empty() const { return timers_.empty(); }

    /// Only the timers that exist now take part in the next `advance`.
    void arm();
    void advance(double seconds);

private:
    struct Timer {
        std::string key;
        double interval;
        double remaining;
        bool repeats;
        std::function<void()> callback;
        bool armed = false;
        bool over = false;
    };

    std::list<Timer> timers_;
};

/// Schedules an object's own member functions: `after(1.5f, &Spa::openDoor)`, `after(2, &Lunch::ask, catNumber)`.
///
/// A timer is known by its object, its function and its arguments (numbers, enumerators or pointers). Scheduling one
/// that is waiting changes nothing. Timers live on a node, and die with it.
class Timed {
public:
    template <class Self, class... Args>
    using Step = void (Self::*)(Args...);

    /// Once. A delay of 0 means the next frame.
    template <class Self, class... Args>
    void after(float delay, Step<Self, Args...> step, std::type_identity_t<Args>... args) {
        timerList().add(keyOf(step, args...), delay, false, bind(step, args...));
    }
    void after(float delay, void (*step)()) { timerList().add(keyOf(step), delay, false, step); }

    /// Once, with the delay counting from now even if the timer was waiting.
    template <class Self, class... Args>
    void restart(float delay, Step<Self, Args...> step, std::type_identity_t<Args>... args) {
        cancel(step, args...);
        after(delay, step, args...);
    }

    /// Again and again, first after one interval.
    template <class Self, class... Args>
    void every(float interval, Step<Self, Args...> step, std::type_identity_t<Args>... args) {
        timerList().add(keyOf(step, args...), interval, true, bind(step, args...));
    }

    template <class Self, class... Args>
    void everyFrame(Step<Self, Args...> step, std::type_identity_t<Args>... args) {
        every(0, step, args...);
    }

    template <class Self, class... Args>
    void cancel(Step<Self, Args...> step, std::type_identity_t<Args>... args) {
        timerList().cancel(keyOf(step, args...));
    }

    template <class Self, class... Args>
    bool isWaiting(Step<Self, Args...> step, std::type_identity_t<Args>... args) {
        return timerList().isWaiting(keyOf(step, args...));
    }

    /// Every timer on the node, whichever object scheduled it.
    void cancelTimers() { timerList().cancelAll(); }

    virtual TimerList& timerList() = 0;

protected:
    ~Timed() = default;

private:
    template <class... Parts>
    std::string keyOf(const Parts&... parts) const {
        static_assert((std::is_scalar_v<Parts> && ...), "a timer's arguments are numbers, enumerators or pointers");
        std::string key;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): of a pointer, it is the address that tells timers apart.
        const auto append = [&key](const auto& part) { key.append(reinterpret_cast<const char*>(&part), sizeof part); };
        append(this);
        (append(parts), ...);
        return key;
    }

    template <class Self, class... Args>
    std::function<void()> bind(Step<Self, Args...> step, Args... args) {
        return [self = static_cast<Self*>(this), step, args...] { (self->*step)(args...); };
    }
};

}  // namespace engine
