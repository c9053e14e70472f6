/*
 * Runs the game on an offscreen surface in fixed time steps and keeps two records: a journal of
 * what the game did and a script of what was done to it. Commands such as touches are noted in the
 * script first and then passed to the engine, whose time moves in runFrames. The engine and what
 * it leans on live together in Parts, where the order of the members matters. Updating and drawing
 * are separate calls.
 */
#include "tools/harness/HeadlessGame.h"

#include <cmath>
#include <filesystem>
#include <random>
#include <utility>

#include "Classes/app/GameApplication.h"
#include "Classes/app/demoClass.h"
#include "engine/Engine.h"
#include "engine/files/TemporaryFolder.h"
#include "tools/harness/OffscreenSurface.h"

namespace harness {
namespace {

class RecordingHost final : public game::Host {
public:
    explicit RecordingHost(Journal& journal) : journal_(journal) {}

    // Journals the first argument if it is a string, or else an empty text. A call that names a
    // follow-up for its result gets a second entry, and the game is told that each call succeeded.
    bool call(const game::HostCall& call) override {
        const std::string* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
        journal_.record("host", call.method, text ? *text : "");
        if (!call.thenOnResult.empty()) journal_.record("host", call.thenOnResult);
        return true;
    }

private:
    Journal& journal_;
};

// Rounds to the nearest frame, so less than half a frame gives none.
long framesIn(double seconds) {
    return std::lround(seconds / kFrameSeconds);
}

// Three decimals are enough for framesIn to get the same count back, as long as a frame lasts more
// than a millisecond.
std::string waitCommand(long frames) {
    return frames > 0 ? fmt::format("wait {:.3f}\n", frames * kFrameSeconds) : "";
}

// Finger 0 is left out of the command, while finger 1 adds " 1" at the end.
std::string touchCommand(const char* verb, Vec2 point, int finger) {
    return fmt::format("{} {} {}{}", verb, point.x, point.y, finger ? fmt::format(" {}", finger) : "");
}

/// Puts the errors of the log in the journal, from the moment the engine starts until it has gone. What the machine
/// denies the game is no error of the run, but is always said.
class LogInJournal {
public:
    explicit LogInJournal(Journal& journal, const Launch& launch) {
        // Copied, because the sink outlives the constructor's reference to the launch settings.
        const bool printsErrors = launch.printsLog, printsDebug = launch.printsDebugLog;
        engine::setLogSink([&journal, printsErrors, printsDebug](engine::Severity severity, const std::string& line) {
            using enum engine::Severity;
            // With both flags off, a warning is printed but not journalled, and an error is
            // journalled but not printed.
            const bool prints = severity == Warning || (severity == Error ? printsErrors : printsDebug);
            if (prints) fmt::print(stderr, "{}\n", line);
            if (severity == Error) journal.record("error", line);
        });
    }
    // The sink refers to the journal, so it must not stay behind.
    ~LogInJournal() { engine::setLogSink({}); }
    LogInJournal(const LogInJournal&) = delete;
    LogInJournal& operator=(const LogInJournal&) = delete;
};

}  // namespace

std::string builtAssetFolder() {
    return LARKMEADOW_ASSET_FOLDER;
}

// Members are built from top to bottom and destroyed in reverse. The log comes first to catch what
// the engine says from start to end. The engine comes last, so that the host and the data folder
// are there for its whole life.
struct HeadlessGame::Parts {
    Parts(const Launch& launch, engine::AssetFolder assets, Journal& journal)
        : log(journal, launch),
          dataFolder(launch.dataFolder.empty() ? scratch.emplace().path() : launch.dataFolder),
          host(journal),
          engine(platformFor(launch, std::move(assets), journal)) {}

    engine::Platform platformFor(const Launch& launch, engine::AssetFolder assets, Journal& journal) {
        auto output = std::make_unique<RecordingAudio>(journal, launch.speakers ? launch.speakers() : nullptr);
        audio = output.get();
        const auto showMessage = [&journal](const std::string& /*title*/, const std::string& text) {
            journal.record("host", "showMessageBox", text);
        };
        return {std::move(assets), dataFolder, std::mt19937(launch.seed), std::move(output), showMessage};
    }

    LogInJournal log;
    // Must stay above dataFolder, whose initializer fills it when the launch names no folder. It
    // stays empty otherwise.
    std::optional<engine::TemporaryFolder> scratch;
    std::string dataFolder;
    RecordingHost host;
    // Owned by the engine's platform. It must be declared before the engine: platformFor sets it
    // while the engine is being built, and a later initializer would put it back to null.
    RecordingAudio* audio = nullptr;
    engine::Engine engine;
};

HeadlessGame::HeadlessGame(const Launch& launch) {
    engine::AssetFolder assets = engine::AssetFolder::check(
        launch.assetFolder,
        engine::AssetFolder::adviceFor(launch.assetFolder, builtAssetFolder(), "./play --build-only"));
    OffscreenSurface::shared();
    parts_ = std::make_unique<Parts>(launch, std::move(assets), journal_);
    engine::renderer().setSurfaceSize(OffscreenSurface::kSize);
    // Set before run, so that a scene that arrives during run is journalled too. The hook holds
    // this object's address.
    engine::director().setArrivalHook([this](engine::Scene& scene) {
        scene_ = scene.name();
        journal_.record("scene", scene_);
    });
    parts_->engine.run(std::make_unique<game::GameApplication>(parts_->host));
}

// Defined here because Parts is a complete type only in this file.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::runFrames(long count) {
    for (long frame = 0; frame < count; ++frame) {
        // The tick comes before the audio and the update, so what they journal belongs to the new
        // frame.
        journal_.tick();
        parts_->audio->advance(kFrameSeconds);
        // The update happens inside the wrapper, which has to call the function it is given for
        // the game to advance.
        frameWrapper_([this] { parts_->engine.update(kFrameSeconds); });
    }
}

