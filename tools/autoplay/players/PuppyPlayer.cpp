#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

constexpr const char* kHint = "Indication.png";

struct RescueTool {
    const char* icon;
    /// What it is brought to.
    const char* target;
    /// From the tool's drawn working end to the finger that holds it.
    Vec2 grip;
    /// Where it carries what it picks up.
    const char* container = nullptr;
};

constexpr RescueTool kTools[] = {
    {"Puppy_scissors_icon.png", kHint, {35, -85}},
    {"Puppy_tweezers_icon.png", "Puppy_thorn*", {125, -80}, "Puppy_trash_bin.png"},
    {"Puppy_magnifier_icon.png", kHint, {74, -95}},
    {"Puppy_xray_icon.png", "Puppy_xray_injuries.png", {-35, -40}},
    {"Puppy_bandaid_icon.png", "Puppy_scratch.png", {0, -50}},
};

/// Answers an open overlay, or else makes one stroke with the first tool that is lit.
class PuppyPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (hand.see("Puppy_lice.png")) return tapOneOf("Puppy_lice.png");
        if (hand.see("Puppy_panal.png")) return tapOneOf("Puppy_*_thumb.png");
        for (const RescueTool& tool : kTools) {
            const auto icon = hand.see(tool.icon);
            if (icon && icon->opacity == 255) return use(tool, icon->centre());
        }
        // A tool that a cancelled touch has left in the air goes home at the next tap.
        if (!hand.see("Setting_menu.png")) hand.tap({800, 500});
    }

private:
    void tapOneOf(const char* pattern) {
        hand.wait(0.6);
        const auto things = hand.seeAll(pattern);
        if (!things.empty()) hand.tap(things[++taps_ * 3 % things.size()].centre());
    }

    void use(const RescueTool& tool, Vec2 slot) {
        hand.press(slot);
        hand.wait(0.2);
        const bool isInHand = !hand.see(tool.icon);
        if (const auto target = hand.see(tool.target); target && isInHand) {
            hand.slideTo(target->position + tool.grip, 0.7);
            if (tool.container) carryToContainer(tool);
        }
        hand.lift();
        hand.wait(0.6);
    }

    void carryToContainer(const RescueTool& tool) {
        hand.wait(0.4);
        if (const auto bin = hand.see(tool.container)) hand.slideTo(bin->position + Vec2{0, 60} + tool.grip, 0.6);
    }

    std::size_t taps_ = 0;
};

const Plays<PuppyPlayer> kPuppy{"Puppy_View"};

}  // namespace
}  // namespace autoplay
