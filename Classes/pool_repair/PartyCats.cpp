/*
 * Plays a cut-scene as a chain of timed calls that needs no input once it is constructed. The
 * constructor starts the voices, the blue cat and the white cat's jump; the jump leads through the
 * splash to the clapping. When the brown cat stops clapping, the owner is told and the three cats
 * leave sadly. The white cat is two skeletons, one standing and one jumping, which swap
 * visibility.
 */
#include "Classes/pool_repair/PartyCats.h"

#include "Classes/toolkit/Cats.h"
#include "Classes/toolkit/PoolSide.h"

namespace game::pool_repair {
namespace {

Skeleton* lounging(Skeleton* cat, float scale) {
    cat->setScale(scale);
    cat->setTimeScale(0.6f);
    cat->loop("Idle_EB");
    return cat;
}

// The cat is raised to z 1000 before it moves, so that it passes in front of its neighbours on the
// way out.
ActionPtr climbOutAndLeave(float wait, Vec2 edge, Vec2 away) {
    return sequence(delay(wait), ZorderChange::create(1000), moveTo(0.5f, edge), moveTo(1, away));
}

}  // namespace

PartyCats::PartyCats(Node& hub, Node* poolSide, std::function<void()> onPartyOver)
    : ScenePart(hub),
      brown_(lounging(addStandingCat(poolSide, kBrownCat, {707, 246}), 0.5f)),
      white_(lounging(addStandingCat(poolSide, kWhiteCat, {403, 452}), 0.4f)),
      jumpingWhite_(lounging(addSeatedCat(poolSide, kWhiteCat, {389, 400}), 0.4f)),
      blue_(lounging(addStandingCat(&hub, kBlueCat, {69, 234}, 10), 0.6f)),
      onPartyOver_(std::move(onPartyOver)) {
    jumpingWhite_->setVisible(false);
    hub.run(soundAfter(1, "HEY IT'S SO MUCH FUN HERE.mp3", 3));
    after(4.0f, &PartyCats::SndEnjoy);
    // The jump sets the length of the party: 2.0 to start, 0.99 to the leap, 0.9 to land, 0.1
    // until the brown cat claps and 4.0 of clapping make 7.99 seconds.
    after(2.0f, &PartyCats::jumpChar2);
    after(1.5f, &PartyCats::StandChar3Anim);
}

void PartyCats::SndEnjoy() {
    audio().play("ENJOYING THE POOL PARTY.mp3");
}

void PartyCats::StandChar3Anim() {
    playPartyMusic();
    blue_->play("Left");
    blue_->queue("idel_EB");
    blue_->queueLoop("Idel");
}

void PartyCats::jumpChar2() {
    jumpingWhite_->setVisible(true);
    startJumpStep("Jump_Step_1");
    jumpingWhite_->queue("Jump_Step_2");
    // The call is the last step of its sequence, so it loses nothing when startJumpStep() stops
    // this cat's actions.
    jumpingWhite_->run(sequence(delay(0.99f), call([this] { jumpStableChar2(); })));
}

void PartyCats::jumpStableChar2() {
    startJumpStep("Jump_Step_2");
    jumpingWhite_->run(
        sequence(moveTo(0.7f, {384, 138}), moveTo(0.2f, {384, 82}), call([this] { StandChar2ClapAnim(); })));
    // The water at 0.6 and the sound at 0.5 both come within the 0.9 seconds of the fall.
    after(0.6f, &PartyCats::Water_Anim);
    layer()->run(soundAfter(0.5f, "die splash.mp3", 2));
}

void PartyCats::startJumpStep(const char* animation) {
    white_->setVisible(false);
    jumpingWhite_->stopActions();
    jumpingWhite_->clearTracks();
    jumpingWhite_->resetPose();
    jumpingWhite_->play(animation);
}

void PartyCats::Water_Anim() {
    addSplash(layer(), {400, 450}, 11);
}

void PartyCats::StandChar2ClapAnim() {
    jumpingWhite_->setVisible(false);
    white_->setVisible(true);
    // The standing skeleton was left at the pool's side, so it is moved to the water and enlarged
    // from 0.4 to 0.5 as it takes over.
    white_->setPosition({412, 246});
    white_->setScale(0.5f);
    resetCat(white_);
    white_->setTimeScale(1.2f);
    white_->play("Clapping");
    white_->queue("Clapping");
    soundClaps(layer(), 2);
    after(0.1f, &PartyCats::StandChar1ClapAnim);
    after(0.8f, &PartyCats::StandChar2StraightHandAnim);
}

void PartyCats::StandChar1ClapAnim() {
    resetCat(brown_);
    brown_->setTimeScale(0.5f);
    brown_->loop("Clapping");
    soundClaps(layer(), 7);
    after(4.0f, &PartyCats::StandChar1StraightHandAnim);
}

void PartyCats::StandChar2StraightHandAnim() {
    resetCat(white_);
    white_->loop("Idle_EB");
}

void PartyCats::StandChar1StraightHandAnim() {
    brown_->clearTracks();
    resetCat(brown_);
    brown_->queueLoop("idel_EB");
    // Counting the waits inside each call, the blue cat sets off first, at 1.3 + 2 = 3.3 seconds,
    // the white one at 0.5 + 3.5 = 4.0 and the brown one at 0.8 + 3.8 = 4.6.
    after(0.5f, &PartyCats::CharSadLookAround2);
    after(0.8f, &PartyCats::CharSadLookAround1);
    after(1.3f, &PartyCats::CharSadLookAround3);
    // The owner hears at once, half a second before the first cat turns sad.
    onPartyOver_();
}

void PartyCats::CharSadLookAround1() {
    resetCat(brown_);
    brown_->setTimeScale(1);
    brown_->loop("Sad_Right");
    brown_->run(climbOutAndLeave(3.8f, {889, 368}, {1300, 358}));
}

void PartyCats::CharSadLookAround2() {
    resetCat(white_);
    white_->loop("Sad_Down");
    white_->run(climbOutAndLeave(3.5f, {158, 345}, {-158, 345}));
}

void PartyCats::CharSadLookAround3() {
    resetCat(blue_);
    blue_->play("Sad_Left");
    blue_->setTimeScale(1.2f);
    blue_->run(sequence(delay(2), moveTo(0.5f, {-69 - I5_Width, 234})));
}

}  // namespace game::pool_repair
