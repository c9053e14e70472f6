#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

constexpr const char* kMarker = "playarea_Indication.png";

struct CleaningTool {
    const char* icon;
    /// From the tool's drawn working end to the finger that holds it.
    Vec2 grip;
    bool scrubs = false;
    /// Where it carries things, if it is a picker.
    const char* container = nullptr;
    Vec2 opening{};
};

constexpr CleaningTool kTools[] = {
    {.icon = "Clean_laundryPicker_icon.png", .grip = {80, 180}, .container = "Clean_laundary_basket.png"},
    {.icon = "Clean_garbagePicker_icon.png",
     .grip = {80, 180},
     .container = "Cleaning_trash_bin.png",
     .opening = {0, 60}},
    {.icon = "Clean_3net_icon.png", .grip = {200, -40}},
    {.icon = "Clean_treeTrimmer_icon.png", .grip = {130, -35}},
    {.icon = "Clean_sponge_icon.png", .grip = {16, -32}, .scrubs = true},
    {.icon = "Clean_mop.png", .grip = {50, 180}, .scrubs = true},
};

/// One stroke a turn, with the first tool that is on offer.
class PoolCleaningPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        for (const CleaningTool& tool : kTools) {
            const auto icon = hand.see(tool.icon);
            if (!icon || icon->opacity != 255) continue;
            hand.press(icon->centre());
            if (const auto marker = hand.see(kMarker)) work(tool, marker->position);
            hand.lift();
            return hand.wait(0.3);
        }
        // A tool that a cancelled touch has left in the air goes home at the next tap.
        if (hand.see(kMarker) || !hand.see("Setting_menu.png")) hand.tap({512, 270});
    }

private:
    void work(const CleaningTool& tool, Vec2 target) {
        hand.slideTo(target + tool.grip, 0.6);
        if (tool.scrubs) hand.rub(target + tool.grip, 60);
        if (tool.container && hand.see("clean_Puck_*")) {
            if (const auto container = hand.see(tool.container)) {
                hand.slideTo(container->position + tool.opening + tool.grip, 0.6);
            }
        }
    }
};

const Plays<PoolCleaningPlayer> kPoolCleaning{"Swiming_Pool_Clening_View"};

}  // namespace
}  // namespace autoplay
