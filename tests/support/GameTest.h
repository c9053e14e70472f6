#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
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

/// Keeps a file of the data folder from being written, by putting a folder in its place.
inline void blockFile(const HeadlessGame& game, const std::string& name) {
    const auto path = std::filesystem::path(game.dataFolder()) / name;
    std::filesystem::remove(path);
    std::filesystem::create_directories(path / "in the way");
}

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
