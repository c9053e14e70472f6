/*
 * Holds the steps that the tools have in common, from the slot to the hand and then either back or
 * to the finish. Taking and releasing end with a hook for the particular tool.
 */
#include "Classes/puppy/Treatment.h"

namespace game::puppy {

Treatment::Treatment(Rescue& rescue, const Design& design)
    : ScenePart(rescue.scene),
      rescue_(rescue),
      puppy_(rescue.puppy),
      sprite_(addSprite(layer(), design.picture, design.rest)),
      design_(design) {
    putAway();
}

bool Treatment::isOfferedAt(Vec2 point) const {
    return rescue_.slot(design_.tool)->holds(point) && rescue_.isOffered(design_.tool);
}

void Treatment::take() {
    rescue_.hideButtons();
    rescue_.tool_state = ToolState::InHand;
    TapButtonSound();
    icon()->setVisible(false);
    sprite_->setZ(design_.heldZ);
    sprite_->setScale(design_.heldScale);
    onTaken();
}

void Treatment::release() {
    // The trimmer can be let go only before it has cut the branch, so the puppy is still trapped
    // then.
    rescue_.tool_state = design_.tool == Tool::Trimmer ? ToolState::Trapped : ToolState::Free;
    rescue_.parkTarget();
    icon()->setVisible(true);
    putAway();
    onReleased();
}

bool Treatment::tipOnTarget(Vec2 point) {
    // The probe stays here after the call, so a caller can test it against other sprites too.
    rescue_.tipProbe->setPosition(point);
    return rescue_.tipProbe->meets(rescue_.targetProbe);
}

void Treatment::putAway() {
    sprite_->stopActions();
    sprite_->setZ(5);
    sprite_->setScale(0);
    sprite_->setPosition(design_.rest);
}

void Treatment::finish(float wait) {
    done_ = true;
    rescue_.retire(design_.tool);
    rescue_.tool_state = ToolState::Free;
    rescue_.treated(wait);
}

}  // namespace game::puppy
