#include "Classes/pool_repair/Screwdriver.h"

namespace game::pool_repair {
namespace {

struct Corner {
    Vec2 base;
    Vec2 screw;
    Vec2 unscrewing;
    Vec2 tightening;
    Vec2 tighteningFirst;
};

constexpr Corner kCorners[kScrewCount] = {
    {{353, 619}, {354, 615}, {357, 543}, {357, 528}, {358, 528}},
    {{610, 619}, {611, 615}, {616, 545}, {616, 528}, {615, 528}},
    {{610, 249}, {611, 245}, {615, 169}, {615, 155}, {615, 155}},
    {{354, 249}, {354, 245}, {358, 171}, {358, 155}, {358, 155}},
};

constexpr Vec2 kBenchPlace{734, 291};
constexpr Vec2 kBenchHint{786, 245};
constexpr float kUpright = 125;
constexpr Vec2 kToBlade{0, 74};
constexpr Vec2 kToHandle{0, -65};

std::vector<std::string> twistFrames(const char* pattern, bool tightens) {
    return tightens ? numbered(pattern, 3, 1) : numbered(pattern, 1, 3);
}

}  // namespace

void Screw::moveBaseTo(int corner) const {
    base->setPosition(kCorners[corner % kScrewCount].base);
}

void Screw::moveScrewTo(int corner) const {
    screw->setPosition(kCorners[corner % kScrewCount].screw);
}

Screwdriver::Screwdriver(RepairLayer& repair, Screws& screws, Task task, std::function<void()> onLastTurn)
    : RepairPart(repair),
      screws_(screws),
      tightens_(task == Task::Tighten),
      onLastTurn_(std::move(onLastTurn)),
      tool_(addSprite(popup(), "poolRepair_screwdriver_01.png", kParked, 3)),
      tapMark_(addHiddenSprite(tool_, "rub_indication.png", {140, 120}, 1)),
      handleProbe_(addProbe(popup(), kParked, 2)),
      bladeProbe_(addProbe(popup(), kParked)) {
    tapMark_->setScale(0.5f);
    tapMark_->run(forever(rotateBy(2, tightens_ ? 360 : -360)));
}

void Screwdriver::enter() {
    state_ = State::Waiting;
    if (tightens_) {
        tool_->run(sequence(moveTo(0.7f, kBenchPlace), SoundAction::create("6.TIGHTEN IT.mp3", 1.04f)));
    } else {
        tool_->setPosition(kBenchPlace);
        EntryEffects::EntryAction(tool_, 2, EnterFromRight);
    }
    tool_->run(beckon());
    repair().hand()->BlinkHint(kBenchHint, tightens_ ? 0.8f : 1);
}

void Screwdriver::press(Vec2 point) {
    if (state_ == State::Waiting && tool_->holds(point)) return pickUp();
    if (state_ == State::AtScrews && !isTurning_ && handleProbe_->holds(point)) turn();
}

void Screwdriver::pickUp() {
    state_ = State::InHand;
    TapButtonSound();
    tool_->stopActions();
    tool_->setRotation(kUpright);
    repair().hand()->HideHint();
    for (int corner = 0; corner < kScrewCount; ++corner) repair().showRing(corner, kCorners[corner].base);
}

void Screwdriver::move(Vec2 finger) {
    if (state_ != State::InHand) return;
    tool_->setPosition(finger + Vec2{0, 80});
    bladeProbe_->setPosition(tool_->position() + kToBlade);
    for (int corner = 0; corner < kScrewCount; ++corner) {
        if (bladeProbe_->meets(screws_[corner].base)) return standAt(corner);
    }
}

void Screwdriver::release() {
    if (state_ != State::InHand) return;
    state_ = State::Waiting;
    tool_->setRotation(0);
    tool_->setPosition(kBenchPlace);
    tool_->run(beckon());
    repair().hideRings();
}

// The screws change places unseen, so that they are always turned in their own order.
void Screwdriver::standAt(int corner) {
    state_ = State::AtScrews;
    firstCorner_ = corner;
    repair().hideRings();
    for (const Screw& screw : screws_) {
        screw.moveBaseTo(corner);
        screw.moveScrewTo(corner++);
    }
    tool_->setPosition(placeAt(firstCorner_));
    hidden_manage();
}

Vec2 Screwdriver::placeAt(int corner) const {
    const Corner& places = kCorners[corner % kScrewCount];
    if (!tightens_) return places.unscrewing;
    return corner == firstCorner_ ? places.tighteningFirst : places.tightening;
}

void Screwdriver::hidden_manage() {
    isTurning_ = false;
    handleProbe_->setPosition(tool_->position() + kToHandle);
    after(0.1f, &Screwdriver::RubIndication_Manage);
}

void Screwdriver::turn() {
    isTurning_ = true;
    TapButtonSound();
    tapMark_->setVisible(false);
    sound_.playLooped("screwdriver.mp3");
    after(0.7f, &Screwdriver::Reset_Sound);

    const Screw& screw = screws_[turns_++];
    spin(screw.screw);
    repair().bursts()->MyParticle(Burst::Tool, screw.base->position(), 1);
    if (turns_ < kScrewCount) {
        tool_->run(sequence(twirl(), moveTo(0.7f, placeAt(firstCorner_ + turns_)), call([this] { hidden_manage(); })));
        return;
    }
    tool_->run(sequence(twirl(), delay(1), rotateTo(0.1f, 0), moveTo(0.8f, {1200, 420})));
    repair().moreBursts()->ResetParticle(Burst::Tool, {460, 457}, 2);
    onLastTurn_();
}

void Screwdriver::spin(Sprite* screw) const {
    ActionPtr twist = frames(twistFrames("poolRepair_screw_0%d.png", tightens_), 0.2f);
    screw->run(tightens_ ? std::move(twist)
                         : sequence(std::move(twist), jumpBy(0.4f, {0, 0}, 10, 1), moveBy(0.6f, {0, -1000})));
}

ActionPtr Screwdriver::twirl() const {
    return spawn(repeat(3, frames(twistFrames("poolRepair_screwdriver_0%d.png", tightens_), 0.1f)),
                 moveBy(0.6f, {0, tightens_ ? 15 : -15}));
}

}  // namespace game::pool_repair
