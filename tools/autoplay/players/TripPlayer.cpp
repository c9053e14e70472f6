#include <algorithm>
#include <map>
#include <vector>

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Wishes.h"

namespace autoplay {
namespace {

using engine::Vec2;

/// Some things are drawn off the middle of their pictures, to stay in view beside the cat or at the canvas's edge.
/// This is the solid point nearest the middle of a picture's solid part (a ring has a hole there), as a share of its
/// width and height from the top left.
Vec2 inkCentreIn(const std::string& picture) {
    static std::map<std::string, Vec2> known;
    if (const auto found = known.find(picture); found != known.end()) return found->second;
    std::vector<Vec2> solid;
    if (const auto image = engine::files().load(picture, engine::Image::fromPng)) {
        for (int row = 0; row < image->height; ++row) {
            for (int column = 0; column < image->width; ++column) {
                if (image->at(column, row).alpha < 255) continue;
                solid.push_back(Vec2{(column + 0.5f) / image->width, (row + 0.5f) / image->height});
            }
        }
    }
    if (solid.empty()) return known[picture] = {0.5f, 0.5f};
    Vec2 middle{0, 0};
    for (Vec2 point : solid) middle += point * (1.0f / solid.size());
    return known[picture] =
               *std::ranges::min_element(solid, {}, [middle](Vec2 point) { return engine::distance(point, middle); });
}

/// The middle of what is drawn of the thing.
Vec2 aimAt(const harness::Sight& thing) {
    const Vec2 share = inkCentreIn(thing.name);
    const Vec2 span = thing.box.max - thing.box.min;
    return {thing.box.min.x + share.x * span.x, thing.box.max.y - share.y * span.y};
}

class TripPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        const auto bag = hand.see("trip_bag*Open.png");
        const auto thing = wishedThing(hand.game(), "trip_dialogBox.png");
        if (!bag || !thing) return;
        hand.wait(0.5);
        hand.drag(aimAt(*thing), bag->centre(), 0.6);
        hand.wait(1);
    }
};

const Plays<TripPlayer> kTrip{"trip"};

}  // namespace
}  // namespace autoplay
