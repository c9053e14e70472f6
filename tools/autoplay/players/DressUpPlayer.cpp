/*
 * Dresses a cat by working through a fixed outfit, one garment a turn, and then taps the camera
 * and the done button. Pop-ups are dealt with first, because a turn can start with one open.
 * Progress is counted by the sparkle sound and not by taps, so a tap that puts nothing on does not
 * move the outfit forward.
 */
#include <array>

#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

struct Choice {
    const char* tab;
    const char* garment;
};

// Every other garment is on its tray's second page.
constexpr std::array<Choice, 6> kOutfit{{{"DressUpwhite_01*", "DressUpPnl_SkirtIn_03.png"},
                                         {"DressUpwhite_02*", "DressUpPnl_skirt_05.png"},
                                         {"DressUpwhite_03*", "DressUpPnl_shirt_04.png"},
                                         {"DressUpwhite_05*", "DressUpPnl_glasses_07.png"},
                                         {"DressUpwhite_06*", "DressUpPnl_bag_01.png"},
                                         {"DressUpwhite_07*", "DressUpPnl_shose_08.png"}}};

class DressUpPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (tapIfSeen("Paint_Close.png", 2)) return;
        if (hand.see("Dressup_chooseChar_popup.png")) return chooseCat();
        if (!hand.see("DressUppanel2.png")) return;
        // Until worn_ reaches six the turn ends here; only a full outfit goes on to the camera.
        if (worn_ < kOutfit.size()) return tryOn(kOutfit[worn_]);

        hand.wait(3);
        tapIfSeen("VoteView_camera.png", 3);
        tapIfSeen("Setting_done.png", 0.7);
        // A further turn in this scene starts the outfit afresh.
        worn_ = 0;
    }

private:
    bool tapIfSeen(const char* name, double thenWait) {
        const auto sight = hand.see(name);
        if (!sight) return false;
        hand.tap(sight->centre());
        hand.wait(thenWait);
        return true;
    }

    void chooseCat() {
        hand.wait(1);
        // Looks again after the wait, as the pop-up may have gone by then.
        if (hand.see("Dressup_chooseChar_popup.png")) tapIfSeen("DressUp_CharSelec_2.png", 2.5);
    }

    /// A garment that was already on comes off without a sparkle, and is tried again next turn.
    void tryOn(const Choice& choice) {
        const auto sparkles = [this] { return hand.game().timesHeard("dress up sparkle.mp3"); };
        if (!tapInTray(choice.tab, "DressUppanel1.png")) return;
        // Counted after the tab has been tapped, so only a sparkle that follows the garment's own
        // tap is credited.
        const int before = sparkles();
        if (tapInTray(choice.garment, "DressUppanel2.png") && sparkles() > before) ++worn_;
    }

    /// Turns the page first, if the tray does not show the thing.
    bool tapInTray(const char* name, const char* trayName) {
        const Rect tray = hand.see(trayName).value().box;
        const auto isShown = [&] {
            const auto sight = hand.see(name);
            // A strip of 60 at the tray's top and bottom does not count as shown. In a tray from y
            // 100 to 500, a thing at 450 is refused and the page is turned.
            return sight && sight->position.y > tray.min.y + 60 && sight->position.y < tray.max.y - 60;
        };
        if (!isShown()) turnPage(tray);
        // Asks afresh, since the page may have turned; false leaves the garment for another turn.
        return isShown() && tapIfSeen(name, 1.1);
    }

    void turnPage(const Rect& tray) {
        for (const Sight& arrow : hand.seeAll("poolDesign_arrow_*")) {
            // Skips arrows that are faded or that lie to the side of this tray, which belong
            // elsewhere.
            if (arrow.opacity < 255 || arrow.position.x < tray.min.x || arrow.position.x > tray.max.x) continue;
            hand.tap(arrow.centre());
            return hand.wait(0.4);
        }
    }

    std::size_t worn_ = 0;
};

const Plays<DressUpPlayer> kDressUp{"DressUp_View"};

}  // namespace
}  // namespace autoplay
