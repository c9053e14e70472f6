#include "engine/Engine.h"

#include <malloc.h>

#include <algorithm>

namespace engine {
namespace {

// A stall longer than this slows the game down instead of making it jump.
constexpr double kLongestFrame = 0.1;

Engine* current = nullptr;

}  // namespace

Engine::Engine(Platform platform)
    : platform_(std::move(platform)),
      files_(platform_.assetFolder, platform_.dataFolder),
      settings_(files_),
      audio_(files_, *platform_.audioOutput) {
    current = this;
#ifdef __GLIBC__
    // Left alone, the allocator learns to keep picture-sized blocks, and the process grows with every scene.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

Engine::~Engine() {
    director_.clear();
    application_.reset();
    current = nullptr;
}

bool Engine::run(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    const bool launched = application_->launch();
    director_.applyPendingChange();
    return launched;
}

void Engine::update(double seconds) {
    director_.update(std::clamp(seconds, 0.0, kLongestFrame));
}

void Engine::draw() {
    textures_.developAhead();
    renderer_.drawFrame([this] { director_.draw(renderer_); });
}

void Engine::pause() {
    if (application_) application_->toBackground();
    // A context is only ever lost in the background, so this is the last chance to read what was painted.
    renderer_.backUpTargets();
}

void Engine::resume() {
    if (application_) application_->toForeground();
}

void Engine::restoreGraphics() {
    renderer_.forgetContext();
    notifications_.post("event_come_to_foreground");
}

struct ServiceAccess {
    static Platform& platform() { return current->platform_; }
    static Audio& audio() { return current->audio_; }
    static Director& director() { return current->director_; }
    static Files& files() { return current->files_; }
    static FontCache& fonts() { return current->fonts_; }
    static Notifications& notifications() { return current->notifications_; }
    static ParticleCache& particleEffects() { return current->particleEffects_; }
    static Renderer& renderer() { return current->renderer_; }
    static Settings& settings() { return current->settings_; }
    static TextureCache& textures() { return current->textures_; }
};

// clang-format off
Audio& audio() { return ServiceAccess::audio(); }
Director& director() { return ServiceAccess::director(); }
Files& files() { return ServiceAccess::files(); }
FontCache& fonts() { return ServiceAccess::fonts(); }
Notifications& notifications() { return ServiceAccess::notifications(); }
ParticleCache& particleEffects() { return ServiceAccess::particleEffects(); }
Renderer& renderer() { return ServiceAccess::renderer(); }
Settings& settings() { return ServiceAccess::settings(); }
TextureCache& textures() { return ServiceAccess::textures(); }
// clang-format on

Vec2 canvasSize() {
    return renderer().canvasSize();
}

std::uint32_t randomBits() {
    return ServiceAccess::platform().random();
}

void showMessageBox(const std::string& title, const std::string& text) {
    if (const auto& show = ServiceAccess::platform().messageBox) show(title, text);
}

}  // namespace engine
