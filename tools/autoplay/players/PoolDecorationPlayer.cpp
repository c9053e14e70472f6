/*
 * Furnishes the pool by choosing one thumbnail from each category in turn, then taps done. One
 * panel holds the categories and the other the items, and the same paging code serves both.
 * Progress is a single counter that moves up once per category, so later turns go straight to the
 * done button.
 */
#include <fmt/core.h>

#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

constexpr const char* kLists[] = {"centerPieces", "chairs", "decorations", "drinks", "foodStands", "umbrellas"};

/// Chooses one item of each category, and then taps the done button.
class PoolDecorationPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (hand.see("DressUP_PopUp1.png")) return;
        hand.wait(1.3);
        if (category_ < std::ssize(kLists)) return chooseFromNextCategory();
        hand.wait(4);
        if (const auto done = hand.see("Setting_done.png")) hand.tap(done->centre());
        hand.wait(0.3);
    }

private:
    void chooseFromNextCategory() {
        // The pictures count from 1 and kLists from 0: category_ 1 taps
        // poolDesign_Off_ThumbItem2.png and then reads the chairs.
        pageToAndTap(fmt::format("poolDesign_Off_ThumbItem{}.png", category_ + 1), "poolDesign_panel1.png");
        hand.wait(1.3);
        // The counter moves on here, after its last use for the tab.
        const auto thumbnails = hand.game().sights(fmt::format("Thumb_poolDesign_{}*", kLists[category_++]));
        // What has been heard so far differs from seed to seed, and so does the taste.
        const std::string thumbnail = thumbnails.at(hand.game().events().size() % thumbnails.size()).name;
        pageToAndTap(thumbnail, "poolDesign_panel2.png");
        hand.wait(0.6);
        // Tapping what a toddler has already chosen takes it back.
        if (!hand.see(thumbnail.substr(thumbnail.find('_') + 1))) pageToAndTap(thumbnail, "poolDesign_panel2.png");
    }

    void pageToAndTap(const std::string& picture, const char* panel) {
        const auto tray = hand.see(panel);
        if (!tray) throw Stuck("the catalogue is not showing");
        if (!seeOn(*tray, picture)) turnPage(*tray);
        // Looked up again because a turned page moves the item; the earlier position would be
        // stale.
        const auto item = seeOn(*tray, picture);
        if (!item) throw Stuck(picture + " is on neither page");
        hand.tap(item->centre());
    }

    std::optional<Sight> seeOn(const Sight& tray, const std::string& picture) const {
        // The window is 60 shorter than the tray, so an item at its very top or bottom edge counts
        // as being on the other page.
        const Rect window = Rect::around(tray.position, tray.box.size() - Vec2{0, 60});
        const auto item = hand.see(picture);
        return item && window.contains(item->position) ? item : std::nullopt;
    }

    void turnPage(const Sight& tray) {
        for (const Sight& arrow : hand.seeAll("poolDesign_arrow_*")) {
            // An arrow belongs to this tray when it shares its exact x, and it can be used only at
            // full opacity.
            if (arrow.opacity == 255 && arrow.position.x == tray.position.x) hand.tap(arrow.centre());
        }
        hand.wait(0.5);
    }

    int category_ = 0;
};

const Plays<PoolDecorationPlayer> kPoolDecoration{"Pool_Decoration"};

}  // namespace
}  // namespace autoplay
