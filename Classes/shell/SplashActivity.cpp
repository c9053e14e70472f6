/*
 * Shows one of two opening screens and cuts to the title. SplashActivity waits for its play
 * button, while SplashScreen moves on by a timer after 0.2 s.
 */
#include "Classes/shell/SplashActivity.h"

#include <cmath>

#include "engine/base/Log.h"

namespace game {
namespace {

const Route kRoute{SceneId::Splash, SplashActivity::scene};

}  // namespace

SplashActivity::SplashActivity() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    demoClass::QELPromotion_HideMoreButton();
    addSprite(this, "splash_pellucor_landscape.png", kScreenCentre);
    playButton_ = addSprite(this, "play_portrait.png", {538, 203});
}

void SplashActivity::touchEnded(Vec2 point) {
    if (playButton_->holds(point)) {
        // Touch goes off first so that another tap cannot ask for the title again.
        setTouchEnabled(false);
        TapSound();
        cutTo(SceneId::Title);
    }
    logDebug("The splash was touched at {:.0f}, {:.0f}", point.x, point.y);
}

void SplashActivity::backKey() {
    demoClass::getInstance();
}

void SplashActivity::squeezeTowards(Vec2 edge) {
    if (!globals.IsScaleWithAnimation) return;
    setAnchor(edge);
    // The anchor holds one edge still while the height shrinks: a ScalePixels of -92.7 gives 92 /
    // 100 = 0.92. Clearing the flag below makes later calls do nothing.
    run(scaleTo(0.5f, {1, std::abs(std::trunc(globals.ScalePixels)) / 100}));
    globals.IsScaleWithAnimation = false;
}

SplashScreen::SplashScreen() {
    demoClass::QELPromotion_HideMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    addSprite(this, "Default.png", kScreenCentre);
    after(0.2f, &SplashScreen::RunMyScene);
}

void SplashScreen::RunMyScene() {
    setKeypadEnabled(true);
    cutTo(SceneId::Title);
}

}  // namespace game
