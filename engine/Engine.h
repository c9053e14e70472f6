#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/base/Notifications.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

/// What a host hands the engine. With the frame times and the inputs, it decides a run completely.
struct Platform {
    /// Checked by the host before it makes anything else, so that a wrong folder is turned away at once.
    AssetFolder assetFolder;
    std::string dataFolder;
    std::function<std::uint32_t()> random;
    std::unique_ptr<AudioOutput> audioOutput;
    std::function<void(const std::string& title, const std::string& text)> messageBox;
};

/// Owns the services and the application. A host makes one, keeps a GL context current, and drives it.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool run(std::unique_ptr<Application> application);
    void update(double seconds);
    void draw();
    /// Gets pictures ready for later frames. For the moment after a frame has been drawn.
    void loadAhead() { textures_.tend(); }
    void pause();
    void resume();
    /// The GL context is a new one: everything that lived in the old one is made again.
    void restoreGraphics();

    Input& input() { return input_; }

private:
    friend struct ServiceAccess;

    Platform platform_;
    Files files_;
    Settings settings_;
    Notifications notifications_;
    Audio audio_;
    Renderer renderer_;
    TextureCache textures_;
    FontCache fonts_;
    ParticleCache particleEffects_;
    Director director_;
    Input input_{director_};
    std::unique_ptr<Application> application_;
};

}  // namespace engine