void HeadlessGame::note(const std::string& command) {
    // Successive waits merge into one line before the next command. Frames that tap and drag run
    // are not counted here, since those commands imply them.
    script_ += waitCommand(std::exchange(framesUnnoted_, 0)) + command + '\n';
}

void HeadlessGame::wait(double seconds) {
    framesUnnoted_ += framesIn(seconds);
    runFrames(framesIn(seconds));
}

// Like move, up and cancel, this runs no frame itself; the caller lets time pass with wait.
void HeadlessGame::down(Vec2 point, int finger) {
    note(touchCommand("down", point, finger));
    parts_->engine.input().down(finger, point);
}

void HeadlessGame::move(Vec2 point, int finger) {
    note(touchCommand("move", point, finger));
    parts_->engine.input().move({{finger, point}});
}

void HeadlessGame::up(Vec2 point, int finger) {
    note(touchCommand("up", point, finger));
    parts_->engine.input().up(finger, point);
}

void HeadlessGame::cancel(int finger) {
    note(fmt::format("cancel {}", finger));
    parts_->engine.input().cancel(finger);
}

// Takes two frames, one with the finger down and one after it has lifted.
void HeadlessGame::tap(Vec2 point) {
    note(touchCommand("tap", point, 0));
    parts_->engine.input().down(0, point);
    runFrames(1);
    parts_->engine.input().up(0, point);
    runFrames(1);
}

void HeadlessGame::drag(Vec2 from, Vec2 to, double seconds) {
    note(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
    parts_->engine.input().down(0, from);
    const long frames = framesIn(seconds);
    // Over four frames the finger is at a quarter, half, three quarters and the end. A drag too
    // short for one frame skips the loop, and with it the division by zero, and lifts at the end
    // point.
    for (long frame = 1; frame <= frames; ++frame) {
        parts_->engine.input().move({{0, lerp(from, to, static_cast<float>(frame) / frames)}});
        runFrames(1);
    }
    parts_->engine.input().up(0, to);
    runFrames(1);
}

void HeadlessGame::back() {
    note("back");
    parts_->engine.input().back();
}

void HeadlessGame::pause() {
    note("pause");
    parts_->engine.pause();
}

void HeadlessGame::resume() {
    note("resume");
    parts_->engine.resume();
}

void HeadlessGame::banner(const std::string& text) {
    note("banner " + text);
    game::host_reports::ScaleMyView(text);
}

void HeadlessGame::loseContext() {
    note("lose-context");
    // Backed up while the old surface is still there, since recreate replaces it.
    engine::renderer().backUpTargets();
    OffscreenSurface::shared().recreate();
    parts_->engine.restoreGraphics();
}

// Changes the scene at once instead of leaving it pending, and adds nothing to the script.
void HeadlessGame::open(game::SceneId scene) {
    game::cutTo(scene);
    engine::director().applyPendingChange();
}

void HeadlessGame::forgetHistory() {
    journal_.forgetEvents();
    script_.clear();
}

bool HeadlessGame::isChangingScene() const {
    return engine::director().isChangingScene();
}

std::vector<Sight> HeadlessGame::sights(std::string_view pattern) const {
    return sightsUnder(*engine::director().runningScene(), pattern);
}

std::vector<Sight> HeadlessGame::inView(std::string_view pattern) const {
    auto found = sights(pattern);
    std::erase_if(found, [](const Sight& sight) { return !sight.isInView(); });
    return found;
}

// Of several matches in view, this is the first in the order that sights gives.
std::optional<Sight> HeadlessGame::see(std::string_view pattern) const {
    const auto found = inView(pattern);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void HeadlessGame::draw() {
    parts_->engine.draw();
}

engine::Image HeadlessGame::screenshot() {
    draw();
    return OffscreenSurface::shared().read();
}

bool HeadlessGame::saveScreenshot(const std::string& path) {
    return engine::writeFile(path, screenshot().toPng());
}

std::vector<double> HeadlessGame::timesOf(std::string_view kind, std::string_view subject) const {
    std::vector<double> times;
    for (const Event& event : events()) {
        if (event.kind == kind && event.subject == subject) times.push_back(event.time);
    }
    return times;
}

std::vector<std::string> HeadlessGame::errors() const {
    std::vector<std::string> lines;
    for (const Event& event : events()) {
        if (event.kind == "error") lines.push_back(event.subject);
    }
    return lines;
}

const RecordingAudio& HeadlessGame::audio() const {
    return *parts_->audio;
}

const std::string& HeadlessGame::dataFolder() const {
    return parts_->dataFolder;
}

// The last wait is added to the copy only, so asking for the script changes nothing.
std::string HeadlessGame::script() const {
    return script_ + waitCommand(framesUnnoted_);
}

}  // namespace harness
