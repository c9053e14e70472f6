/*
 * Runs the vote on a phone panel. open slides the panel in and schedules a pair, bringInPair draws
 * two rivals, and voteAt turns a touch into a vote that either changes the pair or closes the
 * voting. `pair_open_marker` is the lock between votes: a vote uses it up, and the next pair makes
 * it ready again. skip ends the voting early from any point.
 */
#include "Classes/vote/Ballot.h"

#include <utility>

#include "Classes/app/TextLookup.h"

namespace game::vote {
namespace {

// `picture`, `button` and `bubble` are places within the side's own layer, so they travel with it
// as it slides. `burst` goes to the stage's particles instead.
constexpr Candidate::Layout kLeft{.offStage = kOffLeft,
                                  .decorationPictures = "VoteView_Designing_right0%d.png",
                                  .picture = {264, 491},
                                  .button = {299, 311},
                                  .bubblePicture = "Setting_blue.png",
                                  .bubble = {127, 650},
                                  .burst = {258, 515}};
constexpr Candidate::Layout kRight{.offStage = kOffRight,
                                   .decorationPictures = "VoteView_Designing0%d.png",
                                   .picture = {671, 489},
                                   .button = {726, 311},
                                   .bubblePicture = "Setting_orange.png",
                                   .bubble = {545, 650},
                                   .burst = {690, 510}};

constexpr float kVoteIconXs[] = {297, 410, 522, 635, 747};
constexpr float kPairLeavesAfter = 2.5f;
// The old pair starts to leave at 2.5 seconds and slides for one, so the next pair comes just as
// it is gone. An earlier start would cut the way out short, since slideIn stops the layer's
// actions.
constexpr float kNextPairAfter = 3.5f;

}  // namespace

Ballot::Ballot(Node& scene, const Stage& stage)
    : ScenePart(scene),
      stage_(stage),
      hand_(addSprite(&scene, "Tovrane Hand.png", kScreenCentre, 100)),
      panel_layer(addLayer(&scene, kOffRight)),
      left_(scene, stage.kind, kLeft),
      right_(scene, stage.kind, kRight) {
    hand_->setScale(0.6f);
    hand_->setOpacity(0);
    hand_->run(pulse(0.2f, 0.6f, 0.5f));
    // No pair is on show yet, so the marker starts as used.
    pair_open_marker->setOpacity(kUsed);
    furnishPanel();
}

void Ballot::furnishPanel() {
    addSprite(panel_layer, "Voteview_pannelphone.png", {513, 489});
    addSprite(panel_layer, "VoteView_pinkpanel.png", {523, 168});
    const char* title = stage_.kind == Kind::DressUp ? "Girl's contest" : "Pool contest";
    addText(panel_layer, QelMultiLanguageString(title), 30, {494, 731});
    voteBar_ = ProgressBadge::behindFrame(panel_layer, {843, 163}, 13, {72, 67});
    voteBar_.progress_frame->setScale(0.7f);
    for (int i = 0; i < kVotesWanted; ++i) {
        voteIcons_[i] = addSprite(panel_layer, "VoteView_vote_icon.png", {kVoteIconXs[i], 168});
    }
    skipButton_ = addSprite(panel_layer, "VoteView_Phonechecked_button.png", {947, 492});
}

void Ballot::open() {
    hintAtVoteButton();
    panel_layer->run(moveTo(1, kInPlace));
    scheduleNextPair(stage_.kind == Kind::DressUp ? 1.5f : 1.0f);
    voting_open = true;
}

void Ballot::scheduleNextPair(float wait) {
    after(wait, stage_.kind == Kind::DressUp ? &Ballot::generateRndmDressup : &Ballot::generateRndmDecoration);
}

void Ballot::generateRndmDecoration() {
    // `exchange` sets the flag and answers its old value, so the hand points for the first pair
    // only.
    if (!std::exchange(handUsed_, true)) pointAtBothPictures();
    bringInPair();
}

void Ballot::pointAtBothPictures() {
    const auto appear = [] { return sequence(fadeIn(0), delay(2.5f), fadeOut(0)); };
    // The hand shows over the left picture from 1.5 to 4 seconds and over the right one from 4 to
    // 6.5. The fades take no time, so it is never seen on its way across.
    hand_->run(sequence(place({348, 497}), delay(1.5f), appear(), place({647, 486}), appear()));
}

void Ballot::bringInPair() {
    int left_index = 0;
    int right_index = 0;
    // Equal numbers would set a rival against itself, so both are drawn again until they differ.
    // Both start at 0 to make the loop run at least once.
    while (left_index == right_index) {
        layer()->run(soundAfter(0.7f, "Picture in.mp3", 0.5f));
        left_index = 1 + randomBelow(kContestants);
        right_index = 1 + randomBelow(kContestants);
    }
    left_.showRival(left_index);
    right_.showRival(right_index);
    left_.slideIn();
    right_.slideIn();
    pair_open_marker->run(readyAfter(1));
}

bool Ballot::isPairOpen() const {
    const Layer* pictures = left_.layer();
    // The left layer stands for both, since the two slide together. Its position shows whether the
    // pair has come in, its scale whether the voting has shrunk it away, and the marker whether
    // this pair still has its vote.
    return voting_open && pictures->scale().x > 0.5f && pictures->position().x > -50 && isReady(pair_open_marker);
}

Ballot::Vote Ballot::voteAt(Vec2 point) {
    // A point that is not on the right side is taken for the left and tested below, so a touch on
    // neither gives None.
    Candidate& chosen = right_.holds(point) ? right_ : left_;
    if (!isPairOpen() || !chosen.holds(point)) return Vote::None;
    // Has to come before `votes` changes, because it uses `votes` as the index of the icon to
    // colour, 0 to 4. The fifth vote arrives with `votes` at 4 and closes the voting.
    count(chosen);
    if (votes == kVotesWanted - 1) {
        close();
        return Vote::Last;
    }
    changePair(chosen);
    ++votes;
    return Vote::Counted;
}

void Ballot::count(Candidate& chosen) {
    hideHints();
    // From here a second touch on the same pair fails in isPairOpen, until bringInPair makes the
    // marker ready again.
    useUp(pair_open_marker);
    voteIcons_.at(votes)->setPicture("VoteView_vote_greenicon.png");
    // The whole-number division gives 20, so five votes add up to 100.
    voteBar_.advance(100 / kVotesWanted);
    if (stage_.kind == Kind::DressUp) {
        chosen.turnGreen();
    } else {
        stage_.background->run(soundAfter(0.2f, "particle 1.mp3", 2.0f));
    }
    stage_.particles->ResetParticle(Burst::Tool, chosen.burstPoint(), 0.1f);
    left_.showRandomPercentage();
    right_.showRandomPercentage();
}

void Ballot::changePair(Candidate& chosen) {
    hintAtVoteButton();
    // For DressUp, count has already done this. Here it is done only when another pair follows, so
    // the last Decoration vote leaves the button as it is.
    if (stage_.kind == Kind::Decoration) chosen.turnGreen();
    for (Candidate* side : {&left_, &right_}) {
        side->slideOutAfter(kPairLeavesAfter);
        if (stage_.kind == Kind::DressUp) side->turnBackAfter(kNextPairAfter);
    }
    layer()->run(soundAfter(kPairLeavesAfter, "Picture out.mp3", 0.5f));
    scheduleNextPair(kNextPairAfter);
}

void Ballot::close() {
    voting_open = false;
    // The percentage bubbles need 2.5 seconds to spring up, stay and shrink, so they are gone
    // before the pictures go at 3.
    for (Layer* pictures : {left_.layer(), right_.layer()}) pictures->run(sequence(delay(3), scaleTo(0.1f, 0)));
}

void Ballot::skip() {
    hideHints();
    useUp(skipButton_);
    skipButton_->run(throb(0.2f, 0.9f, 1));
    voting_open = false;
    // scheduleNextPair chose one of these two by kind, so cancelling both covers either case. A
    // pair still waiting would otherwise be brought in after the end.
    cancel(&Ballot::generateRndmDecoration);
    cancel(&Ballot::generateRndmDressup);
    for (Layer* part : {left_.layer(), right_.layer(), panel_layer, stage_.dark_layer}) {
        part->run(sequence(delay(1), scaleTo(0.5f, 0)));
    }
}

void Ballot::hideHints() {
    stage_.vote_hint->HideHint();
    // The hand is not made visible again, so a vote during the pointing ends it for good, even
    // though its actions may run on.
    hand_->setVisible(false);
}

}  // namespace game::vote
