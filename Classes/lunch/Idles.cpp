/*
 * Draws one of six animation routines at random for a waiting cat and hands it to the cat's rig.
 * The coat decides the table; the routine drawn from it is queued step by step, and its last
 * animation loops. Nothing is remembered between calls, so the same routine may come twice
 * running. Besides the table, the coat also decides whether the rig is reset first.
 */
#include "Classes/lunch/Idles.h"

#include <array>
#include <vector>

#include "Classes/toolkit/Chance.h"

namespace game::lunch {
namespace {

/// Animations to play in turn. The last one loops.
using Routine = std::vector<const char*>;
using Routines = std::array<Routine, 6>;

constexpr const char* kChatting = "Straight_Hand_Lipsing_Left_Right";

// The two parameters swap places between the tables: after "Left_Spaeking_2" the blue cat goes on
// to "Idle_EB", the others to "Speaking_EB".
Routines seatedRoutines(const char* fourth, const char* fifth) {
    return {{{"Left", "Idle_EB", "Idle"},
             {"Right", "Idle_EB", "Idle"},
             {"Speaking", "Speaking_EB", "Idle"},
             {fourth, "Speaking_EB", "Idle"},
             {fifth, "Idle_EB", "Idle"},
             {"Right_Speaking", "Idle_EB", "Idle"}}};
}

const Routines kSeated = seatedRoutines("Left_Spaeking_2", "Left_Speaking_3");
const Routines kBlueSeated = seatedRoutines("Left_Speaking_3", "Left_Spaeking_2");

const Routines kStanding{{{kChatting, "Happy", "Happy", kStandingAtEase},
                          {"Wink", "standing_arround", "Happy", kStandingAtEase},
                          {"Wink", "Speaking_EB", "Idle_EB", kStandingAtEase},
                          {"Right", kChatting, "Happy", "Idle"},
                          {"Left", "Speaking_EB", "Happy", kStandingAtEase},
                          {"Wink", "Speaking_EB", kStandingAtEase}}};

const Routines kBlackStanding{{{kChatting, "Happy", "Happy", kStandingAtEase},
                               {"standing_arround", "Happy", kStandingAtEase},
                               {"Speaking_EB", "Idle_EB", kStandingAtEase},
                               {"Right", kChatting, "Happy", kStandingAtEase},
                               {"Left", "Speaking_EB", "Happy", kStandingAtEase},
                               {"Wink", "Speaking_EB", kStandingAtEase}}};

const Routines kWhiteStanding{{{"Wink", kChatting, "Happy", "Happy", kStandingAtEase},
                               {"standing_arround", "Happy", kStandingAtEase},
                               {"Wink", "Speaking_EB", "Idle_EB", kStandingAtEase},
                               {"Right", kChatting, "Happy", kStandingAtEase},
                               {"Left", "Speaking_EB", "Happy", kStandingAtEase},
                               {"Wink", "Speaking_EB", kStandingAtEase}}};

// Needs a routine that is not empty, since its last step is read unconditionally. From {"Left",
// "Idle_EB", "Idle"} with `first` 1, it queues "Idle_EB" once and then loops "Idle".
void queueFrom(Skeleton* rig, const Routine& routine, std::size_t first) {
    for (std::size_t step = first; step + 1 < routine.size(); ++step) rig->queue(routine[step]);
    rig->queueLoop(routine.back());
}

void perform(Skeleton* rig, const Routine& routine) {
    rig->play(routine.front());
    queueFrom(rig, routine, 1);
}

}  // namespace

// The blue cat goes straight into its routine. For the other coats the pose and the tracks are
// cleared first; done after perform, that would wipe the new routine as well.
void idleSeated(Skeleton* rig, Coat coat) {
    if (coat == kBlueCat) return perform(rig, randomOf(kBlueSeated));
    rig->resetPose();
    rig->clearTracks();
    perform(rig, randomOf(kSeated));
}

void idleStanding(Skeleton* rig, Coat coat) {
    // The white cat always finishes what she is doing first.
    if (coat == kWhiteCat) return queueFrom(rig, randomOf(kWhiteStanding), 0);
    if (coat == kBrownCat) {
        resetCat(rig);
        rig->clearTracks();
    }
    perform(rig, randomOf(coat == kBlackCat ? kBlackStanding : kStanding));
}

}  // namespace game::lunch
