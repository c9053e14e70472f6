#include "tools/autoplay/Player.h"
#include "tools/autoplay/Wishes.h"

namespace autoplay {
namespace {

class TripPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        const auto bag = hand.see("trip_bag*Open.png");
        const auto thing = wishedThing(hand.game(), "trip_dialogBox.png");
        if (!bag || !thing) return;
        hand.wait(0.5);
        hand.drag(thing->centre(), bag->centre(), 0.6);
        hand.wait(1);
    }
};

const Plays<TripPlayer> kTrip{"trip"};

}  // namespace
}  // namespace autoplay
