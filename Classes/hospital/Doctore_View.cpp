/*
 * Takes four patients in turn through the hospital, each with a treatment not used before. Timers
 * drive the round: ChangeCharecter() picks patient and treatment, ShowThinkBubble() and ComeTray()
 * follow, and touches then go to the current treatment until it is done. Done_Individual_Tool()
 * has the tray removed and either sends the patient out, which leads back to ChangeCharecter(), or
 * ends the visit. Treatments call back into the ward to hide its buttons, point at the tray or
 * switch touch off, so a change to those helpers reaches them all.
 */
#include "Classes/hospital/Doctore_View.h"

#include "Classes/hospital/AloeVera.h"
#include "Classes/hospital/EyeDrops.h"
#include "Classes/hospital/EyeMask.h"
#include "Classes/hospital/Injection.h"
#include "Classes/hospital/SalineDrip.h"
#include "Classes/hospital/XRay.h"
#include "Classes/toolkit/Cats.h"

namespace game::hospital {
namespace {

const Route kRoute{SceneId::Hospital, Doctore_View::scene};

constexpr int kPatients = 4;
constexpr Vec2 kWaitingRoom{1400, 50};
constexpr Vec2 kOnTheMat{504, 22};

constexpr std::array kPraise = {"BEAUTIFUL.mp3",      "IT'S SO NICE .mp3",          "AW VERY NICE .mp3", "LOVELY .mp3",
                                "HMM FANTASTIC .mp3", "LEAVE IT FOR SOMETIME .mp3", "WONDERFUL .mp3"};

}  // namespace

Doctore_View::Doctore_View()
    : Level({.id = SceneId::Hospital, .screenName = "Larkmeadow_HospitalView", .stopsEffects = false}) {
    enableTouch();
    background_ = addSprite(this, "Doctore_View_backgrounds_ipad.png", kScreenCentre);
    addHomeButton(100, {50, 720});
    gauge_ = ProgressBadge::stacked(this, {840, 690}, 0, "Empty_outer_stageButton.png");
    HandIndication = add(HintAnimation::create(), 50);
    markers_ = add(ParticleCommon::create(), 100);
    addPatients();
    addThinkBubble();
    tray_ = addSprite(this, "Doctore_View_tray_01.png", kTrayAway);
    // A wish is a place in this list counted from 1, and the same number picks the thought
    // picture, so the order here has to match the Think pictures.
    treatments_ = {std::make_unique<AloeVera>(*this),   std::make_unique<EyeDrops>(*this),
                   std::make_unique<SalineDrip>(*this), std::make_unique<Injection>(*this),
                   std::make_unique<EyeMask>(*this),    std::make_unique<XRay>(*this)};

    after(0.5f, &Doctore_View::ChangeCharecter);
    run(soundAfter(0.5f, "TIME TO VISIT THE DOCTOR.mp3", 2.0f));
}

void Doctore_View::addPatients() {
    for (int coat = kBrownCat; coat <= kBlueCat; ++coat) {
        Skeleton* cat = patients_[coat - 1] = addStandingCat(this, coat, kWaitingRoom, 2);
        cat->loop("Sad_EB");
        addSprite(cat, "Character_sedrow.png", {0, 20}, -1);
    }
}

void Doctore_View::addThinkBubble() {
    bubble_ = addShrunkSprite(this, "Doctore-View_dialogBox.png", {667, 642});
    bubble_->setRotation(20);
    thought_ = addSprite(bubble_, "Doctore-View_Think1.png", {67, 107});
}

void Doctore_View::ChangeCharecter() {
    bubble_->setScale(0);
    for (const auto& treatment : treatments_) treatment->tidyUp();

    // A patient is struck off only once treated, in Done_Individual_Tool(). The fourth leads to
    // endVisit(), so at least one is left whenever this draws.
    patientNumber_ = randomUnused(1, kPatients, patientsTreated_);
    // Set before prepare() below, which may read it to choose pictures, as AloeVera does.
    globals.Character_Selected = patientNumber_;
    patient()->run(sequence(delay(1.0f), spawn(walkIn(kOnTheMat), SoundAction::create("entry effect.mp3", 0.26f))));

    const int wish = randomUnused(1, std::ssize(treatments_), treatmentsUsed_);
    // Struck off at once. With six treatments for four patients, the draw can't run out.
    treatmentsUsed_.insert(wish);
    treatment_ = treatments_[wish - 1].get();
    thought_->swapTexture(numbered("Doctore-View_Think%d.png", wish));
    // The bubble shows after 2 seconds and the tray half a second later, when the patient has had
    // time to walk in.
    after(2.0f, &Doctore_View::ShowThinkBubble);
    treatment_->prepare();
}

void Doctore_View::ShowThinkBubble() {
    startThinking();
    after(0.5f, &Doctore_View::ComeTray);
}

void Doctore_View::startThinking() {
    bubble_->run(pulse(0.3f, 0.9f, 1));
    audio().play("THINKING BUBBLE.mp3");
}

void Doctore_View::ComeTray() {
    // A treatment may have switched touch off as it finished, as AloeVera does. It comes back
    // together with the next tools.
    enableTouch();
    audio().play("pop up.mp3");
    treatment_->bringTools();
}

void Doctore_View::OutTyar() {
    audio().play("pop down.mp3");
    treatment_->removeTools();
}

void Doctore_View::pointAtTray() {
    HandIndication->BlinkHint({253, 394}, 0.5f);
}

void Doctore_View::PickTool() {
    HandIndication->HideHint();
    hideUI();
    runInstead(bubble_, throb(0.1f, 1.1f, 0));
}

// Undoes PickTool() when a tool is let go too early: the pointing hand, the buttons and the bubble
// all return.
void Doctore_View::PutTool() {
    pointAtTray();
    showUI();
    startThinking();
}

void Doctore_View::pauseTouch(float seconds) {
    disableTouch();
    after(seconds, &Doctore_View::ManageTouch);
}

// The tray leaves after 0.5 seconds, the patient after 1.5, and the next one is chosen after 2.5.
// With the fourth patient endVisit() takes over at once, and only the tray's exit still follows.
void Doctore_View::Done_Individual_Tool() {
    patientsTreated_.insert(patientNumber_);
    showUI();
    after(0.5f, &Doctore_View::OutTyar);
    if (std::ssize(patientsTreated_) == kPatients) return endVisit();
    after(1.5f, &Doctore_View::OutCharacter);
}

void Doctore_View::OutCharacter() {
    HandIndication->HideHint();
    progress_fun();
    treatment_->leaveWithPatient();
    patient()->run(walkOut());
    after(1.0f, &Doctore_View::ChangeCharecter);
}

void Doctore_View::progress_fun() {
    // Four patients make 25 each, so the gauge is full at the fourth and the lines below the check
    // run only then.
    gauge_.advance(100.0f / kPatients);
    if (!gauge_.isFull()) return;
    disableTouch();
    markers_->particleShow(Burst::Tool, {384, 512});
}

void Doctore_View::endVisit() {
    progress_fun();
    markers_->particleShow(Burst::Phase, kScreenCentre);
    audio().play("particle 2.mp3");
    HandIndication->HideHint();
    audio().play("THANKS FOR ALL YOUR HELP .mp3");
    after(3.0f, &Doctore_View::Replace_Level);
}

// Draws run from 0 to 19, and the multiples of three among them are 0 to 18, giving 0 to 6: one
// for each of the seven lines. The bound and the length of kPraise have to change together.
void Doctore_View::Appriciation() {
    // Only every third draw has a line.
    if (const int draw = randomBelow(20); draw % 3 == 0) audio().play(kPraise[draw / 3]);
}

void Doctore_View::onTouches(TouchPhase phase, Touches touches) {
    // The treatment hears of it before the level does, and even when nothing is being dragged, so
    // it can stop a looping sound.
    if (phase == TouchPhase::Cancelled && treatment_) treatment_->touchCancelled();
    Level::onTouches(phase, touches);
}

// Touch is on from the start, but treatment_ stays null until the first ChangeCharecter() half a
// second in, hence the check. During a drag a new touch is ignored, so it can't pick up a second
// thing or press the home button.
void Doctore_View::touchBegan(Vec2 point) {
    if (isDragging()) return;
    if (homeButton()->holds(point)) {
        pressHome();
        stopActions();
    } else if (treatment_ && !treatment_->isDone()) {
        treatment_->touchBegan(point);
    }
}

void Doctore_View::touchMoved(Vec2 point) {
    if (isDragging()) treatment_->drag(point);
}

void Doctore_View::touchEnded(Vec2 /*point*/) {
    if (isDragging()) treatment_->drop();
}

void Doctore_View::backKey() {
    if (globals.painton == 1) return;
    // An open pop-up keeps the key for itself. The level gets it only when the treatment turns it
    // down.
    if (treatment_ && treatment_->takeBackKey()) return;
    logDebug("log 4");
    Level::backKey();
}

void Doctore_View::level_redirect(MenuItem* item) {
    audio().stopAllEffects();
    // Has to come before after() below, or the step to the next scene would be cancelled too. It
    // also drops any change of patient still pending.
    cancelTimers();
    TapSound();
    hideUI();
    if (item->tag() != kNextTag) return;
    globals.isSelectedLevel = chainNumberOf(SceneId::Spa);
    after(0.5f, &Doctore_View::NextScene);
}

}  // namespace game::hospital
