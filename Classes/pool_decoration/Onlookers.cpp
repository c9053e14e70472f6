/*
 * Seats two cats and keeps each in a repeating round of poses. perform() starts one animation and
 * schedules the member function that starts the next. The static gesture functions use none of
 * this state and work on the skeleton they are given.
 */
#include "Classes/pool_decoration/Onlookers.h"

#include "Classes/toolkit/Cats.h"
#include "Classes/toolkit/SkeletonHelpers.h"

namespace game::pool_decoration {
namespace {

Skeleton* seat(Node* scene, Coat coat, Vec2 position, float facing) {
    Skeleton* cat = addSeatedCat(scene, coat, position, 5);
    cat->setScale({0.3f * facing, 0.3f});
    cat->setTimeScale(0.6f);
    cat->loop("Straight_Hand_Idle");
    return cat;
}

}  // namespace

Onlookers::Onlookers(Node* scene)
    : brown_(seat(scene, kBrownCat, {423, 479}, -1)), white_(seat(scene, kWhiteCat, {619, 469}, 1)) {
    PrintAllAnimation(white_);
    char2IdealEyeBlink();
    char1IdealEyeBlink();
}

void Onlookers::perform(Skeleton* cat, const char* animation, Play play, float seconds, void (Onlookers::*next)()) {
    // This also drops a hand-over that is still pending, so a cat can't follow two rounds at once.
    cat->stopActions();
    cat->clearTracks();
    cat->resetPose();
    if (play == Play::Looped) {
        cat->loop(animation);
    } else {
        cat->play(animation);
    }
    // The callback holds a raw this, so the object must outlive the cats' actions.
    cat->run(sequence(delay(seconds), call(std::bind_front(next, this))));
}

void Onlookers::CharSequence(float interval, Skeleton* cat) {
    cat->run(forever(delay(interval), call([cat] { randmAnimation(cat); })));
}

void Onlookers::randmAnimation(Skeleton* cat) {
    static constexpr std::array<const char*, 2> kGestures[] = {{"Right", "Idle_EB"},
                                                               {"Left", "Idle_EB"},
                                                               {"Speaking", "Speaking_EB"},
                                                               {"Happy", "Speaking_EB"},
                                                               {"Up_Speaking", "Idle_EB"}};
    // One draw may queue Right and then Idle_EB, after which Idle loops until the next call.
    for (const char* animation : randomOf(kGestures)) cat->queue(animation);
    cat->queueLoop("Idle");
}

}  // namespace game::pool_decoration
