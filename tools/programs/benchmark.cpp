// Plays every level and prints what each scene costs. It is a benchmark, not a test: run it on an idle machine.
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <thread>

#include "engine/Services.h"
#include "engine/render/PictureTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine_additions/SkeletonCache.h"
#include "tools/autoplay/Playthrough.h"
#include "tools/harness/CommandLine.h"

using namespace engine;
using namespace harness;
using namespace autoplay;

namespace {

constexpr const char* kUsage = "benchmark [LEVEL...] [--tours N] [--draw-every FRAMES] [--seed N] [--assets DIR]";
// One frame at 60 a second, in whole microseconds. runFrame() uses it to slow down while pictures
// are loading.
constexpr std::chrono::microseconds kFrame{16'667};

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A set of measurements. percentile() sorts them in place, so their order of arrival is lost,
// which mean() does not mind.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    // The divisor is at least 1, so an empty set has a mean of 0.
    double mean() const { return std::accumulate(values_.begin(), values_.end(), 0.0) / std::max(count(), 1); }
    double percentile(int percent) {
        std::ranges::sort(values_);
        // The index is rounded down: of 300 values, 50 picks index 149, while 0 and 100 pick the
        // smallest and the largest.
        return values_.empty() ? 0 : values_[(count() - 1) * percent / 100];
    }

private:
    int count() const { return std::ssize(values_); }

    std::vector<float> values_;
};

struct SceneCosts {
    /// With nothing cached.
    double build = 0;
    /// The longest frame, drawing included, in which the scene built its successor.
    double handOver = 0;
    // These three leave out the frames in which the scene built its successor, as those would
    // distort the averages; they count in handOver alone.
    Samples update;
    // Holds drawn frames only, so with --draw-every it has fewer values than the other two.
    Samples draw;
    // Update, drawing and texture loading together.
    Samples wholeFrame;
};

/// A field of /proc/self/status, in MiB.
double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // Reads word by word up to the field's name with its colon; the number after it is in kB. If
    // the field is not there, the stream has failed by then and the result is 0.
    for (std::string word; status >> word && word != field + ":";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// From now on VmHWM counts from the resident size of the moment, so that each tour's own peak can be told.
void restartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The yardstick: a clear and one blended full-screen quad. It lies off the pixel grid, so no short cut applies to it.
double timeOneQuadFrame() {
    PictureTexture veil("veil", canvasSize(), [](Image& image) {
        image.reset(canvasSize().x, canvasSize().y);
        // An alpha of 128 makes the quad half transparent, so it has to be blended with what lies
        // beneath.
        for (int i = 0; i < std::ssize(image.pixels); ++i)
            image.pixels[i] = {200, 100, static_cast<std::uint8_t>(i), 128};
    });
    Samples samples;
    for (int frame = 0; frame < 300; ++frame) {
        samples.add(millisecondsOf([&] {
            renderer().drawFrame([&] {
                renderer().draw(veil, veil.bounds(), Transform::placing({0.25f, 0.25f}, 0, canvasSize()), {});
            });
            // Waits until GL has finished drawing. Without it the clock would stop once the
            // commands were queued.
            glFinish();
        }));
    }
    // The middle value, so that a few disturbed frames do not shift the yardstick.
    return samples.percentile(50);
}

// Gathers costs by scene name from two sources, playTours() for frames and buildEveryScene() for
// builds, and report() prints both in one table. Each of the first two makes its own HeadlessGame,
// and as only one may exist at a time, they must run one after the other.
class Benchmark {
public:
    Benchmark(Launch launch, int drawEvery) : launch_(std::move(launch)), drawEvery_(drawEvery) {}

    void playTours(const std::vector<LevelEntry>& levels, int tours) {
        HeadlessGame game(launch_);
        oneQuad_.add(timeOneQuadFrame());
        fmt::print("one-quad frame {:.2f} ms; {:.0f} MiB resident at the splash\n", oneQuad_.percentile(50),
                   memory("VmRSS"));
        game.draw();
        Hand hand(game);

        // Taken before restartPeak() wipes the process's own record, so that the peak so far
        // includes the launch.
        double peak = memory("VmHWM");
        for (int tour = 1; tour <= tours; ++tour) {
            restartPeak();
            // Only the first tour keeps times. Later ones run the same frames to show how memory
            // develops.
            game.wrapFrames([&](const auto& update) { runFrame(game, update, tour == 1); });
            for (const LevelEntry& level : levels) {
                enterLevel(hand, level);
                finishLevel(hand);
                // Events and script would otherwise pile up and be counted as the game's memory.
                game.forgetHistory();
                // The machine's pace drifts during a run, so the yardstick is timed again after every level.
                if (tour == 1) oneQuad_.add(timeOneQuadFrame());
            }
            peak = std::max(peak, memory("VmHWM"));
            fmt::print("tour {}: {:.1f} MiB resident, {:.1f} at the tour's peak, {:.1f} at the peak so far\n", tour,
                       memory("VmRSS"), memory("VmHWM"), peak);
        }
    }

    void buildEveryScene() {
        // Vote is taken to be the last id; a scene placed after it in the enum would not be built
        // here.
        for (int id = 0; id <= static_cast<int>(game::SceneId::Vote); ++id) {
            HeadlessGame game(launch_);
            // Emptied after the launch and just before the clock starts, so that nothing the
            // launch has loaded makes the build look cheaper.
            textures().clear();
            skeleton_cache::releaseAll();
            const double build = millisecondsOf([&] { game.open(static_cast<game::SceneId>(id)); });
            // Ids whose scenes share a class name share a row, which keeps the slowest build.
            costs_[game.scene()].build = std::max(build, costs_[game.scene()].build);
        }
    }

    void report() {
        const double oneQuad = oneQuad_.percentile(50);
        fmt::print("\none-quad frame over the first tour: {:.2f} ms in the middle, {:.2f} to {:.2f}\n", oneQuad,
                   oneQuad_.percentile(0), oneQuad_.percentile(100));
        fmt::print("\n{:<27}{:>10}{:>13}{:>11}{:>10}{:>12}{:>15}{:>11}\n", "milliseconds", "build", "mean update",
                   "mean draw", "99% draw", "in quads", "longest frame", "hand-over");
        for (auto& [scene, cost] : costs_) {
            // Dividing by the yardstick makes machines comparable: a 99% draw of 6 ms where one
            // quad takes 2 ms is 3.0 quads.
            fmt::print("{:<27}{:>10.1f}{:>13.3f}{:>11.2f}{:>10.2f}{:>12.1f}{:>15.1f}{:>11.1f}\n", scene, cost.build,
                       cost.update.mean(), cost.draw.mean(), cost.draw.percentile(99),
                       cost.draw.percentile(99) / oneQuad, cost.wholeFrame.percentile(100), cost.handOver);
        }
    }

private:
    // Runs in place of each frame's plain update: updates, draws if it is the frame's turn, tends
    // the textures, and files the times under the scene that was there at the start.
    void runFrame(HeadlessGame& game, const std::function<void()>& update, bool keepTimes) {
        // During a transition the running scene is not the one that last arrived, so the names
        // differ.
        const bool inTransition = director().runningScene()->name() != game.scene();
        // A copy, because the update may change the game's scene name.
        const std::string scene = inTransition ? "" : game.scene();
        const auto start = std::chrono::steady_clock::now();
        const double updating = millisecondsOf(update);
        // The scene was settled before the update and is being left after it, so its successor was
        // built in between. The second test catches a change that was over within one update.
        const bool builds = !scene.empty() && (game.isChangingScene() || game.scene() != scene);
        // Frames that build are drawn without being counted. Among the others, a drawEvery_ of 3
        // draws the third, sixth and ninth.
        const bool drawn = builds || ++frames_ % drawEvery_ == 0;
        const double drawing = millisecondsOf([&] {
            if (drawn) game.draw();
            glFinish();
        });
        const double loading = millisecondsOf([] { textures().tend(); });
        // Pictures are decoded in the background, at the pace of the game's frames, not the benchmark's.
        if (textures().isLoadingAhead()) std::this_thread::sleep_until(start + kFrame);
        // Returns only after the work is done, so that untimed tours put the same load on the
        // game.
        if (!keepTimes) return;
        SceneCosts& cost = costs_[scene.empty() ? "(transitions)" : scene];
        if (builds) {
            cost.handOver = std::max(cost.handOver, updating + drawing + loading);
            return;
        }
        cost.update.add(updating);
        cost.wholeFrame.add(updating + drawing + loading);
        if (drawn) cost.draw.add(drawing);
    }

    Launch launch_;
    int drawEvery_;
    long frames_ = 0;
    Samples oneQuad_;
    std::map<std::string, SceneCosts> costs_;
};

int measure(const CommandLine& line) {
    std::vector<LevelEntry> levels;
    for (const std::string& name : line.words) {
        if (!findLevel(name)) throw BadUsage{};
        levels.push_back(*findLevel(name));
    }
    if (levels.empty()) levels.assign(allLevels().begin(), allLevels().end());

    // At least 1, since runFrame() takes a remainder by this number and 0 would be undefined.
    Benchmark benchmark(line.launch(), std::max<int>(1, line.number("--draw-every", 1)));
    benchmark.playTours(levels, line.number("--tours", 1));
    benchmark.buildEveryScene();
    benchmark.report();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv, kUsage, measure);
}
