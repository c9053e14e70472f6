/*
 * Alternates purposeful play with random abuse, and collects what goes wrong. Each round backs out
 * to the menus, enters the next level, lets the players work for a while and then sets two monkeys
 * loose. Meanwhile a hook around each frame adds up time by scene and checks for loops that
 * survive a change of scene. One generator feeds the round lengths, the monkeys' seeds and the
 * hook, so the order of draws from it shapes the run.
 */
#include "tools/autoplay/Soak.h"

#include <fmt/core.h>

#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Playthrough.h"

namespace autoplay {
namespace {

class Soak {
public:
    // The seed also picks the first level: 13 gives 13 % 10 = 3, which is the repair level, and
    // later rounds carry on from there.
    Soak(HeadlessGame& game, std::uint32_t seed) : game_(game), random_(seed), nextLevel_(seed) {}

    SoakReport run(double seconds) {
        game_.wrapFrames([this](const auto& update) { watchFrame(update); });
        Monkey(game_, random_(), Monkey::Exits::Used).play(20);
        while (game_.now() < seconds) playRound();
        // The first hook holds a pointer to this object, which is gone once soak returns, so a
        // plain pass-through takes its place.
        game_.wrapFrames([](const auto& update) { update(); });
        for (const std::string& error : game_.errors()) report_.complaints.push_back(error);
        return report_;
    }

private:
    void playRound() {
        returnToTheMenus();
        const LevelEntry& level = allLevels()[nextLevel_++ % allLevels().size()];
        enterLevel(hand_, level);
        const double handOver = game_.now() + random_() % 100;
        playUntil(hand_, [&] { return game_.now() >= handOver || isInTheMenus(); });
        Monkey(game_, random_(), Monkey::Exits::LeftAlone).play(random_() % 60);
        Monkey(game_, random_(), Monkey::Exits::Used).play(random_() % 40);
    }

    bool isInTheMenus() const {
        return game_.scene() == "SplashActivity" || game_.scene() == "Main_Screen" || game_.scene() == "Level_Screen";
    }

    /// By the back key, so this also shows that there is always a way out.
    void returnToTheMenus() {
        // The wait comes before each check, so a key press has four seconds to take effect. Ten
        // presses are allowed before giving up.
        for (int presses = 0; hand_.wait(4), game_.isChangingScene() || !isInTheMenus(); ++presses) {
            if (presses == 10) throw Stuck("the back key does not lead out");
            game_.back();
        }
        game_.banner("99");
        hand_.wait(0.6);
    }

    void watchFrame(const std::function<void()>& update) {
        update();
        if (random_() % 600 == 0) game_.draw();
        report_.secondsByScene[game_.scene()] += harness::kFrameSeconds;
        if (game_.scene() == scene_) return;
        // Reached just on the frame where the scene's name changes; scene_ still names the scene
        // that was left.
        for (const std::string& loop : game_.audio().loops()) {
            report_.complaints.push_back(fmt::format("at {:.1f} s \"{}\" outlived {}", game_.now(), loop, scene_));
        }
        scene_ = game_.scene();
    }

    HeadlessGame& game_;
    Hand hand_{game_};
    std::mt19937 random_;
    std::size_t nextLevel_;
    std::string scene_;
    SoakReport report_;
};

}  // namespace

SoakReport soak(HeadlessGame& game, std::uint32_t seed, double seconds) {
    return Soak(game, seed).run(seconds);
}

}  // namespace autoplay
