/*
 * Reads the command line, checks the asset folder, then opens a window and drives the engine until
 * the director has ended. A frame takes the waiting SDL events, passes on pointer moves, updates
 * the game, draws it and loads ahead; while the window is minimised, only the events are taken. A
 * std::runtime_error, such as for a bad argument or a missing display, ends as a line on stderr
 * and exit code 1.
 */
#include <chrono>
#include <random>
#include <thread>

#include "Classes/app/GameApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/Pointers.h"
#include "desktop/UserFolders.h"
#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/audio/mixer/MixerOutput.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* kHelp = R"(usage: larkmeadow [--fullscreen] [--assets DIR] [--data DIR]

  --fullscreen  fill the screen
  --assets DIR  the built asset folder (default: "assets" beside the program)
  --data DIR    where settings and captures are kept (default: ~/.local/share/larkmeadow)

Play with the mouse or a touch screen. Esc goes back, and closes the game from the splash or the title.
)";

/// Where ./play builds the assets: beside the program.
fs::path builtAssetFolder() {
    // With an error code to fill, a failed read gives an empty path instead of throwing. The
    // result is then plain "assets", looked for in the working directory.
    std::error_code unknown;
    return fs::read_symlink("/proc/self/exe", unknown).parent_path() / "assets";
}

struct Options {
    bool help = false;
    bool fullScreen = false;
    fs::path assetFolder = builtAssetFolder();
    fs::path dataFolder = userDataFolder();
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help") {
            options.help = true;
        } else if (word == "--fullscreen") {
            options.fullScreen = true;
        } else if (word == "--assets" && i + 1 < argc) {
            options.assetFolder = argv[++i];  // the check of the folder refuses an empty name in its own words
        } else if (word == "--data" && i + 1 < argc && *argv[i + 1]) {
            options.dataFolder = argv[++i];
        } else {
            // An option that lacks its value lands here too: with `--assets` as the last word, `i
            // + 1 < argc` fails and no other branch takes it.
            throw std::runtime_error(fmt::format("Cannot make sense of \"{}\": see larkmeadow --help.", word));
        }
    }
    return options;
}

// The order of the members matters. The window comes first, so that its GL context exists before
// the engine is made and outlasts it, and the pointers come after the engine whose input they are
// given.
class DesktopGame {
public:
    DesktopGame(const Options& options, engine::AssetFolder assets)
        : window_(options.fullScreen),
          engine_({std::move(assets), options.dataFolder, std::mt19937(std::random_device()()),
                   engine::openMixerOutput(),
                   [this](const std::string& title, const std::string& text) { window_.showMessage(title, text); }}) {}

    void run() {
        engine_.run(std::make_unique<game::GameApplication>(host_));
        // The clock starts after the launch, so the time spent setting up is not counted in the
        // first frame.
        for (auto last = Clock::now(); !engine::director().hasEnded();) {
            const auto now = Clock::now();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (!minimised_) runFrame(Seconds(now - last).count());
            // Moves on even while minimised, so that the first frame afterwards is not handed the
            // whole absence.
            last = now;
            // The swap may or may not wait for the screen. This stops a little short of it, so as never to miss it.
            std::this_thread::sleep_until(now + Seconds(engine::director().frameInterval() * 0.95));
        }
    }

private:
    void runFrame(double seconds) {
        pointers_.deliverMoves();
        engine_.update(seconds);
        // Asked anew for every frame, so a resized window gets its new letterbox without a resize
        // event being handled.
        const engine::Vec2 pixels = window_.sizeInPixels();
        if (window_.canDrawOn(pixels)) {
            engine::renderer().setSurface(pixels, letterbox(engine::canvasSize(), pixels));
            engine_.draw();
            window_.present();
        }
        // Comes after the swap, so that this work does not hold back the picture just drawn.
        engine_.loadAhead();
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            engine::director().end();
        } else if (event.type == SDL_KEYDOWN) {
            // A held key sends further key-downs marked as repeats. Skipping them makes one press
            // one step back.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) engine_.input().back();
        } else if (event.type == SDL_WINDOWEVENT) {
            setMinimised(SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED);
        } else {
            pointers_.handle(event, window_, host_.allowsSeveralFingers());
        }
    }

    void setMinimised(bool minimised) {
        // Any window event leads here, changed or not. This check keeps pause and resume strictly
        // taking turns.
        if (minimised == minimised_) return;
        minimised_ = minimised;
        pointers_.cancelAll();
        minimised ? engine_.pause() : engine_.resume();
    }

    Window window_;
    DesktopHost host_;
    engine::Engine engine_;
    Pointers pointers_{engine_.input()};
    bool minimised_ = false;
};

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    try {
        const desktop::Options options = desktop::parseOptions(argc, argv);
        if (options.help) {
            fmt::print("{}", desktop::kHelp);
            return 0;
        }
        // A folder that is no built asset folder is turned away before a window opens.
        engine::CheckedAssetFolder assets = engine::AssetFolder::examine(
            options.assetFolder,
            engine::AssetFolder::adviceFor(options.assetFolder, desktop::builtAssetFolder(), "./play"));
        if (!assets.folder) {
            fmt::print(stderr, "{}\n", assets.refusal);
            return 1;
        }
        // The game is a temporary, so its window is closed before the return. After a throw it is
        // also gone before the message is printed.
        desktop::DesktopGame(options, std::move(*assets.folder)).run();
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
