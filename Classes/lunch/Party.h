#pragma once

#include <deque>

#include "Classes/lunch/Guest.h"
#include "Classes/lunch/Terrace.h"

namespace game::lunch {

/// The four cats and their requests. Each one that is met fills the bar a little and is followed by another; a cat's
/// second brings in its neighbour, and a full bar ends the level.
class Party final : public ScenePart {
public:
    explicit Party(Terrace& terrace);

    Guest& cat(int number) { return cats_.at(number - 1); }
    std::deque<Guest>& cats() { return cats_; }

    /// The cat's request has been met: the next one comes after it has enjoyed this.
    void satisfy(const Guest& cat) { restart(3.2f, &Party::regenerate, cat.number()); }
    void regenerate(int number);

    /// No cat takes a tool while one of them is in mid-jump.
    bool tool_drop_enabled = true;

private:
    struct Tally {
        int umbrella_turn = 0;
        /// Requests still to be met before the neighbour comes.
        int entry_countdown = 2;
    };

    Request drawRequest(const Guest& cat);
    void mentionSwimming(int number);
    void finish();

    Terrace& terrace_;
    ProgressBadge progress_;
    std::deque<Guest> cats_;
    std::array<Tally, kCatCount> tallies_;
    bool finish_particle_pending = true;
};

}  // namespace game::lunch
