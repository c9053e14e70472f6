/*
 * Holds the parts of a cat in one container, so that they can breathe and be removed together.
 * Touches are stored as they come, and the eyes are then placed from the last one.
 */
#include "Classes/toolkit/SpriteCat.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"

namespace game {

SpriteCat::SpriteCat() : container_(add(Layer::create(), 1)) {
    setKeypadEnabled(true);
    setTouchEnabled(true);
}

void SpriteCat::removeParts() {
    while (!container_->children().empty()) container_->children().back()->removeFromParent();
    // Clears the eye pointers along with the parts, since isBuilt relies on them and they would
    // otherwise point at removed sprites.
    left_ = right_ = {};
}

void SpriteCat::lookAtTouch(float share, float lift) {
    // Touches can arrive while no cat is assembled.
    if (!isBuilt()) return;
    // With share 0.1, a home of {100, 200} and a touch at {300, 400}, the ball goes to {120, 220},
    // plus the lift.
    for (const Eye& eye : {left_, right_}) eye.ball->setPosition(lerp(eye.home, touch_, share) + Vec2{0, lift});
}

void SpriteCat::flutterLids(const std::string& prefix, std::initializer_list<int> pictures) {
    const auto flutter = [&](Sprite* lid, char side) {
        std::vector<std::string> files;
        for (int picture : pictures) files.push_back(fmt::format("{}eye_ani_{}_{}.png", prefix, side, picture));
        lid->run(frames(files, 0.1f));
    };
    flutter(left_.lid, 'L');
    flutter(right_.lid, 'R');
}

void SpriteCat::breathe() {
    // One breath of four seconds, not a loop; the two moves cancel out.
    runInstead(container_,
               sequence(spawn(moveBy(2, {0, 3}), scaleTo(2, {1, 1.01f})), spawn(moveBy(2, {0, -3}), scaleTo(2, 1))));
}

void SpriteCat::touchBegan(Vec2 point) {
    touch_ = point;
}

void SpriteCat::touchMoved(Vec2 point) {
    touch_ = point;
    followFinger();
}

void SpriteCat::touchEnded(Vec2 point) {
    touch_ = point;
    // A share of 0 puts both eyeballs back at their homes, wherever the finger was lifted.
    lookAtTouch(0);
}

}  // namespace game
