#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

// Tools are held above the finger, so that the child can see them. These lead from the working end to the finger.
constexpr Vec2 kBelowTool{0, -100};
constexpr Vec2 kBelowWaxStick{0, -152};
constexpr Vec2 kBelowSpatula{0, -110};
constexpr Vec2 kBelowStrip{0, -120};
constexpr Vec2 kBelowCotton{0, -120};
constexpr Vec2 kBelowAirStream{-30, -180};
/// From the middle of the shower's picture, which is mostly hose.
constexpr Vec2 kShowerHandle{150, 170};

class SpaPlayer : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (hand.see("Spaview_PopupLegs_*")) return wax();
        if (hand.see("Spaview_char*")) return treatFace();
        if (const auto tank = hand.see("SpaView_aquarion_front.png")) return givePedicure(*tank);
        if (const auto shower = hand.see("SpaView_Tool7.png")) return rinse(*shower);
        // A touch that was cancelled leaves its tool in the air until the next one ends.
        if (hand.see("Spaview_turmingmachine.png") || hand.see("spaView_creamCotton.png") ||
            hand.see("SpaViewwaxtool_01.png")) {
            return hand.tap({512, 20});
        }
        if (const auto tool = toolOnOffer()) use(*tool);
    }

private:
    /// The tool itself, not its small picture in the bubble.
    std::optional<Sight> toolOnOffer() const {
        for (const Sight& tool : hand.seeAll("SpaView_Tool*")) {
            if (tool.box.width() > 120 && tool.position.x > 60) return tool;
        }
        return std::nullopt;
    }

    void use(const Sight& tool) {
        hand.press(tool.centre());
        if (tool.name == "SpaView_Tool5.png") {
            rubEveryMark(kBelowAirStream);
        } else if (tool.name == "SpaView_Tool6.png") {
            rubEveryMark(kBelowCotton);
        } else if (const auto marker = hand.see("Indication.png")) {
            hand.slideTo(marker->position + (tool.name == "SpaView_Tool4.png" ? kBelowWaxStick : kBelowTool), 0.6);
        }
        hand.lift();
        hand.wait(0.8);
    }

    void rubEveryMark(Vec2 toFinger) {
        // The marks come out once the tool moves.
        hand.slideTo({300, 300});
        const auto marks = hand.seeAll("rub_indication.png");
        for (const Sight& mark : marks) {
            hand.slideTo(mark.position + toFinger, 0.2);
            hand.rub(mark.position + toFinger, 54, 8);
        }
        // The last patch dried just as the blower was let go: one more puff is wanted.
        if (marks.empty()) hand.slideTo(Vec2{500, 470} + toFinger);
    }

    void treatFace() {
        const auto rings = hand.seeAll("Indication.png");
        if (const auto slice = sliceOnTray()) return laySlice(*slice);
        if (hand.seeAll("Spaview_picle_eye.png").size() == 2 && rings.empty() && !hand.see("Spaview_clock_01.png")) {
            return nudge();
        }
        if (rings.empty()) return;
        // Rings mark the pimples, the slices that are ready to come off, and the eye that a slice in the air is for.
        hand.press(rings.front().position);
        hand.slideTo(rings.front().position + kBelowTool, 0.1);
        hand.lift();
        hand.wait(0.4);
    }

    std::optional<Sight> sliceOnTray() const {
        if (!hand.see("SpaView_PannelTray.png")) return std::nullopt;
        const auto second = hand.see("Spaview_picle_01.png");
        return second ? second : toolOnOffer();
    }

    void laySlice(const Sight& slice) {
        hand.press(slice.centre());
        hand.slideTo(slice.centre() + Vec2{10, 0}, 0.05);
        if (const auto eye = hand.see("Indication.png")) hand.slideTo(eye->position + kBelowTool, 0.6);
        hand.lift();
        hand.wait(0.6);
    }

    /// Something is waiting for the finger to move.
    void nudge() { hand.drag({700, 300}, {640, 310}, 0.1); }

    void givePedicure(const Sight& tank) {
        if (const auto fish = hand.see("SpaView_pannelFish02.png"); fish && !hand.see("SpaView_smallFish02.png")) {
            hand.tap(fish->centre());
            hand.waitUntil([&] { return hand.see("Indication.png").has_value(); }, 8);
        } else if (const auto done = hand.see("SpaView_done.png")) {
            hand.tap(done->centre());
        } else {
            hand.tap(tank.centre());
        }
        hand.wait(0.8);
    }

    void wax() {
        const auto strips = hand.seeAll("Spaview_popupwhiteLeg_*");
        if (const auto spatula = hand.see("SpaView_waxtool_Stick.png")) {
            spread(*spatula);
        } else if (!strips.empty()) {
            hand.press(strips.front().centre());
            hand.rub(strips.front().centre(), 15);
            if (const auto tray = hand.see("SpaView_PannelTray.png")) {
                hand.slideTo(tray->position + Vec2{50, 0} + kBelowStrip, 0.5);
            }
            hand.lift();
        }
        hand.wait(0.6);
    }

    void spread(const Sight& spatula) {
        hand.press(spatula.centre());
        for (const Sight& hair : hand.seeAll("Spaview_popupwaxleg_*")) {
            hand.slideTo(hair.position + kBelowSpatula, 0.2);
            hand.rub(hair.position + kBelowSpatula, 54);
        }
        hand.lift();
    }

    void rinse(const Sight& shower) {
        hand.press(shower.position + kShowerHandle);
        hand.slideTo({330, 520}, 0.5);
        hand.slideTo({400, 380}, 1);
        hand.lift();
        hand.wait(0.8);
    }
};

const Plays<SpaPlayer> kSpa{"SpaView"};

}  // namespace
}  // namespace autoplay
