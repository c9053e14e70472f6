/*
 * Opens a close-up when the tip of the magnifier reaches its target, and ends the treatment when
 * the four lice in it are gone. onTaken() sets the target, drag() tests it and schedules the
 * opening, and hitLouseAt() then takes a touched louse out of the view and out of lice_. Each hit
 * schedules Close_MagnifyView(), which finishes only if lice_ is empty. The lice move by looping
 * actions built from kCrawls.
 */
#include "Classes/puppy/Magnifier.h"

#include <algorithm>

namespace game::puppy {
namespace {

constexpr int kHint = 4;

/// A louse walks there and back for ever, turning its picture over at each end.
struct Crawl {
    // Not part of the loop, which runs between `there` and `back`. As each leg takes the same
    // time, the first one can differ in speed: the first louse covers about 207 units in its first
    // 1.5 s and about 304 in each later leg.
    Vec2 start;
    float rotation;
    Vec2 there;
    Vec2 back;
    float seconds;
    bool startsUpsideDown = false;
    /// The rotation that it takes on at its first turn.
    std::optional<float> laterRotation{};
};

constexpr Crawl kCrawls[] = {
    {{633, 553}, -45, {435, 612}, {726, 525}, 1.5f},
    {{480, 440}, 90, {786, 440}, {320, 440}, 2.5f},
    {{390, 279}, 180, {360, 370}, {570, 185}, 1.5f, true, -20},
    {{684, 270}, -20, {648, 372}, {671, 182}, 1.3f},
};

ActionPtr crawling(Sprite* louse, const Crawl& crawl) {
    // The inner function captures by value, since the action goes on after crawling() has
    // returned.
    const auto flip = [louse](bool on) { return call([louse, on] { louse->setFlippedY(on); }); };
    auto steps = listOf(moveTo(crawl.seconds, crawl.there), flip(true));
    // Runs in each round but makes a difference only in the first: the third louse turns from 180
    // to -20 and keeps that rotation.
    if (crawl.laterRotation) steps.push_back(rotateTo(0.01f, *crawl.laterRotation));
    steps.push_back(sequence(moveTo(crawl.seconds, crawl.back), flip(false)));
    return forever(sequence(std::move(steps)));
}

}  // namespace

Magnifier::Magnifier(Rescue& rescue)
    : Treatment(rescue, {.tool = Tool::Magnifier, .picture = "Puppy_magnifier_1.png", .rest = {112, 425}}),
      view_(layer()->add(Layer::create(), 100)) {
    sprite_->setFlippedX(true);
    view_->setScale(0);
    addSprite(view_, "Puppy_magnifier.png", {556, 379}, 1);
    addSprite(view_, "Puppy_01.png", {550, 398});
    addLice();
}

void Magnifier::addLice() {
    for (const Crawl& crawl : kCrawls) {
        Sprite* louse = lice_.emplace_back(addSprite(view_, "Puppy_lice.png", crawl.start));
        louse->setRotation(crawl.rotation);
        louse->setFlippedY(crawl.startsUpsideDown);
        louse->run(crawling(louse, crawl));
    }
}

void Magnifier::onTaken() {
    puppy_.Ideal_ToHappy(Reaction::LookLeft);
    rescue_.aimAt({536, 562});
    rescue_.hint(kHint)->RoundHint({500, 560}, 0.1f);
}

void Magnifier::drag(Vec2 finger) {
    sprite_->setPosition(finger + Vec2{-50, 70});
    // A finger at {596, 467} puts the tip right on {536, 562}, the target from onTaken().
    if (!tipOnTarget(finger + Vec2{-60, 95})) return;
    rescue_.tool_state = ToolState::Busy;
    rescue_.parkTarget();
    rescue_.hint(kHint)->HideRoundHint();
    puppy_.Ideal_ToHappy(Reaction::LookUp);
    sprite_->setZ(20);
    MyEffect::ShakingJelly(sprite_, 0.2f);
    after(0.6f, &Magnifier::Open_MagnifyView);
}

void Magnifier::onReleased() {
    puppy_.Idal_Animation();
    rescue_.hint(kHint)->HideRoundHint();
}

void Magnifier::Open_MagnifyView() {
    rescue_.openOverlay();
    view_->run(scaleTo(0.5f, 1));
    // Touches count from here on, while the view is still growing.
    viewOpen_ = true;
}

void Magnifier::hitLouseAt(Vec2 point) {
    if (!viewOpen_) return;
    const auto hit = std::ranges::find_if(lice_, [point](const Sprite* louse) { return louse->holds(point); });
    if (hit == lice_.end()) return;
    audio().play("insect kill.mp3");
    // The position is read while the louse is still in the view. Its pointer then leaves lice_
    // along with the sprite, so that a later search cannot meet a removed louse.
    addParticles(view_, "My_Lice.plist", (*hit)->position(), 10)->removeWhenFinished();
    (*hit)->removeFromParent();
    lice_.erase(hit);
    after(0.6f, &Magnifier::Close_MagnifyView);
}

void Magnifier::Close_MagnifyView() {
    rescue_.scene.arrows()->setEnabled(true);
    rescue_.scene.showUI();
    if (!lice_.empty()) return;

    rescue_.advanceProgress();
    Rescue::Appreciation_Sound();
    layer()->run(soundAfter(1.5f, "HEY NO MORE GERMS ON THE PUPPY .mp3", 2.55f));
    rescue_.burst({462, 559}, 1.0f);
    rescue_.closeOverlay();
    view_->run(scaleTo(0.3f, 0));
    viewOpen_ = false;
    putAway();
    puppy_.Ideal_ToHappy(Reaction::LookUp);
    finish(2.55f);
}

}  // namespace game::puppy
