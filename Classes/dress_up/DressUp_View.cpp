/*
 * Runs the dress-up level as a chain of timed steps. The opening text ends by itself or by a tap,
 * then Charecter_Selection() shows the board, choose() takes a coat, and ComeChar_Panl() brings in
 * the cat, the trays, the swap pictures and the camera. pressDone() leaves for the contest. The
 * optional members choices_ and swaps_ decide which pictures react to a tap in touchBegan(), and
 * touch is switched off between several steps so that a tap cannot start one twice.
 */
#include "Classes/dress_up/DressUp_View.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine_additions/LabelFitting.h"

namespace game::dress_up {
namespace {

// Its constructor enters the scene in the route table; nothing here needs to refer to it by name.
const Route kRoute{SceneId::DressUp, DressUp_View::scene};

// By coat: brown, white, black, blue.
constexpr Portraits::Places kChoicePlaces{{{657, 246}, {369, 488}, {369, 247}, {655, 487}}};
// One column at x 955 with steps of 123. From y 582 down to 213 the coats are brown, black, white
// and blue, which is not their order in this list.
constexpr Portraits::Places kSwapPlaces{{{955, 582}, {955, 336}, {955, 459}, {955, 213}}};

void openContest() {
    cutTo(SceneId::Vote);
}

}  // namespace

// Members are built in the order in which the header declares them. The wardrobe is handed models_
// and doneButton_, and the photo booth background_ and models_, so those must stay declared before
// their users.
DressUp_View::DressUp_View()
    : Level({SceneId::DressUp, "Larkmeadow_DressupView"}),
      background_(addSprite(this, "DressUp_backgrounds_ipad.png", kScreenCentre)),
      doneButton_(addSprite(this, "Setting_done.png", kParked, 50)),
      models_(*this),
      previousMenu_(addPreviousArrow()),
      wardrobe_(*this, touchPoint_, models_, add(ParticleCommon::create(), 500), doneButton_),
      photoBooth_(*this, background_, models_) {
    addHomeButton(100);
    TextPopupCreate();
}

// Here the arrow is not at the canvas's edge, but between the wardrobe's two paging arrows. It is cut down to its
// button, which shows through a notch in the trays: the picture's empty half would take the wardrobe's taps.
Menu* DressUp_View::addPreviousArrow() {
    // With I5_Width at 44, x is 395 - 198 = 197.
    const Arrow toPuppy{SceneId::Puppy, {395 - 4.5f * I5_Width, 715}, false};
    Menu* menu = addArrows(toPuppy, std::nullopt, 0);
    auto* arrow = static_cast<Sprite*>(menu->childWithTag(kPreviousTag));
    arrow->setRegion({{}, {arrow->size().x / 2, arrow->size().y}});
    return menu;
}

void DressUp_View::setControlsVisible(bool visible) {
    previousMenu_->setVisible(visible);
    wardrobe_.trays().setVisible(visible);
    doneButton_->setVisible(visible);
}

void DressUp_View::TextPopupCreate() {
    after(0.2f, &DressUp_View::set_touch);
    audio().play("DRESS ME UP FOR A BRUNCH POOL PARTY.mp3");
    text_ = TextPopup::addTo(this, "DRESS ME UP FOR A BRUNCH POOL PARTY", 50);
    wrapText(text_->label(), {700, 0});
    after(3.0f, &DressUp_View::OutOffText);
}

void DressUp_View::OutOffText() {
    // Keeps the close button from being tapped during the slide, which would schedule the
    // selection a second time. Charecter_Selection() schedules the return of touch.
    disableTouch();
    text_->slideOut();
    after(0.2f, &DressUp_View::Charecter_Selection);
}

void DressUp_View::closeText() {
    // Without this the three-second timer would still fire and bring up the selection board again.
    cancel(&DressUp_View::OutOffText);
    text_->close();
    after(0.5f, &DressUp_View::Charecter_Selection);
}

void DressUp_View::Charecter_Selection() {
    // The board starts beyond the right edge of the 1024-wide canvas, waits 0.5 s and slides for
    // 0.5 s, so it is at rest by 1.0 s, before taps count at 1.5 s.
    after(1.5f, &DressUp_View::set_touch);
    choiceBoard_ = add(Layer::create(), 10);
    choiceBoard_->setPosition({1220, 0});
    choiceBoard_->run(sequence(delay(0.5f), eased(ease::elasticOut(1.0f), moveTo(0.5f, {0, 0}))));
    run(soundAfter(1.2f, "entry effect.mp3", 1.0f));

    addDimmer(choiceBoard_);
    choices_.emplace(choiceBoard_, kChoicePlaces, 1.0f);
    addSprite(choiceBoard_, "Dressup_chooseChar_popup.png", {514, 398});
}

void DressUp_View::choose(int coat) {
    choices_->press(coat, this);
    choices_.reset();
    disableTouch();
    after(0.5f, &DressUp_View::ComeChar_Panl, coat);
}

void DressUp_View::ComeChar_Panl(int coat) {
    audio().stopAllEffects();
    run(soundAfter(0, "TIME TO DRESS UP.mp3", 2.5f));
    doneButton_->setPosition({876, 720});
    choiceBoard_->run(moveTo(0.5f, {1200, 0}));
    enableTouch();

    wardrobe_.trays().comeIn();
    models_.setCharacter();
    models_.walkIn(coat);
    swaps_.emplace(this, kSwapPlaces, 0.6f);
    photoBooth_.addCamera();
}

void DressUp_View::swapFor(int coat) {
    swaps_->press(coat, this);
    addSparkles(this, {540, 225});
    // An action without visible effect: another swap tapped 0.4 s later is ignored, while one
    // tapped after a full second goes through.
    background_->run(delay(1.0f));
    models_.swapFor(coat);
}

void DressUp_View::pressDone() {
    disableTouch();
    audio().stopAllEffects();
    cancelTimers();
    TapButtonSound();
    globals.isDressUp = true;
    globals.isPoolDecoration = false;
    runInstead(doneButton_, throb(0.2f, 0.9f, 1));
    // Scheduled after cancelTimers(), which would otherwise drop this step too. The 0.6 s leave
    // time for the button's throb, and with touch off a second tap cannot schedule another change.
    after(0.6f, openContest);
}

void DressUp_View::Done_Action() {
    director().replace([] { return FadeTransition::create(1.0f, buildScene(SceneId::Vote)); });
}

void DressUp_View::touchBegan(Vec2 point) {
    touchPoint_ = point;
    if (homeButton()->holds(point)) pressHome();
    if (doneButton_->holds(point)) pressDone();
    if (text_->closeButtonHolds(point)) closeText();
    if (choices_) {
        if (const auto coat = choices_->coatAt(point)) choose(*coat);
    }
    // One tap cannot both choose and swap: choose() empties choices_ at once, but swaps_ is filled
    // only 0.5 s later by ComeChar_Panl().
    if (swaps_ && !isBusy(background_)) {
        if (const auto coat = swaps_->coatAt(point)) swapFor(*coat);
    }
    photoBooth_.touchBegan(point);
}

void DressUp_View::backKey() {
    if (text_->isOpen()) return closeText();
    Level::backKey();
}

}  // namespace game::dress_up
