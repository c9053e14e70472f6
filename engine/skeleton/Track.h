#pragma once

#include <cmath>
#include <deque>

#include "engine/scene/Timers.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// The animation playing on one track of a skeleton, and those queued behind it.
class Track {
public:
    /// Null when the track is empty.
    const Animation* current() const { return entries_.empty() ? nullptr : entries_.front().animation; }
    /// How far into the current animation. A finished one-shot stays at its end.
    float time() const { return static_cast<float>(std::fmin(time_, current()->duration)); }

    void clear() {
        entries_.clear();
        time_ = 0;
    }
    void queue(const Animation& animation, bool loop) { entries_.push_back({&animation, loop}); }

    /// Whether `advance` would move on to a queued animation.
    bool movesOnWithin(double seconds) const {
        return entries_.size() > 1 && time_ + seconds + kTimeTolerance >= current()->duration;
    }

    void advance(double seconds) {
        if (entries_.empty()) return;
        const double duration = current()->duration;
        if (movesOnWithin(seconds)) {
            entries_.pop_front();
            time_ = std::fmax(0, time_ + seconds - duration);
        } else if (entries_.front().loop && duration > 0) {
            time_ = std::fmod(time_ + seconds, duration);
        } else {
            time_ = std::fmin(time_ + seconds, duration);
        }
    }

private:
    struct Entry {
        const Animation* animation;
        bool loop;
    };

    std::deque<Entry> entries_;
    double time_ = 0;
};

}  // namespace engine
