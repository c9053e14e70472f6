/*
 * Plays the contest as a timed storyboard. The invitation waits for its button, which opens the
 * ballot; the last vote or the skip button sets the count-down going, and its end shows the
 * results and, seconds later, leaves the scene. From the count-down on no touch is needed: delayed
 * calls and actions on nodes carry the story, so their waits have to stay in tune with each other.
 */
#include "Classes/vote/VoteView.h"

#include "Classes/app/TextLookup.h"

namespace game::vote {
namespace {

const Route kRoute{SceneId::Vote, VoteView::scene};

constexpr const char* kBackground = "voteview_bgipad.png";
// A negative x flips the previous arrow. Its swelling has to keep the sign: kMirrored * 1.1f is
// {-1.1, 1.1}, while a plain 1.1 would turn the arrow round.
constexpr Vec2 kMirrored{-1, 1};

}  // namespace

VoteView::VoteView() : Level({SceneId::Vote, "Larkmeadow_VoteView"}) {
    enableTouch();
    addHomeButton(100);
    addInvitation();
    thankYou_ = addShrunkSprite(this, "VoteView_Thank-You.png", kScreenCentre, 11);
    addSprite(results_backdrop_layer, kBackground, kScreenCentre);
    addCountdown();
    addArrowsOfKind();
    after(0.5f, &VoteView::Start_Vocal);
}

Stage VoteView::buildStage() {
    // This runs as a member's initialiser, before the ballot and the results exist, so it can use
    // only the base class and globals. The fields are filled in the order written, which adds the
    // dark layer after the background.
    const Stage stage{.kind = globals.isDressUp ? Kind::DressUp : Kind::Decoration,
                      .vote_hint = add(HintAnimation::create(), 100),
                      .particles = add(ParticleSetup::create(), 100),
                      .background = addSprite(this, kBackground, kScreenCentre),
                      .dark_layer = addLayer(this, kInPlace, 0)};
    addDimmer(stage.dark_layer, {1, 1.5f});
    return stage;
}

void VoteView::addInvitation() {
    invitation_ = {addSprite(this, "VoteView_PopUp2.png", {638, 254}),
                   addText(this, QelMultiLanguageString("Please Vote for others"), 30, {638, 294}),
                   addText(this, QelMultiLanguageString("While we count your votes!"), 30, {638, 244})};
    doneButton_ = addSprite(this, "VoteView_done.png", {637, 163});
    doneButton_->run(forever(delay(1), squash()));
}

void VoteView::addCountdown() {
    countdownPopup_ = addHiddenSprite(this, "VoteView_results-inPopUp.png", {500, 261});
    countdownTitle_ = addText(this, QelMultiLanguageString("RESULTS IN..."), 32, {500, 301});
    countdownDigit_ = addText(this, "", 102, {500, 231});
    for (Label* text : {countdownTitle_, countdownDigit_}) text->setVisible(false);
}

void VoteView::addArrowsOfKind() {
    const bool isDressUp = stage_.kind == Kind::DressUp;
    const SceneId cameFrom = isDressUp ? SceneId::DressUp : SceneId::PoolDecoration;
    addArrows(Arrow{.leadsTo = cameFrom, .position = {60 - I5_Width, 720}, .writesChainNumber = false},
              Arrow{.leadsTo = SceneId::Lunch, .position = {972 + I5_Width, 634}, .writesChainNumber = false}, 50);
    // The dress-up is the end of the chain.
    if (isDressUp) nextArrow()->setScale(0);
}

void VoteView::touchBegan(Vec2 point) {
    // A vote does not end the search: the same touch still goes on to the buttons. Of those, the
    // first that holds the point answers alone.
    if (ballot_.voteAt(point) == Ballot::Vote::Last) thankTheVoter();
    if (homeButton()->holds(point)) return pressHome();
    if (results_.cameraHolds(point)) return results_.takePhoto();
    if (isReady(doneButton_) && doneButton_->holds(point)) return startVoting();
    if (ballot_.skipButtonHolds(point)) return skipVoting();
    if (results_.closeButtonHolds(point)) results_.close();
}

void VoteView::Start_Vocal() {
    audio().play("plz votes for others while we cound your vote.mp3");
}

void VoteView::startVoting() {
    useUp(doneButton_);
    doneButton_->stopActions();
    doneButton_->setScale(0);
    for (Node* part : invitation_) part->setVisible(false);
    stage_.dark_layer->run(scaleTo(0.3f, 1));
    ballot_.open();
}

void VoteView::skipVoting() {
    ballot_.skip();
    startCountdownAfter(1.5f);
}

void VoteView::thankTheVoter() {
    thankYou_->run(sequence(delay(3), scaleTo(0.3f, 1), delay(4), scaleTo(0.2f, 0)));
    // Depth 10 is just under the thank-you's 11, so the dimming does not cover it.
    stage_.dark_layer->run(sequence(delay(3), ZorderChange::create(10)));
    stage_.dark_layer->run(sequence(delay(7.5f), scaleTo(0.1f, 0)));
    run(soundAfter(4, "thank you for voting.mp3", 2.0f));
    results_backdrop_layer->run(sequence(delay(7), moveTo(1, kInPlace)));
    // By then the dark layer has shrunk, at 7.6 seconds, and the backdrop has arrived, at 8.
    startCountdownAfter(8.1f);
}

void VoteView::startCountdownAfter(float wait) {
    // Both calls get the same wait, so that the digits and the voice start together.
    after(wait, &VoteView::ResultIn);
    after(wait, &VoteView::Snd321GO);
}

void VoteView::ResultIn() {
    countdownPopup_->setVisible(true);
    for (Label* text : {countdownTitle_, countdownDigit_}) text->setVisible(true);
    every(0.5f, &VoteView::timer);
    // The poster is still at scale 0, so the pictures change places unseen.
    results_.after(0.11f, &Results::random_position);
}

void VoteView::Snd321GO() {
    stage_.background->run(sequence(SoundAction::create("three.mp3", 0.81f), SoundAction::create("two.mp3", 0.73f),
                                    SoundAction::create("one.mp3", 0.86f)));
}

void VoteView::timer() {
    // Lowered before it is shown, the count runs from 4 through 3, 2, 1 and a silent 0 to -1,
    // which brings the results. Five ticks of 0.5 take about 2.5 seconds, just over the 0.81 +
    // 0.73 + 0.86 = 2.4 given to the voice.
    --countdown;
    // The tick at 0 passes in silence, while the voice catches up.
    if (countdown > 0) countdownDigit_->setText(std::to_string(countdown));
    if (countdown < 0) showResults();
}

void VoteView::showResults() {
    // Without this the next tick, at -2, would present the results again.
    cancel(&VoteView::timer);
    countdownPopup_->run(scaleTo(0.2f, 0));
    for (Label* text : {countdownTitle_, countdownDigit_}) text->run(scaleTo(0.1f, 0));
    for (Node* arrow : {nextArrow(), previousArrow()}) arrow->setScale(0);
    results_.present();
    after(5.0f, &VoteView::result_declared);
}

void VoteView::result_declared() {
    if (stage_.kind == Kind::DressUp) {
        previousArrow()->run(forever(scaleThrough(0.2f, {kMirrored * 1.1f, kMirrored})));
    } else {
        nextArrow()->run(pulse(0.2f, 1.1f, 1));
        previousArrow()->run(scaleTo(0.2f, kMirrored));
    }
    stage_.particles->ResetParticle(Burst::Phase, kScreenCentre, 0.1f);
    after(2.0f, &Level::Replace_Level);
}

}  // namespace game::vote
