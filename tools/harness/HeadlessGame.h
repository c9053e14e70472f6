#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "Classes/app/Routes.h"
#include "engine/render/Image.h"
#include "tools/harness/RecordingAudio.h"
#include "tools/harness/Sight.h"

namespace harness {

using engine::Rect;
using engine::Vec2;

/// The assets that were built with this program.
std::string builtAssetFolder();

struct Launch {
    std::uint32_t seed = 1;
    std::string assetFolder = builtAssetFolder();
    /// Empty for a new temporary folder.
    std::string dataFolder{};
    /// Errors on standard error too; warnings always go there.
    bool printsLog = false;
    /// The log's debug lines on standard error too.
    bool printsDebugLog = false;
    /// Where the sound goes too, if anywhere, as it would in a window. The journal still keeps time.
    std::function<std::unique_ptr<engine::AudioOutput>()> speakers{};
};

/// The real game with its real assets, and no window. Time moves only when told to, in frames of 1/60 s, and nothing
/// is drawn unless asked for. Everything done to it is also written down as a replay script. One exists at a time.
class HeadlessGame {
public:
    /// Throws engine::UnusableAssetFolder for a folder that is no built asset folder, and std::runtime_error if there
    /// is no GL. The asset folder's faults are the first errors in the journal.
    explicit HeadlessGame(const Launch& launch = {});
    ~HeadlessGame();

    // What a finger and a host can do. Points are canvas units.

    void wait(double seconds);
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(Vec2 point, int finger = 0);
    void cancel(int finger = 0);
    /// Down, a frame, up, a frame.
    void tap(Vec2 point);
    /// Down, one move a frame, up, a frame.
    void drag(Vec2 from, Vec2 to, double seconds);
    void back();
    void pause();
    void resume();
    void banner(const std::string& text);
    void loseContext();

    /// For tests: cuts straight to a scene, past the menus. No script can do this.
    void open(game::SceneId scene);

    /// For measuring, or pacing: `wrapper` is handed each frame's update, and must call it.
    using FrameWrapper = std::function<void(const std::function<void()>& update)>;
    void wrapFrames(FrameWrapper wrapper) { frameWrapper_ = std::move(wrapper); }
    /// For long runs: drops the events and the script so far.
    void forgetHistory();

    // What can be seen and heard.

    double now() const { return journal_.now(); }
    /// The class name of the last scene to arrive; it changes when a transition ends.
    const std::string& scene() const { return scene_; }
    bool isChangingScene() const;
    /// In drawing order, hidden ones too. A `*` in the pattern stands for any text.
    std::vector<Sight> sights(std::string_view pattern = "*") const;
    /// Only what a child could see.
    std::vector<Sight> inView(std::string_view pattern) const;
    /// The first of those.
    std::optional<Sight> see(std::string_view pattern) const;
    void draw();
    engine::Image screenshot();
    bool saveScreenshot(const std::string& path);

    const std::vector<Event>& events() const { return journal_.events(); }
    /// When each event of that kind and subject happened.
    std::vector<double> timesOf(std::string_view kind, std::string_view subject) const;
    int timesHeard(std::string_view file) const { return std::ssize(timesOf("sound", file)); }
    int timesStopped(std::string_view file) const { return std::ssize(timesOf("stop", file)); }
    int timesCalled(std::string_view hostMethod) const { return std::ssize(timesOf("host", hostMethod)); }
    std::vector<std::string> errors() const;
    const RecordingAudio& audio() const;
    const std::string& dataFolder() const;
    std::string script() const;

private:
    struct Parts;

    void runFrames(long count);
    void note(const std::string& command);

    Journal journal_;
    FrameWrapper frameWrapper_ = [](const auto& update) { update(); };
    std::string scene_;
    std::string script_;
    long framesUnnoted_ = 0;
    std::unique_ptr<Parts> parts_;
};

}  // namespace harness
