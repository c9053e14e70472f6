/*
 * Hides a scene change behind one picture, which shrinks from 17 times its size to its own size in
 * the first half of the duration, then grows back in the second. The scenes swap in between, when
 * the picture is smallest.
 */
#include "engine_additions/RoundFadeTransition.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr int kPictureTag = static_cast<int>(0xFADEFADE);
constexpr float kWideOpen = 17;

}  // namespace

ScenePtr RoundFadeTransition::create(float duration, ScenePtr incoming, Colour /*colour*/) {
    return incoming ? std::make_shared<RoundFadeTransition>(duration, std::move(incoming)) : nullptr;
}

void RoundFadeTransition::onEnter() {
    incoming().setVisible(false);
    Sprite* picture = add(Sprite::create("RoundFadeTransition.png"), 2);
    picture->setTag(kPictureTag);
    picture->setPosition(canvasSize() / 2);
    picture->setScale(kWideOpen);
    picture->run(sequence(scaleTo(duration() / 2, 1), call([this] { swapScenes(); }),
                          scaleTo(duration() / 2, kWideOpen), call([this] { finish(); })));
}

void RoundFadeTransition::onExit() {
    // Finds the picture by the tag given in `onEnter`, which must therefore have run first.
    childWithTag(kPictureTag)->removeFromParent();
}

}  // namespace engine
