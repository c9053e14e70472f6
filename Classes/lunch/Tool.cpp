/*
 * Shared behaviour of the things on the panel: slide in, follow the finger, offer themselves to
 * targets and go home. Each drag step calls the subclass's offer, which may let go of the tool in
 * mid-drag, and the release then leaves it alone.
 */
#include "Classes/lunch/Tool.h"

#include <utility>

namespace game::lunch {
namespace {

struct Slot {
    float firstY;
    float homeY;
    float entrySeconds;
    /// From the finger to the tool, so that the child can see it.
    Vec2 grip;
};

constexpr float kPanelX = 100;
constexpr std::array<Slot, 6> kSlots{{
    {640, 640, 0.6f, {25, 40}},
    {524, 524, 1.0f, {25, 40}},
    {427, 425, 1.4f, {20, 30}},
    {340, 335, 1.8f, {25, 40}},
    {230, 225, 2.4f, {20, 30}},
    {140, 135, 2.8f, {25, 40}},
}};

const Slot& slotOf(Request request) {
    // Requests count from 1, so request 3 reads slot 2. A value of 0 or above 6 makes at() throw.
    return kSlots.at(static_cast<int>(request) - 1);
}

}  // namespace

Tool::Tool(Terrace& terrace, Party& party, Request meets)
    : ScenePart(terrace.level), terrace_(terrace), party_(party), meets_(meets) {
    const int number = static_cast<int>(meets);
    sprite_ =
        addSprite(layer(), numbered("lunchback_panel_item_%d.png", number), {kPanelX, slotOf(meets).firstY}, kPanelZ);
    sprite_->setTag(number);
    EntryEffects::EntryAction(sprite_, slotOf(meets).entrySeconds, 1.0f, EnterFromLeft);
}

bool Tool::touch(Vec2 point) {
    if (!sprite_->holds(point) || isInUse()) return false;
    pickUp();
    return true;
}

void Tool::pickUp() {
    TapButtonSound();
    sprite_->setZ(12);
    tool_held = true;
    remark();
}

void Tool::drag(Vec2 point) {
    if (!tool_held) return;
    terrace_.hideButtons();
    sprite_->setPosition(point + slotOf(meets_).grip);
    offer(sprite_->box());
}

void Tool::release() {
    // A tool that was given away in mid-drag is no longer held, so whoever took it must send it
    // home and bring back the buttons.
    if (!std::exchange(tool_held, false)) return;
    terrace_.showButtons();
    sprite_->run(goHome(0.4f));
}

Guest* Tool::takerAt(const Reach& reach, const Rect& box) {
    Guest& cat = party_.cat(reach.cat);
    if (!party_.tool_drop_enabled || cat.posture() != reach.posture) return nullptr;
    // For a cat that wants this tool an IfNotAsked reach is refused, and for one that does not an
    // IfAsked reach is. Always passes in both cases.
    if (reach.when == (isWantedBy(cat) ? Reach::IfNotAsked : Reach::IfAsked)) return nullptr;
    return box.meets(reach.probe) ? &cat : nullptr;
}

void Tool::giveTo(Guest& cat) {
    letGo();
    if (!isWantedBy(cat)) return;
    cat.hideRequest();
    party_.satisfy(cat);
}

Vec2 Tool::home() const {
    return {kPanelX, slotOf(meets_).homeY};
}

void sayByChance(const char* line, int lucky, int choices) {
    if (randomBelow(choices) == lucky) audio().play(line);
}

}  // namespace game::lunch
