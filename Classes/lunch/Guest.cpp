/*
 * Plays one cat with two rigs, one seated and one standing, and shows whichever fits the posture.
 * The visible rig is itself the record of the posture, so there is no separate field to keep in
 * step. walkIn() leads to enter(), which shows the request and starts the idle timers. Garments
 * hang on the rigs or the chair from the start and are put on and taken off by opacity alone.
 */
#include "Classes/lunch/Guest.h"

#include "Classes/lunch/Idles.h"
#include "engine_additions/BoneSprite.h"

namespace game::lunch {
namespace {

constexpr float kUndressSeconds = 0.3f;
constexpr Vec2 kCloudSize{132, 176};

// The garment follows its bone's position but not its scaling, and its rotation only if asked. It
// starts transparent. The result is not null even when the picture cannot be loaded, so callers
// can use it unchecked.
BoneSprite* addGarment(Skeleton* rig, const char* file, const char* bone, Vec2 offset, Vec2 scale, bool turnsWithBone) {
    BoneSprite* garment = BoneSprite::create(file, rig);
    // With its picture missing, the cat wears an empty sprite.
    if (!garment) return rig->add(BoneSprite::create());
    garment->AttachBone(bone, offset);
    garment->CanUpdateScaling(false);
    garment->CanUpdateRotation(turnsWithBone);
    garment->setScale(scale);
    garment->setOpacity(0);
    return garment;
}

Sprite* addCap(Skeleton* rig, bool turnsWithHead) {
    return addGarment(rig, "lunchback_panel_item_5.png", "Face", {100, 0}, {2, 2}, turnsWithHead);
}

}  // namespace

Guest::Guest(Node& layer, int number, const ProgressBadge& progress)
    : ScenePart(layer), number_(number), progress_(progress) {
    const Seat& mine = seat();
    chair_towel = addSprite(&layer, "towelOnChair.png", mine.chairTowel.position, mine.chairTowel.z);
    chair_towel->setFlippedX(mine.isFlipped);
    chair_towel->setOpacity(0);
    addBubbles();

    seated_rig = addSeatedCat(&layer, mine.coat, mine.home, 4);
    // A negative width mirrors the cat: with a scale of 0.5, a flipped seat gives {-0.5, 0.5}.
    seated_rig->setScale({mine.isFlipped ? -mine.seatedScale : mine.seatedScale, mine.seatedScale});
    seated_rig->loop("Idle");
    standing_rig = addStandingCat(&layer, mine.coat, mine.walkIn.from, mine.walkIn.z);
    standing_rig->setScale(mine.standingScale);
    standing_rig->loop(kStandingAtEase);
    // Hides both rigs until walkIn(), as they are added visible.
    setPosture(Posture::Away);

    // The garments are attached to the rigs, so they can be made only after them.
    seated_cap = addCap(seated_rig, false);
    standing_cap = addCap(standing_rig, true);
    BoneSprite* towel = addGarment(seated_rig, "lunchback_towelSittingGirl.png", "bone3", {-3, 0}, {2, 2.2f}, false);
    // The brown cat's towel is set half a turn against its bone. That counts only for a towel that turns with the
    // bone, and this one keeps its own angle, so it hangs as the others do.
    if (number == 4) towel->SetOffsetRotation(-180);
    seated_towel = towel;
}

void Guest::addBubbles() {
    const auto [first, second] = seat().bubblePulse;
    for (int number = 1; Sprite * &popup : request_popup) {
        popup = addHiddenSprite(layer(), numbered("lunchback_popup%d.png", number++), seat().bubble, 3);
        // Each bubble pulses without end, even while hidden, so showing one needs no more than its
        // visibility.
        popup->run(forever(scaleTo(first.seconds, first.scale), scaleTo(second.seconds, second.scale)));
    }
    // Passes only a position, so rotation and side take the defaults of BubblePlace.
    moveBubbles({seat().bubble});
}

Posture Guest::posture() const {
    // With neither rig visible the cat counts as away.
    if (standing_rig->isVisible()) return Posture::Standing;
    return seated_rig->isVisible() ? Posture::Seated : Posture::Away;
}

void Guest::setPosture(Posture posture) {
    seated_rig->setVisible(posture == Posture::Seated);
    standing_rig->setVisible(posture == Posture::Standing);
}

void Guest::walkIn() {
    setPosture(Posture::Standing);
    // The cat sits down and asks only when the walk has ended, as enter() is the last step of the
    // sequence.
    standing_rig->run(sequence(moveTo(seat().walkIn.seconds, seat().walkIn.to), call([this] { enter(); })));
}

void Guest::enter() {
    setPosture(Posture::Seated);
    showRequest();
    // Both timers run on whatever the posture, each with its own rig. enter() is meant to run once
    // per cat, since it starts them anew.
    every(seat().seatedIdleSeconds, &Guest::seatedIdle);
    every(seat().standingIdleSeconds, &Guest::standingIdle);
}

void Guest::seatedIdle() {
    idleSeated(seated_rig, seat().coat);
}

void Guest::standingIdle() {
    idleStanding(standing_rig, seat().coat);
}

Skeleton* Guest::interrupt() {
    const bool isStanding = posture() == Posture::Standing;
    // A cat that is away gets its seated rig here, as only standing is tested for.
    Skeleton* rig = isStanding ? standing_rig : seated_rig;
    if (isStanding) {
        resetCat(rig);
    } else {
        rig->resetPose();
    }
    // With the pose reset and the tracks cleared, the rig is left neither moving nor halfway
    // through a gesture, and the caller can start a new animation on it.
    rig->clearTracks();
    return rig;
}

void Guest::showRequest() {
    // Once the progress is full, this hides the bubble instead of showing it.
    bubble(cat_request)->setVisible(!progress_.isFull());
}

void Guest::hideBubbles() {
    for (Sprite* popup : request_popup) popup->setVisible(false);
}

void Guest::moveBubbles(const BubblePlace& place) {
    for (Sprite* popup : request_popup) {
        popup->setPosition(place.position);
        popup->setRotation(place.rotation);
        if (const auto& picture = popup->texture()) {
            // A bubble that hangs left uses its whole picture, the others only a region of 132 by
            // 176 from the origin. A bubble without a texture is moved but keeps its region.
            popup->setRegion(place.hangsLeft ? picture->bounds() : Rect::at({}, kCloudSize));
        }
    }
}

// A standing cat's towel appears on the chair, a seated cat's on its body. Fading in over 0 s
// shows it at once.
void Guest::wearTowel() {
    (posture() == Posture::Standing ? chair_towel : seated_towel)->run(fadeIn(0));
}

// These fade from the opacity that there is, or the garment that was not worn would flash up.
void Guest::takeOffTowel() {
    seated_towel->run(fadeTo(kUndressSeconds, 0));
    if (posture() == Posture::Standing) chair_towel->run(fadeTo(kUndressSeconds, 0));
}

void Guest::wearCap() {
    (posture() == Posture::Standing ? standing_cap : seated_cap)->run(fadeIn(0));
}

void Guest::takeOffCap() {
    // wearCap() dressed only the rig visible at the time, and the cat may have sat down or stood
    // up since, so both caps are faded.
    for (Sprite* cap : {seated_cap, standing_cap}) cap->run(fadeTo(kUndressSeconds, 0));
}

}  // namespace game::lunch
