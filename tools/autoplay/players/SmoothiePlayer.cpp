#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

/// From a standing cat's feet, at the size that it has at the bar.
constexpr Vec2 kMouth{21, 770};

class SmoothiePlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (const auto bubble = hand.see("smoothi_dialogBox01.png")) return addIngredient(*bubble);
        const auto jug = hand.see("smoothi_blender_jug_up.png");
        const auto glass = hand.see("smoothi_glass_2.png");
        const auto cat = hand.see("Cat_Character_*");
        if (!jug || !cat) return;

        if (!glass) return tapRing();
        hand.wait(1);
        const bool isLidOn = jug->box.contains(hand.see("smoothi_blender_cover_shalf.png")->position);
        if (isLidOn) {
            hand.drag(glass->centre(), cat->position + kMouth, 0.8);
        } else {
            dragToRing(jug->centre());
        }
    }

private:
    /// Fetches the twin of an icon that is still bright.
    void addIngredient(const Sight& bubble) {
        for (const Sight& icon : hand.seeAll("smoothi_*")) {
            if (icon.name == bubble.name || icon.opacity < 255 || !bubble.box.contains(icon.position)) continue;
            for (const Sight& thing : hand.seeAll(icon.name)) {
                if (bubble.box.contains(thing.position)) continue;
                dragToRing(thing.centre());
                return hand.wait(0.5);
            }
        }
    }

    /// Picking up the right thing brings a ring on where it goes.
    void dragToRing(Vec2 from) {
        hand.press(from);
        hand.wait(0.3);
        if (const auto ring = hand.see("Indication.png")) hand.slideTo(ring->position, 0.6);
        hand.lift();
    }

    void tapRing() {
        if (const auto ring = hand.see("Indication.png")) {
            hand.wait(1.5);
            hand.tap(ring->position);
        }
    }
};

const Plays<SmoothiePlayer> kSmoothie{"smoothy"};

}  // namespace
}  // namespace autoplay
