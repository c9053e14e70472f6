/*
 * Lets the player take gel from the plant and rub six patches of skin until each has faded. The
 * plant turns invisible in its place while a hidden probe follows the finger, marked by sparkles,
 * and is tested against the patches. Progress lives in each skin's opacity and in patchesRubbed_,
 * so a drag may be broken off and the next one carries on from there.
 */
#include "Classes/hospital/AloeVera.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {
namespace {

constexpr Vec2 kPlantAway{-465, 460};
constexpr Vec2 kPlantOnTray{210 - I5_Width, 460};
constexpr Vec2 kAboveFinger{0, 140};
constexpr float kWaitingX = 1400;
constexpr int kFadePerRub = 5;

std::string patchPicture(int number) {
    return fmt::format("Char{}_redSkin_0{}.png", globals.Character_Selected, number);
}

}  // namespace

// The gel rides high above the finger, so the region reaches up far enough for a finger on the patch itself.
Rect AloeVera::Patch::rubRegion() const {
    // For a patch standing at y 446 the region reaches up to y 586 at least, which is where the
    // gel is when the finger is on the patch.
    return skin->box().united({skin->position(), skin->position() + kAboveFinger});
}

AloeVera::AloeVera(Doctore_View& ward)
    : Treatment(ward),
      plant_(addSprite(&ward, "DoctoreView_aloevera.png", kPlantAway, 10)),
      probe_(addHiddenSprite(&ward, "Hidden_fire.png", {456000, 832000})),
      sparkle_(addParticles(&ward, "WhiteDotNew.plist", probe_->position(), 100)) {
    int number = 1;
    for (Patch& patch : patches_) {
        patch.skin = addSprite(&ward, patchPicture(number++), {kWaitingX, patch.point.y}, 5);
        patch.skin->setRotation(-1);
        patch.skin->setOpacity(0);
    }
    for (Patch& patch : patches_) {
        patch.hint = addSprite(&ward, "rub_indication.png", kParked, 5);
        patch.hint->setScale(0.6f);
        patch.hint->setRotation(-1);
        patch.hint->run(forever(rotateTo(0.5f, 80), rotateTo(0.5f, 0)));
    }
}

void AloeVera::prepare() {
    int number = 1;
    for (Patch& patch : patches_) {
        patch.skin->setOpacity(255);
        // The constructor took its pictures before this patient was chosen, so they are picked
        // again for the current Character_Selected.
        patch.skin->swapTexture(patchPicture(number++));
        patch.skin->run(sequence(delay(1.0f), walkIn(patch.point)));
    }
    complain("AW ALOVERA .mp3", 1.5f);
}

void AloeVera::bringTools() {
    rollTrayIn(plant_, kPlantOnTray);
}

void AloeVera::removeTools() {
    rollTrayOut(plant_, kPlantAway);
}

void AloeVera::touchBegan(Vec2 point) {
    if (!plant_->holds(point)) return;
    TapButtonSound();
    rubbing_.playLooped("alovera.mp3");
    // Starts silent; drag() lets it sound only while the gel is on the patient.
    rubbing_.setPaused(true);
    isHeld_ = true;
    plant_->setOpacity(0);
    moveGel(point);
    ward.PickTool();
    for (Patch& patch : patches_) patch.hint->setPosition(patch.point + kLowered);
}

void AloeVera::drag(Vec2 point) {
    moveGel(point + kAboveFinger);
    for (Patch& patch : patches_) {
        if (probe_->box().meets(patch.rubRegion())) rub(patch);
    }
    rubbing_.setPaused(!probe_->meets(ward.patient()));
    // The sixth patch ends the treatment in the middle of a drag. putDown() clears isHeld_, so
    // lifting the finger afterwards doesn't lead to drop().
    if (patchesRubbed_ < std::ssize(patches_)) return;
    putDown();
    ward.disableTouch();
    finish();
}

void AloeVera::rub(Patch& patch) {
    park(patch.hint);
    // Each drag step over the patch takes 5 off: 51 steps bring 255 to exactly 0, and the next one
    // goes on to remove the patch. A step that doesn't divide 255 would pass below zero.
    if (patch.skin->opacity() > 0) return patch.skin->setOpacity(patch.skin->opacity() - kFadePerRub);
    ward.hideUI();
    ++patchesRubbed_;
    ward.markers()->particleShow(Burst::Tool, patch.point);
    park(patch.skin);
    // Comes last because the particles above need the real point. From here on touchBegan() sends
    // this patch's hint off with it, away from the patient.
    patch.point = kParked;
}

void AloeVera::drop() {
    putDown();
    ward.PutTool();
    for (Patch& patch : patches_) park(patch.hint);
}

// Shared by drop() and the last rub, so it leaves out what only an unfinished treatment needs,
// such as ward.PutTool().
void AloeVera::putDown() {
    isHeld_ = false;
    plant_->run(fadeIn(0.2f));
    moveGel({10000, 10000});
    rubbing_.stop();
}

void AloeVera::moveGel(Vec2 point) {
    probe_->setPosition(point);
    sparkle_->setPosition(point);
}

}  // namespace game::hospital
