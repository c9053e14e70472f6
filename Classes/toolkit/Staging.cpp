/*
 * Makes nodes, places them and hands them to a parent in one call, so that scenes deal in plain
 * pointers. Sprites, particles, skeletons and labels all end in the same template, addAt; the
 * sprite variants go through addSprite and then change one property. The other helpers replace a
 * node's action, fetch textures early and write numbered file names.
 */
#include "Classes/toolkit/Staging.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "engine_additions/CachedSkeleton.h"

namespace game {
namespace {

// The shared pointer is moved into `parent`, so the plain pointer that comes back owns nothing.
template <class Kind>
Kind* addAt(Node* parent, std::shared_ptr<Kind> node, Vec2 position, int z) {
    node->setPosition(position);
    return parent->add(std::move(node), z);
}

}  // namespace

Sprite* addSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    return addAt(parent, Sprite::create(file), position, z);
}

Sprite* addHiddenSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, file, position, z);
    sprite->setVisible(false);
    return sprite;
}

Sprite* addShrunkSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, file, position, z);
    sprite->setScale(0);
    return sprite;
}

Sprite* addClearSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, file, position, z);
    sprite->setOpacity(0);
    return sprite;
}

Sprite* addDimmer(Node* parent, Vec2 stretch, int z) {
    Sprite* dimmer = addSprite(parent, kDimmerPicture, kScreenCentre, z);
    dimmer->setScale(stretch);
    return dimmer;
}

Particles* addParticles(Node* parent, const std::string& file, Vec2 position, int z) {
    return addAt(parent, Particles::create(file), position, z);
}

Skeleton* addSkeleton(Node* parent, const std::string& name, Vec2 position, int z) {
    return addAt(parent, CachedSkeleton::create(name + ".json", name + ".atlas"), position, z);
}

Label* addText(Node* parent, const std::string& text, float size, Vec2 position, Colour colour, int z) {
    Label* label = addAt(parent, Label::create(text, kTextFont, size), position, z);
    label->setColour(colour);
    return label;
}

void runInstead(Node* node, ActionPtr action, int tag) {
    // Stopping has to come first: after `run` it would stop the new action as well.
    node->stopActions();
    node->run(std::move(action), tag);
}

std::vector<TexturePtr> picturesForLater(std::initializer_list<const char*> files) {
    std::vector<TexturePtr> pictures;
    for (const char* file : files) pictures.push_back(textures().get(file));
    return pictures;
}

std::string numbered(std::string pattern, int number) {
    // Only the first "%d" is replaced: "trip_bag%d.png" with 3 becomes "trip_bag3.png". A pattern
    // without one comes back unchanged, and no other percent sign needs escaping.
    if (const auto at = pattern.find("%d"); at != std::string::npos) pattern.replace(at, 2, std::to_string(number));
    return pattern;
}

std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
    const int step = first <= last ? 1 : -1;
    std::vector<std::string> names;
    // Ends one step beyond `last`, so both ends are included: 3 to 1 steps by -1 and gives 3, 2,
    // 1. Equal ends give one name.
    for (int number = first; number != last + step; number += step) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace game
