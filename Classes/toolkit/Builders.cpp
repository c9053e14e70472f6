/*
 * Wraps the building of common screen pieces in single calls and keeps integer counters in the
 * settings. Each builder attaches its piece to the given parent and returns a plain pointer for
 * further setup, so callers do not own the result. The counters are read and written by key, with
 * GetValueForKey as the shared way to read.
 */
#include "Classes/toolkit/Builders.h"

#include "engine/Services.h"
#include "engine/files/Settings.h"

namespace game {

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    return addSprite(parent, file, position, z);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return addSprite(parent, file, {x, y}, z);
}

Sprite* createSprite(Node* parent, TexturePtr texture, Vec2 position, int z) {
    Sprite* sprite = parent->add(std::make_shared<Sprite>(std::move(texture)), z);
    sprite->setPosition(position);
    return sprite;
}

Sprite* createBackground(Node* parent, const std::string& file, const std::string& wideFile) {
    // The wide picture needs both the tall screen and a file name; an empty name falls back to the
    // normal picture.
    return addSprite(parent, isIphone5 && !wideFile.empty() ? wideFile : file, kScreenCentre);
}

MenuItem* createButton(Node* parent, const std::string& file, Vec2 position, MenuItem::Callback callback) {
    return parent->add(Menu::create())->addItem(file, position, std::move(callback));
}

Label* createLabel(Node* parent, const std::string& text, const std::string& font, float size, Vec2 position,
                   Colour colour, int tag) {
    Label* label = parent->add(Label::create(text, font, size));
    // The position marks a point halfway across the text and 70 percent of the way up its box, not
    // its centre.
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    label->setColour(colour);
    label->setTag(tag);
    return label;
}

Particles* AddParticle(Node* parent, const std::string& file, Vec2 position, bool stopped, bool autoRemove) {
    Particles* particles = addParticles(parent, file, position);
    if (autoRemove) particles->removeWhenFinished();
    if (stopped) particles->stop();
    return particles;
}

void IncrementItem(const std::string& key) {
    settings().setInt(key, GetValueForKey(key) + 1);
}

void DecrementItem(const std::string& key) {
    // There is no floor: a counter at 0 goes to -1.
    settings().setInt(key, GetValueForKey(key) - 1);
}

int GetValueForKey(const std::string& key) {
    return settings().getInt(key);
}

}  // namespace game
