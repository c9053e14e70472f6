#pragma once

#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"

// Putting things on stage. Each `add` makes a node, adds it to `parent` and returns it.
namespace game {

/// Far off the canvas, where things wait instead of being removed.
inline constexpr Vec2 kParked{15151515, 515151};
inline constexpr const char* kDimmerPicture = "VoteView_BlackBGipad _1.png";
inline constexpr const char* kTextFont = "bradybun.ttf";
inline constexpr Colour kTextBlue{0, 143, 191};

Sprite* addSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
/// An invisible sprite: a probe or target that counts by its box, or a picture for later.
Sprite* addHiddenSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
/// At scale 0, to grow later.
Sprite* addShrunkSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
/// At opacity 0, to fade in later.
Sprite* addClearSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
/// The veil between a pop-up and the scene behind it.
Sprite* addDimmer(Node* parent, Vec2 stretch = {1.18f, 1}, int z = 0);
Particles* addParticles(Node* parent, const std::string& file, Vec2 position, int z = 0);
/// From "`name`.json" and "`name`.atlas", through the cache.
Skeleton* addSkeleton(Node* parent, const std::string& name, Vec2 position, int z = 0);
/// In the game's lettering.
Label* addText(Node* parent, const std::string& text, float size, Vec2 position, Colour colour = kTextBlue, int z = 0);

/// For a scene to keep: pictures that it will need all at once, which are then loaded in the quiet frames before.
std::vector<TexturePtr> picturesForLater(std::initializer_list<const char*> files);

inline void park(Node* node) {
    node->setPosition(kParked);
}

/// A node with a running action is busy: a cool-down is a delay run on it.
inline bool isBusy(const Node* node) {
    return node->actionCount() > 0;
}

/// Stops whatever the node is doing first.
void runInstead(Node* node, ActionPtr action, int tag = kNoTag);

/// A file name with `number` in place of its "%d".
std::string numbered(std::string pattern, int number);
/// The names from `first` to `last`, upwards or downwards.
std::vector<std::string> numbered(const std::string& pattern, int first, int last);

}  // namespace game
