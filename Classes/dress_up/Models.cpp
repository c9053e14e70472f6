/*
 * Keeps four cat skeletons, dresses them by switching the alpha of their slots, and moves one at a
 * time between wings and stage. Garments go on all four together, so a swap needs no redressing.
 * walkIn() or swapFor() must run before the idle and happy animations, because show() is what sets
 * onShow_.
 */
#include "Classes/dress_up/Models.h"

#include "Classes/toolkit/Cats.h"
#include "Classes/toolkit/SkeletonHelpers.h"

namespace game::dress_up {
namespace {

constexpr std::array kSkeletons = {"Dressup_Character_1_Brown", "Dressup_Character_2_White",
                                   "Dressup_Character_3_Black", "Dressup_Character_4_Blue"};
// To the right of the 1024-wide canvas, so a waiting cat is out of sight.
constexpr Vec2 kWings{1400, -28};
constexpr Vec2 kStage{540, 25};
constexpr const char* kFirstSkirt = "Bottom_Dress/08 Bottoum";

struct Fidget {
    const char* glance;
    const char* rest;
};

// Repeated entries act as weights: three of the eight have no glance and queue only the rest.
constexpr Fidget kFidgets[] = {
    {"Down", "Idle"},    {nullptr, "Idle_EB"}, {"Right", "Idle"}, {nullptr, "Idle_EB"},
    {"Left", "Idle_EB"}, {nullptr, "Idle_EB"}, {"Up", "Idle_EB"}, {"Right", "Idle_EB"},
};

// Writes each slot of the series, 1 for the match and 0 for the others. With a count of 8, number
// 3 leaves only the third visible, while 0 matches none and clears the series.
void showOnly(Skeleton* cat, const char* series, int number, int count = 8) {
    for (int each = 1; each <= count; ++each) cat->setSlotAlpha(numbered(series, each), each == number);
}

}  // namespace

// Garments 1 to 4 share a numbered series, while 5 and 6 have slots of their own. The call also
// hides skirt 1, so to show both, set the inner first and the skirt after it.
void Models::SetInner(Skeleton* cat, int number) {
    showOnly(cat, "Inner/Inner_1 (%d)", number, 4);
    cat->setSlotAlpha("Inner/05", number == 5);
    cat->setSlotAlpha("Inner/06", number == 6);
    cat->setSlotAlpha(kFirstSkirt, 0);
}

void Models::SetSkirt(Skeleton* cat, int number) {
    // Skirt 1 has its own slot outside the series. Number 1 therefore clears the series and shows
    // that slot; number 3 shows the third of the series and hides it.
    showOnly(cat, "Bottom_Dress/Bottom_Dress_1 (%d)", number == 1 ? 0 : number);
    cat->setSlotAlpha(kFirstSkirt, number == 1);
}

void Models::SetShirt(Skeleton* cat, int number) {
    showOnly(cat, "Top/Top_1 (%d)", number);
}

void Models::SetGogglesBow(Skeleton* cat, int number) {
    showOnly(cat, "Eye Glass and Bow_Use/%d", number);
}

void Models::SetBag(Skeleton* cat, int number) {
    showOnly(cat, "Bag and Glass/Bag_1 (%d)", number);
}

void Models::SetShoes(Skeleton* cat, int number) {
    showOnly(cat, "Shoe_Use/Shoe_1 (%d)", number);
}

Models::Models(Node& layer) : ScenePart(layer) {
    for (int coat = kBrownCat; coat <= kBlueCat; ++coat) {
        // Coats count from 1 and the arrays from 0, so kSkeletons must follow the order of the
        // coat constants.
        Skeleton* cat = cats_[coat - 1] = addSkeleton(&layer, kSkeletons[coat - 1], kWings, 10);
        cat->play("Idle_EB");
        addSprite(cat, "Character_sedrow.png", {0, 20}, -1);
        if (coat == kWhiteCat) cat->setSlotAlpha("rib", 0);
        if (coat == kBrownCat || coat == kBlueCat) PrintAllSlots(cat);
    }
}

void Models::dress(Setter setter, int number) {
    for (Skeleton* cat : cats_) setter(cat, number);
}

void Models::setCharacter() {
    for (Setter setter : {SetShirt, SetBag, SetShoes, SetSkirt, SetGogglesBow}) dress(setter, 0);
    dress(SetInner, 1);
}

void Models::walkIn(int coat) {
    show(coat, 0.4f, 0.5f);
}

void Models::swapFor(int coat) {
    // It may still be on its way in, and would come back.
    onShow_->stopActions();
    onShow_->setPosition(kWings);
    // With no wait and no travel time the new cat stands on the stage at once. If it is the cat
    // already there, it is simply put back from the wings.
    show(coat, 0, 0);
}

void Models::show(int coat, float wait, float seconds) {
    // at() throws for a coat outside 1 to 4 instead of reading past the array.
    onShow_ = cats_.at(coat - 1);
    onShow_->run(sequence(delay(wait), moveTo(seconds, kStage)));
    every(2.5f, &Models::Idle_Animation);
}

void Models::Idle_Animation() {
    const Fidget& fidget = randomOf(kFidgets);
    if (fidget.glance) onShow_->queue(fidget.glance);
    onShow_->queue(fidget.rest);
}

void Models::happyAnim() {
    const bool winks = randomBelow(2) == 1;
    // Drops the glances and rests that Idle_Animation() has queued, so the reaction starts at once
    // and then settles into the looping idle.
    onShow_->clearTracks();
    onShow_->play(winks ? "Wink" : "Happy");
    onShow_->queueLoop("Idle_EB");
    audio().play(winks ? "Character 1_Wink.mp3" : "Character 1_Happy.mp3");
}

}  // namespace game::dress_up
