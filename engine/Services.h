#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

// The services of the one Engine that exists, for code that runs inside it.
namespace engine {

class Audio;
class Director;
class Files;
class FontCache;
class Notifications;
class ParticleCache;
class Renderer;
class Settings;
class TextureCache;

Audio& audio();
Director& director();
Files& files();
FontCache& fonts();
Notifications& notifications();
ParticleCache& particleEffects();
Renderer& renderer();
Settings& settings();
TextureCache& textures();

Vec2 canvasSize();
/// The next number from the game's random source.
std::uint32_t randomBits();
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
