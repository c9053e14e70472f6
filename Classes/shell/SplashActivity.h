#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game {

/// The first scene: a picture and a play button.
class SplashActivity final : public Layer {
public:
    SplashActivity();

    static ScenePtr scene() { return Scene::holding<SplashActivity>("SplashActivity"); }

    void ScaleMyViewBottomAds() { squeezeTowards({0.5f, 1}); }
    void ScaleMyViewTopAds() { squeezeTowards({0.5f, 0}); }

private:
    void touchEnded(Vec2 point) override;
    void backKey() override;
    void squeezeTowards(Vec2 edge);

    Sprite* playButton_;
};

/// A plainer splash that moves on by itself.
class SplashScreen final : public Layer {
public:
    SplashScreen();

    static std::shared_ptr<SplashScreen> create() { return std::make_shared<SplashScreen>(); }
    static ScenePtr scene() { return Scene::holding<SplashScreen>("SplashScreen"); }

    void RunMyScene();
};

}  // namespace game
