#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

#include "Classes/app/Globals.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Playthrough.h"
#include "tools/harness/HeadlessGame.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const Rect& box) {
    return out << box.min << " to " << box.max;
}

inline std::ostream& operator<<(std::ostream& out, Colour colour) {
    return out << "rgba " << +colour.red << ' ' << +colour.green << ' ' << +colour.blue << ' ' << +colour.alpha;
}

}  // namespace engine

namespace test {

using namespace testing;
using namespace game;
using namespace harness;
using autoplay::Hand;
using autoplay::Monkey;

/// Where most levels have it.
inline constexpr Vec2 kHomeButton{970, 720};

MATCHER_P2(IsNear, point, tolerance, "") {
    return distance(arg, point) <= tolerance;
}

/// The layer of the running scene.
inline Node* sceneLayer() {
    return director().runningScene()->children().front().get();
}

/// The text handed to each call of that host method, in order.
inline std::vector<std::string> textsSentTo(const HeadlessGame& game, std::string_view method) {
    std::vector<std::string> texts;
    for (const Event& event : game.events()) {
        if (event.kind == "host" && event.subject == method) texts.push_back(event.detail);
    }
    return texts;
}

/// Keeps a file of the data folder from being written, by putting a folder in its place. The game then writes it to
/// a temporary folder instead, or failing that to memory, unless a `NoRoomToWrite` stops that too.
inline void blockFile(const HeadlessGame& game, const std::string& name) {
    const auto path = std::filesystem::path(game.dataFolder()) / name;
    std::filesystem::remove(path);
    std::filesystem::create_directories(path / "in the way");
}

/// While it lives, no temporary folder can be made: as on a machine where no folder can be written at all. A game
/// that needs one for its data folder must be made first.
class NoTemporaryFolder {
public:
    NoTemporaryFolder() {
        if (const char* before = std::getenv("TMPDIR")) before_ = before;
        // A plain file where the folder should be.
        setenv("TMPDIR", (builtAssetFolder() + "/asset-list.txt").c_str(), 1);
    }
    ~NoTemporaryFolder() { before_ ? setenv("TMPDIR", before_->c_str(), 1) : unsetenv("TMPDIR"); }
    NoTemporaryFolder(const NoTemporaryFolder&) = delete;
    NoTemporaryFolder& operator=(const NoTemporaryFolder&) = delete;

private:
    std::optional<std::string> before_;
};

/// While it lives, no file that has bytes can be written, in any folder or in memory: as on a machine whose disks and
/// memory are full. Files can still be read.
class NoRoomToWrite {
public:
    NoRoomToWrite() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The signal would end the test where the write fails.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToWrite() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, SIG_DFL);
    }
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

private:
    rlimit before_{};
};

/// A game that has cut straight to one scene, with a hand to play it. The test fails if the game logs an error.
struct GameIn : HeadlessGame {
    explicit GameIn(SceneId scene, std::uint32_t seed = 1) : HeadlessGame({.seed = seed}) { open(scene); }
    ~GameIn() { EXPECT_THAT(errors(), IsEmpty()); }

    /// These two let the scenes' players play.
    void playUntil(const Hand::Condition& condition) { autoplay::playUntil(hand, condition); }
    void finish() { autoplay::finishLevel(hand); }
    /// The toddler leaves the ways out alone.
    void letToddlerPlay(std::uint32_t seed, double seconds) {
        Monkey(*this, seed, Monkey::Exits::LeftAlone).play(seconds);
    }

    int timesSentToGallery() const { return timesCalled("SaveImageToGallery"); }

    Hand hand{*this};
};

/// A game showing an empty scene, to put nodes on.
struct EmptyStage : HeadlessGame {
    explicit EmptyStage(const Launch& launch = {}) : HeadlessGame(launch) {
        director().replace([] { return std::make_shared<Scene>("Stage"); });
        director().applyPendingChange();
        root = director().runningScene();
    }

    Scene* root;
};

}  // namespace test
