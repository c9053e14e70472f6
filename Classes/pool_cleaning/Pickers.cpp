/*
 * Carries marked items one at a time to a container that slides on stage for each. Picker runs the
 * shared cycle: drag() picks up an item in reach or, with one in hand, looks for the opening;
 * deliver() drops it in; onReleased() puts an undelivered one back. The subclasses supply the
 * errand, the container and dropIn(). That has to get containerBusy_ cleared, because while it is
 * set drag() only moves the tool.
 */
#include "Classes/pool_cleaning/Pickers.h"

namespace game::pool_cleaning {
namespace {

constexpr Vec2 kFromFinger{-50, -100};
constexpr Vec2 kOnStage{0, 0};
constexpr Vec2 kOffStage{1500, 0};
// Slightly longer than the container's exit in deliver(), which takes 0.3 + 0.5 = 0.8 seconds.
constexpr float kContainerBusySeconds = 0.9f;

constexpr Tool::Design kLaundryPicker{.icon = "Clean_laundryPicker_icon.png",
                                      .iconPlace = {95 - 0.75 * I5_Width, 520},
                                      .picture = "Cleaning_ply_laundryPicker_open.png",
                                      .z = 12,
                                      .rest = {95, 520},
                                      .probeOffset = {-30, -80},
                                      .probeScale = {2, 2},
                                      .firstMarker = 1};

constexpr Tool::Design kGarbagePicker{.icon = "Clean_garbagePicker_icon.png",
                                      .iconPlace = {93 - 0.7 * I5_Width, 257},
                                      .picture = "Cleaning_ply_garbagePicker_open.png",
                                      .rest = {95, 257},
                                      .probeOffset = {-30, -80},
                                      .probeScale = {2, 2},
                                      .firstMarker = 6};

}  // namespace

// The opening is a hidden sprite, there only as a target for reaches(); its scale sets how
// generous the drop is.
Picker::Picker(const Workplace& workplace, const Design& design, const Errand& errand, Items items)
    : Tool(workplace, design, std::move(items)),
      errand_(errand),
      container_(layer()->add(Layer::create())),
      opening_(addHiddenSprite(layer(), "Hidden_fire.png", errand.opening)) {
    container_->setPosition(kOffStage);
    opening_->setScale(errand.openingScale);
}

// Copies lie at z 1, behind the front at 5, so that they seem to drop inside. They are added in
// the order of items_, and deliver() relies on the shared index.
void Picker::addContainer(const char* back, const char* front, Vec2 position, const char* itemPictures) {
    addSprite(container_, back, position);
    addSprite(container_, front, position, 5);
    for (const auto& picture : numbered(itemPictures, 1, itemCount())) {
        copies_.push_back(addSprite(container_, picture, {939, 528}, 1));
        copies_.back()->setOpacity(0);
    }
}

void Picker::onTaken(Vec2 finger) {
    holdAt(finger + errand_.firstOffset);
    workplace_.narrator.prompt(errand_.prompt);
}

void Picker::drag(Vec2 finger) {
    holdAt(finger + kFromFinger);
    if (containerBusy_) return;
    if (held_) {
        if (reaches(opening_)) deliver(*held_);
    } else if (const auto item = markedItemInReach()) {
        pickUp(*item);
    }
}

void Picker::pickUp(int item) {
    audio().play("objects pick.mp3");
    // A quick hand is back for more while the container is still on its way out.
    container_->stopActions();
    container_->setPosition(kOnStage);
    held_ = item;
    // Pictures count from 1 and items from 0, so item 0 shows picture 1.
    sprite_->setPicture(numbered(errand_.holdingPictures, item + 1));
    // Only made transparent, not cleared away, because a release before delivery has to bring it
    // back in place.
    items_[item].sprite->setOpacity(0);
    hideMarker(item);
}

void Picker::deliver(int item) {
    audio().play("LEAVES DROP.mp3");
    containerBusy_ = true;
    // Emptied before anything can release the tool; otherwise onReleased() would show the
    // delivered item again.
    held_.reset();
    ++itemsDone_;
    showPlainPicture();
    copies_[item]->setOpacity(255);
    dropIn(copies_[item]);
    items_[item].clearAway();
    burst({934, 493}, 0);
    container_->run(sequence(delay(0.3f), moveTo(0.5f, kOffStage)));
    Narrator::praise();
    if (isFinished()) finish(1.0f);
}

void Picker::onReleased() {
    showPlainPicture();
    // With nothing in hand the container is either off stage already or on its way out, so it is
    // left alone.
    if (!held_) return;
    container_->run(moveTo(0.1f, kOffStage));
    items_[*held_].sprite->setOpacity(255);
    held_.reset();
}

LaundryPicker::LaundryPicker(const Workplace& workplace, Items towels)
    : Picker(workplace, kLaundryPicker,
             {"REMOVE ALL THE DIRTY CLOTHES.mp3", "clean_Puck_dirtyTowel_%d.png", kFromFinger, {891, 563}, 3},
             std::move(towels)) {
    addContainer("Clean_laundary_basket.png", "Clean_laundary_basket_top.png", {893, 535}, "Clean_dirtyTowel_%d.png");
    // One scale for each of four towels; at() throws if there are ever more.
    constexpr std::array kScalesInBasket{0.8f, 0.5f, 0.5f, 0.8f};
    for (int towel = 0; towel < itemCount(); ++towel) copies_[towel]->setScale(kScalesInBasket.at(towel));
}

void LaundryPicker::dropIn(Sprite* copy) {
    copy->run(spawn(rotateTo(0.2f, 720), moveTo(0.2f, {893, 540})));
    after(kContainerBusySeconds, &LaundryPicker::DustBeenCom);
}

void LaundryPicker::onReleased() {
    containerBusy_ = false;
    Picker::onReleased();
}

GarbagePicker::GarbagePicker(const Workplace& workplace, Items trash)
    : Picker(workplace, kGarbagePicker,
             {"THROW ALL THE TRASH IN THE DUST BIN .mp3", "clean_Puck_trash_%d.png", {0, 0}, {943, 533}, 2.5f},
             std::move(trash)) {
    addContainer("Cleaning_trash_bin_top.png", "Cleaning_trash_bin.png", {940, 454}, "Clean_trash_%d.png");
    // Needs at least two pieces of trash, as the index is not checked.
    copies_[1]->setScale(0.6f);
}

void GarbagePicker::dropIn(Sprite* copy) {
    // Unlike a towel, which stays visible in the basket, the copy is hidden.
    copy->run(spawn(rotateTo(0.2f, 720), hide()));
    after(kContainerBusySeconds, &GarbagePicker::GarDuatCom);
}

}  // namespace game::pool_cleaning
