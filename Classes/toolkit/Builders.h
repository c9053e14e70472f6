#pragma once

#include "Classes/toolkit/Staging.h"
#include "engine/widgets/Menu.h"

// Ready-made pieces for quick screens, and counters that last between runs.
namespace game {

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z = 0);
Sprite* createSprite(Node* parent, TexturePtr texture, Vec2 position, int z = 0);
/// Centred on the screen; the wide picture if there is one.
Sprite* createBackground(Node* parent, const std::string& file, const std::string& wideFile);
/// In a menu of its own.
MenuItem* createButton(Node* parent, const std::string& file, Vec2 position, MenuItem::Callback callback);
Label* createLabel(Node* parent, const std::string& text, const std::string& font, float size, Vec2 position,
                   Colour colour, int tag);
Particles* AddParticle(Node* parent, const std::string& file, Vec2 position, bool stopped, bool autoRemove);

void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

}  // namespace game
