/*
 * Opens the door, then brings the cat whatever its thought bubble pictures, one thing a turn.
 */
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Wishes.h"

namespace autoplay {
namespace {

class LostAndFoundPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (const auto door = hand.see("hidden_door_closed.png")) {
            hand.wait(2.5);
            return hand.tap(door->centre());
        }

        const bool isThinking = hand.waitUntil([this] { return wish().has_value(); }, 5);
        const auto cat = hand.see("Cat_Character_*");
        if (!cat) return;
        // No wish within five seconds, so the cat is tapped and the next turn looks again.
        if (!isThinking) return hand.tap(cat->centre());

        hand.wait(0.8);
        // Asks again, because the bubble may have changed or gone during the wait.
        if (const auto thing = wish()) hand.drag(thing->centre(), cat->centre(), 0.6);
        hand.wait(0.6);
    }

private:
    std::optional<Sight> wish() const { return wishedThing(hand.game(), "hidden_dialogBox.png"); }
};

const Plays<LostAndFoundPlayer> kLostAndFound{"HiddenObject"};

}  // namespace
}  // namespace autoplay
