/*
 * Places the title's toys and gives each tap to at most one of them. Cool-downs are plain delay
 * actions: a node counts as busy while one runs, so a toy that is always moving needs another node
 * to carry its delay. Laps and bounces replace the idle loop, and a timer brings it back through
 * catAnim or ballAnim.
 */
#include "Classes/shell/TitleToys.h"

namespace game {
namespace {

constexpr const char* kIdle = "Idle_EB";
constexpr Vec2 kSwimmerHome{283, 69};
constexpr Vec2 kBallHome{970 + 3 * I5_Width, 323};

ActionPtr sway() {
    return sequence(rotateTo(2, -2), rotateTo(2, 0));
}

void perform(Skeleton* cat, std::string_view animation, const std::string& sound) {
    audio().play(sound);
    cat->play(animation);
    cat->queueLoop(kIdle);
    // Holds the cat busy for 6 s, during which touch passes over it to the toys tested next.
    cat->run(delay(6));
}

}  // namespace

void TitleToys::build(Node* ballCoolDown) {
    ballCoolDown_ = ballCoolDown;
    tube_ = addSprite(layer(), "MS_tube.png", {474, 332}, 2);
    ball_ = addSprite(layer(), "MS_ball.png", kBallHome, 2);
    ballAnim();
    addLeaves();

    kitten_ = addCat("cat_baby_front_2", {702 + I5_Width, 337}, 2);
    kitten_->setScaleX(kTitleStretch);
    yellowCat_ = addCat("Cat_Yelow", {252 - 1.8f * I5_Width, 362}, 2);
    yellowCat_->setScale(0.65f);
    swimmer_ = addCat("Cat_Face", kSwimmerHome, 5);
    swimmer_->setTimeScale(0.5f);
    catAnim();
}

void TitleToys::addLeaves() {
    Sprite* left = addSprite(layer(), "MS_left-side-leaf.png", {-30 - 3 * I5_Width, 770}, 2);
    left->setAnchor({0, 1});
    left->run(forever(sway()));
    Sprite* right = addSprite(layer(), "MS_right-side-leaf.png", {1050 + 3 * I5_Width, 770}, 2);
    right->setAnchor({1, 1});
    // The pause is inside the loop, so this leaf takes 4.5 s a round against 4 s for the left one
    // and the two drift out of step.
    right->run(forever(delay(0.5f), sway()));
}

Skeleton* TitleToys::addCat(const std::string& name, Vec2 position, int z) {
    Skeleton* cat = addSkeleton(layer(), name, position, z);
    cat->loop(kIdle);
    return cat;
}

void TitleToys::touch(Vec2 point) {
    if (kitten_->holds(point) && !isBusy(kitten_)) {
        perform(kitten_, "Eating", "Cat Baby Front 2_Eating.mp3");
    } else if (yellowCat_->holds(point) && !isBusy(yellowCat_)) {
        perform(yellowCat_, "Clap", "Cat Red_Clap.mp3");
    } else if (swimmer_->holds(point) && !isBusy(tube_)) {
        swimALap();
    } else if (ball_->holds(point) && !isBusy(ballCoolDown_)) {
        bounceBall();
    }
}

void TitleToys::swimALap() {
    // The lap takes 5 + 2 = 7 s and catAnim follows at 7 s. A cool-down shorter than that would
    // let the old timer cut a new lap short.
    tube_->run(delay(8));
    swimmer_->stopActions();
    swimmer_->setPosition(kSwimmerHome);
    swimmer_->run(sequence(moveTo(5, {1283, -50}), place({-100, 180}), moveTo(2, kSwimmerHome)));
    after(7, &TitleToys::catAnim);
}

void TitleToys::catAnim() {
    runInstead(swimmer_, forever(moveTo(1, {263, 69}), moveTo(1, kSwimmerHome)));
}

void TitleToys::bounceBall() {
    TapButtonSound();
    // The path adds up to 2.7 s, as does the spin with its 0.5 s wait. ballAnim takes over then,
    // just before the 3 s cool-down ends.
    ballCoolDown_->run(delay(3));
    ball_->stopActions();
    ball_->setPosition({942, 297});
    ball_->run(sequence(moveTo(0.5f, {942, 310}), moveTo(0.5f, {968, 524}), moveTo(0.5f, {945, 315}),
                        moveTo(0.2f, {936, 362}), moveTo(0.2f, {932, 297}), moveTo(0.4f, {936, 342}),
                        moveTo(0.4f, {932, 297})));
    ball_->run(sequence(delay(0.5f), rotateBy(2.2f, 360)));
    after(2.7f, &TitleToys::ballAnim);
}

void TitleToys::ballAnim() {
    // The two turns cancel out, so the ball rolls 68 units left and back without gaining any
    // angle.
    runInstead(ball_, forever(spawn(moveTo(3, {902 + 3 * I5_Width, 327}), rotateBy(3, -360)),
                              spawn(moveTo(3, kBallHome), rotateBy(3, 360))));
}

}  // namespace game
