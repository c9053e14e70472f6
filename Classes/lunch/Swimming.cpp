/*
 * Moves cats between their chairs and the pool under the finger. A touch records for the cat where
 * it was picked up, drags then place its standing rig, and the release clears that record and
 * picks one of three endings: back to the chair, down on the chair from the pool, or back into the
 * water. A cat dragged from its chair to the pool edge leaves the finger early: the jump clears
 * its record, and timers bring on the splash and the standing up. The rig that is out of use is
 * moved as well, so that it is in place when the posture changes.
 */
#include "Classes/lunch/Swimming.h"

#include <algorithm>
#include <utility>

#include "Classes/toolkit/PoolSide.h"

namespace game::lunch {
namespace {

struct Move {
    float seconds;
    Vec2 to;
};

/// One cat's way into the pool and back.
struct Outing {
    Vec2 poolEdge;
    // The seated rig is parked here on each drag step from the chair, so a jump can start from it
    // at once.
    Vec2 jumpStart;
    /// Where it is at the top of the jump, under the water, and coming up.
    std::array<float, 3> jumpX;
    Vec2 splash;
    Vec2 inPool;
    Vec2 bubbleInPool;
    /// Where the hidden seated rig waits meanwhile.
    Vec2 seatedWaits;
    Vec2 chairTarget;
    Move standingToChair;
    // No entry takes longer than the 0.2 s after which sitDown runs, so the seated rig has arrived
    // before the posture changes.
    Move seatedToChair;
};

// clang-format off
constexpr std::array<Outing, kCatCount> kOutings{{
    {.poolEdge = {280, 150}, .jumpStart = {350, 200}, .jumpX = {350, 350, 350}, .splash = {320, 270},
     .inPool = {310, 80}, .bubbleInPool = {390, 550}, .seatedWaits = {290, 80},
     .chairTarget = {230, 600}, .standingToChair = {0.3f, {302, 316}}, .seatedToChair = {0.2f, {302, 316}}},
    {.poolEdge = {450, 150}, .jumpStart = {500, 200}, .jumpX = {520, 510, 500}, .splash = {480, 270},
     .inPool = {500, 80}, .bubbleInPool = {600, 550}, .seatedWaits = {500, 80},
     .chairTarget = {400, 610}, .standingToChair = {0.15f, {500, 390}}, .seatedToChair = {0.15f, {454, 368}}},
    {.poolEdge = {680, 150}, .jumpStart = {660, 200}, .jumpX = {660, 650, 640}, .splash = {670, 270},
     .inPool = {680, 80}, .bubbleInPool = {790, 550}, .seatedWaits = {600, 400},
     .chairTarget = {630, 630}, .standingToChair = {0.15f, {650, 400}}, .seatedToChair = {0.15f, {651, 367}}},
    {.poolEdge = {780, 150}, .jumpStart = {830, 200}, .jumpX = {830, 820, 810}, .splash = {840, 270},
     .inPool = {850, 80}, .bubbleInPool = {940, 550}, .seatedWaits = {773, 344},
     .chairTarget = {820, 600}, .standingToChair = {0.15f, {785, 340}}, .seatedToChair = {0.15f, {785, 340}}},
}};
// clang-format on

constexpr Vec2 kPoolEdgeSize{80, 60};
constexpr float kChairTargetSide = 50;
constexpr float kCat1BubbleTilt = -10;
// Between the back water at 2 and the front water at 6, which Terrace::addPool lays down.
constexpr int kInPoolZ = 3;
constexpr int kCarriedZ = 9;
constexpr int kJumpTag = 1;

// Cat numbers start at 1, so cat 4 reads kOutings[3]. The index is not checked.
const Outing& outingOf(const Guest& cat) {
    return kOutings[cat.number() - 1];
}

// Only the jump carries this tag here, so a seated rig that slides to its chair does not count as
// jumping.
bool isJumping(const Guest& cat) {
    return cat.seated_rig->actionWithTag(kJumpTag) != nullptr;
}

}  // namespace

// Chairs are tried before the pool, so where two cats overlap under the finger the seated one
// wins. The first hit ends the search.
bool Swimming::pick(Vec2 point) {
    for (const Hold hold : {Hold::FromChair, Hold::FromPool}) {
        for (Guest& cat : party_.cats()) {
            const Skeleton* rig = hold == Hold::FromChair ? cat.seated_rig : cat.standing_rig;
            // A rig that is still sliding home or back to the pool cannot be caught until its move
            // is over.
            if (!rig->isVisible() || isBusy(rig) || !rig->holds(point)) continue;
            // The touch is used up but no hold is recorded, so the drag that follows leaves this
            // cat where it is.
            if (cat.cat_locked) return true;
            // After a cancelled touch the cat is still held, and is standing only because it is being carried.
            if (holdOf(cat) == Hold::None) holdOf(cat) = hold;
            TapButtonSound();
            return true;
        }
    }
    return false;
}

void Swimming::drag(Vec2 point) {
    for (Guest& cat : party_.cats()) {
        if (cat.cat_locked) continue;
        if (holdOf(cat) == Hold::FromChair) dragFromChair(cat, point);
        // The hold is read afresh, because dragFromChair may have ended in a jump that cleared it.
        if (holdOf(cat) == Hold::FromPool && cat.posture() == Posture::Standing) carry(cat, point);
    }
}

void Swimming::release() {
    for (Guest& cat : party_.cats()) {
        // Reading and clearing in one step means that no hold outlives the release. A cat that has
        // already jumped has None here and is passed over.
        const Hold hold = std::exchange(holdOf(cat), Hold::None);
        if (hold == Hold::None) continue;
        terrace_.showButtons();
        if (hold == Hold::FromChair) {
            putBack(cat);
        } else if (cat.standing_rig->box().meets(square(outingOf(cat).chairTarget, kChairTargetSide))) {
            dropOnChair(cat);
        } else {
            returnToPool(cat);
        }
    }
}

void Swimming::carry(Guest& cat, Vec2 point) {
    terrace_.hideButtons();
    cat.hideRequest();
    cat.standing_rig->setZ(kCarriedZ);
    cat.standing_rig->setPosition(point);
}

// Runs again on each drag step until the pool edge is reached, so everything it sets must bear
// being set twice.
void Swimming::dragFromChair(Guest& cat, Vec2 point) {
    cat.setPosture(Posture::Standing);
    cat.seated_rig->setZ(kCarriedZ);
    cat.seated_rig->setPosition(outingOf(cat).jumpStart);
    carry(cat, point);
    // Tested after carry, since the box has to be that of the new position.
    if (cat.standing_rig->box().meets(Rect::at(outingOf(cat).poolEdge, kPoolEdgeSize))) jump(cat);
}

// Takes the cat from the finger and hands it over to timers. Tools are refused from here until
// standUp allows them again 1.8 s later.
void Swimming::jump(Guest& cat) {
    holdOf(cat) = Hold::None;
    party_.tool_drop_enabled = false;
    cat.setPosture(Posture::Seated);
    // Cats 1 and 3 will stand up in front of the neighbour on their right.
    if (cat.number() % 2 == 1) party_.cat(cat.number() + 1).seated_rig->setZ(kInPoolZ);
    after(1.8f, &Swimming::standUp, cat.number());
    // Starting the fifteen seconds afresh keeps an idle routine that was nearly due from breaking
    // into the jump.
    cat.cancel(&Guest::seatedIdle);
    cat.every(15, &Guest::seatedIdle);

    Skeleton* rig = cat.seated_rig;
    const auto [top, under, up] = outingOf(cat).jumpX;
    rig->setZ(kInPoolZ);
    rig->resetPose();
    rig->play("Jump_Step_1");
    rig->queue("Jump_Step_2");
    // The steps add up to 1.63 s, which at three quarters speed last about 2.17 s. standUp
    // therefore comes at 1.8 s, while the rig is still rising.
    runInstead(rig,
               speed(0.75f, sequence(moveTo(0.3f, {top, 330}), delay(0.33f), call([this] { Animation_set(); }),
                                     moveTo(0.5f, {under, -50}), moveTo(0.5f, {up, 40}))),
               kJumpTag);

    // The flag stays set until dropOnChair clears it, so a cat already counted as out gets no
    // second splash. At 1.3 s the sequence has reached 0.975 s, about two thirds of the way down
    // from 330 to -50.
    if (!std::exchange(cat.cat_out_of_chair, true)) after(1.3f, &Swimming::water_jump_Animation);
    if (cat.cat_request == Request::Swim) party_.satisfy(cat);
}

// Called from within a jump, but it switches each cat that is jumping at that moment, not just the
// one whose sequence made the call.
void Swimming::Animation_set() {
    for (Guest& cat : party_.cats()) {
        if (isJumping(cat)) cat.interrupt()->play("Jump_Step_2");
    }
}

void Swimming::water_jump_Animation() {
    terrace_.showButtons();
    Sprite* water_splash = addSplash(layer(), {810, 230}, 13);
    audio().play("die splash.mp3");

    // The splash has a default place in case no jump is running any more. If two cats are in the
    // air, the lower number decides where it goes.
    if (const auto jumper = std::ranges::find_if(party_.cats(), isJumping); jumper != party_.cats().end()) {
        water_splash->setPosition(outingOf(*jumper).splash);
        after(1.0f, &Swimming::Water_inside_Sound);
    }
}

void Swimming::Water_inside_Sound() {
    // Three of the twenty values speak, and the other seventeen stay silent.
    switch (randomBelow(20)) {
        case 3: audio().play("AW I AM ENJOYING THE SWIMMING .mp3"); break;
        case 8: audio().play("AW I LOVED IT .mp3"); break;
        case 13: audio().play("IT'S SO MUCH FUN.mp3"); break;
    }
}

void Swimming::standUp(int number) {
    Guest& cat = party_.cat(number);
    const Outing& outing = outingOf(cat);
    party_.tool_drop_enabled = true;
    // The end of the jump would otherwise fight a quick move to the chair.
    cat.seated_rig->stopActions(kJumpTag);
    // Both rigs are placed before the posture changes, so the standing one does not appear where
    // it was last carried.
    cat.seated_rig->setPosition(outing.seatedWaits);
    cat.standing_rig->setPosition(outing.inPool);
    cat.standing_rig->setZ(kInPoolZ);
    cat.setPosture(Posture::Standing);

    cat.showRequest();
    cat.hideBubble(Request::Swim);
    // To the left is over its own head, and clear of the neighbour's face.
    cat.moveBubbles({outing.bubbleInPool, number == 1 ? kCat1BubbleTilt : 0, /*hangsLeft=*/true});
    // Cat 1's bubble makes room while cat 2 is in the pool. sitDown(2) moves it again if cat 1 is
    // still standing.
    if (number == 2 && party_.cat(1).posture() == Posture::Standing) party_.cat(1).moveBubbles({{620, 550}});
}

void Swimming::putBack(Guest& cat) {
    const bool isCat4 = cat.number() == 4;
    if (isCat4) {
        keepCat3InFrontOfCat4();
    } else {
        cat.seated_rig->setZ(5);
    }
    // The seated rig arrives after 0.3 s and the posture changes at 0.35 s, so it is already at
    // home when the cat sits down.
    cat.seated_rig->run(moveTo(0.3f, cat.seat().home));
    cat.standing_rig->run(sequence(moveTo(0.35f, isCat4 ? outingOf(cat).standingToChair.to : cat.seat().home),
                                   call([this, number = cat.number()] { sitDownPlainly(number); })));
    cat.showRequest();
}

void Swimming::dropOnChair(Guest& cat) {
    const Outing& outing = outingOf(cat);
    if (cat.number() == 1) {
        cat.showRequest();
        cat.moveBubbles({cat.seat().bubble});
    }
    // The old bubble goes before the request is met. For cats 2 to 4 sitDown calls showRequest
    // again 0.2 s later.
    if (cat.cat_request == Request::Chair) {
        cat.hideRequest();
        party_.satisfy(cat);
    }
    cat.cat_out_of_chair = false;
    after(0.2f, &Swimming::sitDown, cat.number());

    cat.seated_rig->clearTracks();
    cat.seated_rig->resetPose();
    // Its next routine may be fifteen seconds away.
    cat.seated_rig->loop("Idle");
    cat.seated_rig->run(moveTo(outing.seatedToChair.seconds, outing.seatedToChair.to));
    cat.standing_rig->run(moveTo(outing.standingToChair.seconds, outing.standingToChair.to));
    switch (cat.number()) {
        case 1: return cat.standing_rig->setZ(5);
        case 2: return cat.standing_rig->setZ(6);
        default: return keepCat3InFrontOfCat4();
    }
}

void Swimming::returnToPool(Guest& cat) {
    cat.hideBubble(Request::Swim);
    cat.hideBubble(Request::Chair);
    cat.showRequest();
    cat.standing_rig->run(
        sequence(moveTo(0.5f, outingOf(cat).inPool), ZorderChange::create(cat.number() == 3 ? 5 : kInPoolZ)));
}

void Swimming::sitDown(int number) {
    Guest& cat = party_.cat(number);
    sitDownPlainly(number);
    // Cat 1's bubble was seen to as it was dropped.
    if (number != 1) {
        cat.showRequest();
        cat.moveBubbles({number == 4 ? Vec2{910, 640} : cat.seat().bubble});
    }
    cat.hideBubble(Request::Chair);

    if (number == 2 && party_.cat(1).posture() == Posture::Standing) {
        party_.cat(1).moveBubbles({{290, 590}, kCat1BubbleTilt});
    }
    // Cat 4's seated rig was slid to {785, 340}, not to its home, so it is set right here. The
    // standing rig goes back to its place in the pool.
    if (number == 4) {
        cat.seated_rig->setPosition(cat.seat().home);
        cat.standing_rig->setPosition(outingOf(cat).inPool);
    }
}

void Swimming::sitDownPlainly(int number) {
    audio().play("seat on chair.mp3");
    party_.cat(number).setPosture(Posture::Seated);
}

void Swimming::keepCat3InFrontOfCat4() {
    party_.cat(4).seated_rig->setZ(4);
    party_.cat(3).standing_rig->setZ(5);
}

}  // namespace game::lunch
