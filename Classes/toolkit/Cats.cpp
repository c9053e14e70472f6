/*
 * Creates the standing and seated cats from their coat number and keeps the red parts of standing
 * ones hidden. Coats count from 1 and the tables from 0, so coat 4 reads entry 3; with `at`, a
 * number outside 1 to 4 throws.
 */
#include "Classes/toolkit/Cats.h"

#include "Classes/toolkit/CustomActions.h"
#include "engine/actions/Actions.h"

#include <array>

namespace game {
namespace {

constexpr std::array kStanding = {"Cat_Character_1_Brown", "Cat_Character_2_White", "Cat_Character_3_Black",
                                  "Cat_Character_4_Blue"};
constexpr std::array kSeated = {"Sitting_Character_1_Brown", "Sitting_Character_2_White", "Sitting_Character_3_Black",
                                "Sitting_Cat_Character_4_Blue"};

}  // namespace

Skeleton* addStandingCat(Node* parent, int coat, Vec2 position, int z) {
    Skeleton* cat = addSkeleton(parent, kStanding.at(coat - 1), position, z);
    setRedPartsAlpha(cat, 0);
    return cat;
}

Skeleton* addSeatedCat(Node* parent, int coat, Vec2 position, int z) {
    return addSkeleton(parent, kSeated.at(coat - 1), position, z);
}

void setRedPartsAlpha(Skeleton* cat, float alpha) {
    cat->setSlotAlpha("Red_Part_R", alpha);
    cat->setSlotAlpha("Red_Part_L", alpha);
}

void resetCat(Skeleton* cat) {
    cat->resetPose();
    setRedPartsAlpha(cat, 0);
}

void soundClaps(Node* owner, int count) {
    // Each clap takes 0.5 seconds after the first 0.3, so three claps end at 1.8 seconds.
    owner->run(sequence(delay(0.3f), repeat(count, SoundAction::create("SINGLE CLAP.mp3", 0.5f))));
}

}  // namespace game
