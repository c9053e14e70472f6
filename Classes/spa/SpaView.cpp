/*
 * Runs the level as a chain of timers: a cat comes in, a random wish is made, the matching
 * treatment gets the touches, and finishTreatment() sends the cat off and brings the next. The
 * treatments work back through tray(), voice(), closeUp() and cat(). open_popup tells what the
 * close button and the back key undo, and cat_served and treatment_used keep cats and wishes from
 * coming twice. After the fourth cat, checkPhaseComplete() ends the level instead.
 */
#include "Classes/spa/SpaView.h"

#include <utility>

#include "Classes/toolkit/Cats.h"

namespace game::spa {
namespace {

const Route kRoute{SceneId::Spa, SpaView::scene};

constexpr int kCatCount = 4;
// Four cats at 25 make 100. NextToolnChar() adds the first three shares and checkPhaseComplete()
// the last.
constexpr float kProgressPerCat = 25;
constexpr Vec2 kDoorway{1400, 50};
constexpr Vec2 kOnTheMat{490, 31};
constexpr Vec2 kWayOut{-1024, 93};

}  // namespace

ScenePtr SpaView::scene() {
    return Scene::holding<SpaView>("SpaView");
}

// The tray and the treatments are members, built before this body runs, so their constructors must
// not call cat(): neither cats_ nor current_cat is filled in by then.
SpaView::SpaView()
    : Level({.id = SceneId::Spa, .screenName = "Larkmeadow_SpaView"}),
      background(addSprite(this, "Spaview_backgrounds_ipad.png", kScreenCentre)),
      basket(addSprite(this, "Spaview_basket.png", {862, 190})),
      progress_(ProgressBadge::loose(this, atLeft(170, 703), atLeft(168, 705), atLeft(170, 703), 0)),
      drop_marker(addMarker(this, {494, 583}, 0.3f)) {
    enableTouch();
    run(soundAfter(1.0f, "TIME TO GET THE SPA TREATMENT.mp3", 2.0f));
    addHomeButton(100);
    // Coats count from 1, so coat - 1 is the index here and in cat(). All four wait in the doorway
    // until they are picked.
    for (int coat = kBrownCat; coat <= kBlueCat; ++coat) {
        Skeleton* cat = cats_[coat - 1] = addStandingCat(this, coat, kDoorway, kCatZ);
        cat->loop("Sad");
        addSprite(cat, "drop_shadow.png", {12, 20}, -1);
    }
    addArrows(Arrow{SceneId::Hospital, atLeft(60, 720)}, Arrow{SceneId::Trip, {972 + I5_Width, 634}}, 10);
    generateRandmCharacter();
    after(1.0f, &SpaView::generateRandmThinking);
}

// One cat after another.

void SpaView::generateRandmCharacter() {
    current_cat = randomUnused(1, kCatCount, cat_served);
    ++cats_arrived;
    cat()->run(eased(ease::bounceIn, moveTo(1.0f, kOnTheMat)));
}

void SpaView::generateRandmThinking() {
    // With six treatments for four cats, two are left over and the draw cannot run dry.
    const auto wish = static_cast<Tool>(randomUnused(1, kTreatmentCount, treatment_used));
    current_treatment = wish;
    bubble_.wishFor(wish);
    tray_.serve(wish);
    run(soundAfter(0.1f, "entry effect.mp3", 1.0f));
    treatmentFor(wish).request();
}

Treatment& SpaView::treatmentFor(Tool tool) {
    // The order has to follow the Tool enum: kAquarium is 3, which gives index 2, the pedicure.
    // kShower is 7 and lies past the end, where at() throws.
    const std::array<Treatment*, kTreatmentCount> all{&pimples_, &eyeMask_, &pedicure_,
                                                      &legWax_,  &blower_,  &bodyCream_};
    return *all.at(tool - 1);
}

void SpaView::finishFacial(Line praise) {
    // Clears open_popup, so the back key finds no close-up to undo during the praise.
    leaveCloseUp();
    voice_.say(praise);
    popup_prtcl();
    closeUp_.showFace(current_cat, CloseUp::Face::Delighted);
    closeUp_.close(0.5f, 2.5f);
    clapAfter(3.0f);
    finishTreatment(5.0f);
}

void SpaView::finishTreatment(float wait) {
    // This has to fire before the wait is over: for the last cat it cancels the pending
    // NextToolnChar(), which would add a fifth share of progress.
    after(1.0f, &SpaView::checkPhaseComplete);
    after(wait, &SpaView::NextToolnChar);
}

void SpaView::ClapAnim() {
    cat()->stopActions();
    cat()->clearTracks();
    cat()->play("Clapping");
    // Three claps in all, to go with the three sounds below. The idle loop then stays on in place
    // of the sad one that the cat came with.
    cat()->queue("Clapping");
    cat()->queue("Clapping");
    cat()->queueLoop("Idle_EB");
    run(sequence(delay(0.3f), repeat(3, SoundAction::create("SINGLE CLAP.mp3", 0.5f))));
}

void SpaView::NextToolnChar() {
    // Has to come before the new timers are set below, or they would be cancelled too.
    cancelTimers();
    progress_.advance(kProgressPerCat);
    closeUp_.hideFace(current_cat);
    if (cats_arrived == kCatCount) return;

    // cat() still means the one that leaves. generateRandmCharacter() changes it 1 s later,
    // halfway through this walk of 2 s.
    cat()->run(eased(ease::bounceOut, moveTo(2.0f, kWayOut)));
    tray_.takeAway(*current_treatment, 0.7f);
    after(1.0f, &SpaView::generateRandmCharacter);
    after(2.0f, &SpaView::generateRandmThinking);
    treatment_used.insert(*current_treatment);
    cat_served.insert(current_cat);
}

void SpaView::checkPhaseComplete() {
    if (cats_arrived != kCatCount) return;
    leaveCloseUp();
    progress_.advance(kProgressPerCat);
    audio().stopAllEffects();
    // Comes before the after() at the end, which has to survive to leave the level.
    cancelTimers();
    audio().play("particle 2.mp3");
    addParticles(this, "PhaseCompleteParticle.plist", kScreenCentre, 10000);
    run(soundAfter(1.0f, "I AM FEELING SO GOOD AFTER THE SPA.mp3", 2.45f));
    disableTouch();
    arrows()->childWithTag(kNextTag)->run(pulse(0.2f, 0.9f, 1));
    after(5.0f, &Level::redirLevel);
}

// Input.

void SpaView::touchBegan(Vec2 point) {
    if (homeButton()->holds(point)) {
        cancelTimers();
        stopActions();
        return pressHome();
    }
    // There is no return here, so a tap on the basket goes on to the treatment as well.
    if (ui_idle && basket->holds(point)) {
        TapButtonSound();
        MyEffect::ShakingJelly(basket, 0.2f);
    }
    // Empty for the first second or so, before a wish is made; touches then reach no treatment.
    if (current_treatment) treatmentFor(*current_treatment).touchBegan(point);
    if (closeUp_.closeButtonHolds(point)) pressCloseButton();
}

void SpaView::touchMoved(Vec2 point) {
    if (current_treatment) treatmentFor(*current_treatment).touchMoved(point);
}

void SpaView::touchEnded(Vec2 /*point*/) {
    if (current_treatment) treatmentFor(*current_treatment).touchEnded();
}

void SpaView::backKey() {
    if (open_popup == Popup::None) return Level::backKey();
    audio().stopAllEffects();
    undoCloseUp();
}

// Close-ups.

void SpaView::enterCloseUp(Popup popup) {
    open_popup = popup;
    ui_idle = false;
    arrows()->setEnabled(false);
    hideUI();
    drop_marker->setVisible(false);
}

// Takes back what enterCloseUp() did, except that the drop marker stays hidden; Pimples shows it
// again when its tool is picked.
void SpaView::leaveCloseUp() {
    open_popup = Popup::None;
    ui_idle = true;
    arrows()->setEnabled(true);
    showUI();
}

void SpaView::pressCloseButton() {
    showUI();
    closeUp_.pressCloseButton();
    playAside(0.1f, "pop up close.mp3", 2.0f);
    undoCloseUp();
}

// Shared by the close button and the back key. The treatment puts its own state back, and with no
// close-up open nothing happens.
void SpaView::undoCloseUp() {
    switch (open_popup) {
        case Popup::Pimples: return pimples_.resetPimples();
        case Popup::EyeMask: return eyeMask_.resetCucumber();
        case Popup::Wax: return legWax_.resetWax();
        case Popup::None: return;
    }
}

// Sights and sounds.

void SpaView::hideUI() {
    Level::hideUI();
    hideNextPrev();
}

void SpaView::showUI() {
    Level::showUI();
    showNextPrev();
}

void SpaView::showThinkingPop() {
    run(SoundAction::create("THINKING BUBBLE.mp3", 1.0f));
    bubble_.open();
    showUI();
}

void SpaView::playAside(float wait, const std::string& file, float seconds) {
    background->run(soundAfter(wait, file, seconds));
}

void SpaView::playToolSound(const std::string& file) {
    if (std::exchange(tool_sound_busy, true)) return;
    audio().play(file);
    after(0.5f, &SpaView::ResetSound);
}

Particles* SpaView::burst(const std::string& file, Vec2 position) {
    audio().play("particle 2.mp3");
    Particles* particles = addParticles(this, file, position, 1000);
    // The particles go away by themselves, so a caller should use the returned pointer at once, as
    // Pedicure::stepOut() does, and not keep it.
    particles->removeWhenFinished();
    return particles;
}

}  // namespace game::spa
