/*
 * Lays three tagged pictures over a parent and later finds them again by those tags, so no
 * pointers need to be kept.
 */
#include "Classes/toolkit/LoadingScreen.h"

#include <limits>

#include "engine/actions/Actions.h"

namespace game {
namespace {

// The values run from 7777 to 7779. The parent's other children must not use them, or removal
// could take the wrong node.
enum Tag { kBackdropTag = 7777, kSpinnerTag, kTitleTag };

Sprite* addOnTop(Node* parent, const std::string& file, Vec2 position, Tag tag) {
    Sprite* sprite = addSprite(parent, file, position, std::numeric_limits<int>::max());
    sprite->setTag(tag);
    return sprite;
}

}  // namespace

void AddLoadingScreen(Node* parent) {
    addOnTop(parent, "Loading_Bgipad.png", kScreenCentre, kBackdropTag);
    // 20 degrees every 0.1 seconds makes a full turn in 1.8 seconds.
    addOnTop(parent, "Loading_Loading.png", {512, 200}, kSpinnerTag)->run(forever(rotateBy(0.1f, 20)));
    // The name is the same in every language, so one picture serves them all.
    addOnTop(parent, "Loading_Title.png", {512, 550}, kTitleTag);
}

void RemoveLoadingScreen(Node* parent) {
    for (const Tag tag : {kBackdropTag, kSpinnerTag, kTitleTag}) {
        if (Node* part = parent->childWithTag(tag)) part->removeFromParent();
    }
}

}  // namespace game
