#pragma once

#include <list>
#include <memory>

namespace engine {

class Node;

/// Something that happens to a node over time. It is started, moved through its time, and finished or stopped.
class Action {
public:
    virtual ~Action() = default;

    double duration() const { return duration_; }
    bool isRunning() const { return running_; }

    void start(Node& target);
    /// Shows the action `time` seconds in. An ease may push that a little outside the duration.
    void seek(double time);
    /// Lands exactly on the end, then stops.
    void finish();
    void stop();
    /// Seeks, or finishes if the time is up.
    void playTo(double time);

protected:
    explicit Action(double duration) : duration_(duration) {}

    Node& target() const { return *target_; }

    virtual void onStart() {}
    virtual void onSeek(double /*time*/) {}
    virtual void onFinish() {}
    virtual void onStop() {}

private:
    double duration_;
    Node* target_ = nullptr;
    bool running_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

/// The actions running on one node, in the order of starting.
class ActionList {
public:
    Action* start(ActionPtr action, Node& target, int tag);
    void stopAll();
    void stop(int tag);
    Action* find(int tag) const;
    int count() const;
    bool empty() const { return entries_.empty(); }

    /// Only the actions that exist now take part in the next `advance`.
    void arm();
    void advance(double seconds);

private:
    struct Entry {
        ActionPtr action;
        int tag;
        double elapsed = 0;
        bool armed = false;
    };

    std::list<Entry> entries_;
};

}  // namespace engine
