#pragma once

#include <functional>
#include <string>
#include <vector>

namespace harness {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// Something the game did: its kind is "scene", "sound", "stop", "music", "host" or "error".
struct Event {
    double time;
    std::string kind;
    std::string subject;
    std::string detail;
};

/// Game time, and everything that has happened in it.
class Journal {
public:
    double now() const { return frames_ * kFrameSeconds; }
    void tick() { ++frames_; }

    void record(std::string kind, std::string subject, std::string detail = "") {
        events_.push_back({now(), std::move(kind), std::move(subject), std::move(detail)});
    }
    const std::vector<Event>& events() const { return events_; }
    void forgetEvents() { events_.clear(); }

private:
    long frames_ = 0;
    std::vector<Event> events_;
};

}  // namespace harness
