/*
 * Lets the trimmer cut a weed as soon as its probe meets the weed's marker. A drag leads to cut(),
 * which counts the weed and starts its fall, and 1.1 seconds later TrimerTouchManage() praises and
 * checks whether that was the last one.
 */
#include "Classes/pool_cleaning/Trimmer.h"

namespace game::pool_cleaning {
namespace {

constexpr const char* kOpen = "Clean_treeTrimmer_open_New.png";
constexpr const char* kClosed = "Clean_treeTrimmer_closed.png";

// The probe is offset from the finger: with the finger at (500, 300) it is at (370, 335).
constexpr Tool::Design kTrimmer{.icon = "Clean_treeTrimmer_icon.png",
                                .iconPlace = {93 - 0.7 * I5_Width, 257},
                                .picture = kOpen,
                                .anchor = {1, 0.5f},
                                .rest = {93, 257},
                                .probeOffset = {-130, 35},
                                .probeScale = {2, 2},
                                .firstMarker = 5};

}  // namespace

// The size comes from items_ because weeds has already been moved from by the time isCut_ is
// built.
Trimmer::Trimmer(const Workplace& workplace, Items weeds)
    : Tool(workplace, kTrimmer, std::move(weeds)),
      blade_(addSprite(sprite_, "Clean_treeTrimmer_open_up.png", {181, 121})),
      isCut_(items_.size()) {
    sprite_->setScale(0.5f);
    blade_->setOpacity(0);
}

void Trimmer::onTaken(Vec2 finger) {
    holdAt(finger);
    blade_->setOpacity(255);
    workplace_.narrator.prompt("TIME TO CUT THE WEEDS .mp3");
}

void Trimmer::drag(Vec2 finger) {
    holdAt(finger);
    if (const auto weed = markedItemInReach()) cut(*weed);
}

void Trimmer::cut(int weed) {
    isCut_[weed] = true;
    ++itemsDone_;
    workplace_.grip.showNavigation();
    lastCut_ = &items_[weed];
    hideMarker(weed);
    audio().play("Scissor cut.mp3");
    blade_->setOpacity(0);
    sprite_->run(sequence(ImageChange::create(kClosed), delay(0.1f), ImageChange::create(kOpen)));
    fell(*lastCut_);
    after(1.1f, &Trimmer::TrimerTouchManage);
}

void Trimmer::TrimerEffect() {
    if (!lastCut_) return;
    sprite_->setPicture(kClosed);
    fell(*lastCut_);
    after(0.2f, &Trimmer::TrimerTouchManage);
}

// Reads the weed's home for the fall and the burst, so home may be changed only after this call.
void Trimmer::fell(const Item& weed) {
    weed.sprite->setZ(5);
    weed.sprite->run(sequence(spawn(rotateTo(0.4f, 50), moveTo(0.4f, weed.home - Vec2{0, 50})), fadeOut(1.0f)));
    burst(weed.home, 0.15f);
}

// Doesn't use finish(), since the trimmer stays in hand until the finger lifts. After the last cut
// the report comes at 1.1 s and, if it completes the pair, the next round at 2.1 s.
void Trimmer::TrimerTouchManage() {
    Narrator::praise();
    lastCut_->home = kParked;
    if (!isFinished()) return;
    workplace_.grip.showHomeButton();
    goBack();
    workplace_.toolFinished(1.0f);
}

}  // namespace game::pool_cleaning
