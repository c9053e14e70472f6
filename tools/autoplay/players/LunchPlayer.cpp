#include <fmt/core.h>

#include <algorithm>

#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

enum Wish { kFood = 1, kJuice, kTowel, kSunCream, kCap, kUmbrella, kSwim, kChair };

constexpr float kPanelEdge = 160;
constexpr Vec2 kOpenWater{600, 20};
/// Things are carried along here, below every cat's reach.
constexpr float kLowRoad = 120;
/// The finger holds a tool by its lower left.
constexpr Vec2 kGrip{22, 35};

/// A cat, and the parts of it that a child would aim at.
struct Cat {
    Sight sight;

    bool isSeated() const { return sight.name.starts_with("Sitting"); }
    bool isInPool() const { return sight.position.y < 200; }
    /// A seated cat's legs and tail stick out about equally, so its head is over the middle.
    Vec2 crown() const { return {sight.box.centre().x, sight.box.max.y - 25}; }
    Vec2 mouth() const { return crown() - Vec2{0, isSeated() ? 65 : 85}; }
    Vec2 chest() const { return mouth() - Vec2{0, 60}; }
};

/// Serves the bubbles in turn.
class LunchPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (finishWhatIsWaiting()) return;
        // Whatever a cancelled touch left hanging in the air goes back at the end of the next one.
        if (!hand.see("Setting_menu.png")) hand.tap(kOpenWater);
        const std::vector<Cat> cats = catsInView();
        // Two bubbles over the pool can hide each other.
        if (std::ranges::count_if(cats, &Cat::isInPool) > 1) return seat(*std::ranges::find_if(cats, &Cat::isInPool));

        const std::vector<Sight> bubbles = hand.seeAll("lunchback_popup*");
        if (bubbles.empty() || cats.empty()) return;
        const Sight& bubble = bubbles[turn_++ % bubbles.size()];
        const Vec2 tail = bubble.position - Vec2{45, 45};
        const Cat& cat =
            *std::ranges::min_element(cats, {}, [&](const Cat& each) { return distance(each.crown(), tail); });
        grant(static_cast<Wish>(bubble.name[bubble.name.find('.') - 1] - '0'), cat);
        hand.wait(0.6);
    }

private:
    std::vector<Cat> catsInView() const {
        std::vector<Cat> cats;
        for (const Sight& sight : hand.seeAll("*Character_*.json")) cats.push_back({sight});
        return cats;
    }

    /// The sun cream beside a cat and a furled umbrella both want tapping.
    bool finishWhatIsWaiting() {
        if (const auto cream = findTool(kSunCream); cream && cream->position.x > kPanelEdge) {
            hand.tap(cream->centre());
        } else if (const auto umbrella = hand.see("lunchback_umbrela1.png")) {
            hand.tap({umbrella->position.x, umbrella->box.max.y - 60});
        } else {
            return false;
        }
        hand.wait(0.6);
        return true;
    }

    std::optional<Sight> findTool(Wish wish) const {
        // The cats' caps are the same picture as the one on the panel, which is drawn over them.
        const auto found = hand.seeAll(fmt::format("lunchback_panel_item_{}.png", static_cast<int>(wish)));
        if (!found.empty()) return found.back();
        return wish == kJuice ? hand.see("lunchback_glass1.png") : std::nullopt;
    }

    void grant(Wish wish, const Cat& cat) {
        switch (wish) {
            case kFood:
            case kJuice: return bring(wish, cat.mouth());
            case kTowel:
            case kSunCream: return bring(wish, cat.chest());
            case kCap: return bring(wish, cat.crown());
            case kUmbrella: return bring(wish, {cat.crown().x < 600 ? 340 : 820, 570});
            case kSwim: return hand.drag(cat.chest(), {cat.chest().x, 150});
            case kChair: return seat(cat);
        }
    }

    /// Comes up from below, round the other cats, and waves the thing about a little if it is not taken at once.
    void bring(Wish wish, Vec2 target) {
        const auto tool = findTool(wish);
        if (!tool || tool->position.x > kPanelEdge) return;
        const Vec2 finger = target - kGrip;
        hand.press(tool->centre());
        hand.slideTo({tool->centre().x, kLowRoad}, 0.15);
        hand.slideTo({finger.x, kLowRoad}, 0.2);
        hand.slideTo(finger, 0.2);
        for (const Vec2 wave : {Vec2{45, 20}, Vec2{-35, -20}}) hand.slideTo(finger + wave, 0.1);
        hand.lift();
    }

    void seat(const Cat& cat) {
        const Vec2 knees = cat.sight.position + Vec2{0, 120};
        hand.drag(knees, {knees.x - 20, 360});
        hand.wait(0.5);
    }

    std::size_t turn_ = 0;
};

const Plays<LunchPlayer> kLunch{"Lunch_Back_View"};

}  // namespace
}  // namespace autoplay
