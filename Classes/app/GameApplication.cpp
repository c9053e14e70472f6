/*
 * Holds the running application's host and the steps of its life. The constructor stores the host
 * that host() hands out, launch() prepares settings, renderer and language before it pushes the
 * first scene, and toBackground() and toForeground() undo each other around a pause. host()
 * dereferences a plain pointer, so call it only between the constructor and the destructor of the
 * application object.
 */
#include "Classes/app/GameApplication.h"

#include "Classes/app/Globals.h"
#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/Routes.h"
#include "Classes/app/TextLookup.h"
#include "Classes/app/demoClass.h"
#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "engine/render/Renderer.h"
#include "engine_additions/SceneSqueeze.h"
#include "engine_additions/SkeletonCache.h"

namespace game {
namespace {

Host* currentHost = nullptr;

void startAtFullHeight() {
    // ScaleMyView_Global() leaves its last ratio in the settings, so the ratio goes back to 1
    // before the first scene is pushed.
    settings().setFloat("AdScaleRatio", 1);
    settings().setFloat(kScaleRatioKey, 1);
    settings().setBool(kBannerAtBottomKey, true);
    installSceneSqueeze(director());
}

}  // namespace

Host& host() {
    return *currentHost;
}

GameApplication::GameApplication(Host& host) {
    currentHost = &host;
    // Without this, a second application object in one process would start with the globals of the
    // first.
    globals = {};
}

GameApplication::~GameApplication() {
    skeleton_cache::releaseAll();
    currentHost = nullptr;
}

bool GameApplication::launch() {
    renderer().setCanvasSize(My_ScreenSize);
    globals.LanguageID = storedLanguage();
    demoClass::My_LanguageCodeIs(kEnglish);
    director().setFrameInterval(1.0 / 60);
    startAtFullHeight();
    GoogleAnalytics::setTrackerWithTrackingId(LARKMEADOW_TRACKER_ID);
    skeleton_cache::resetBookkeeping();
    director().push([] { return buildScene(SceneId::Splash); });
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQELPromotion();
    audio().setMusicVolume(1);
    return true;
}

void GameApplication::toBackground() {
    director().pause();
    audio().pauseMusic();
    audio().setEffectsVolume(0);
    audio().pauseAllEffects();
}

void GameApplication::toForeground() {
    director().resume();
    audio().resumeMusic();
    audio().resumeAllEffects();
    // toBackground() set the effects volume to 0, so resuming the effects is not enough: the
    // switches decide whether each volume returns to 1.
    applySoundSwitches();
}

void GameApplication::ShowFullScreenAd() {
    host().call({HostClass::EngineActivity, "showInterstitialAd", "()V"});
}

int GameApplication::currentLanguage() {
    return languageIdOf(host().languageCode());
}

void applySoundSwitches() {
    audio().setMusicVolume(globals.isBackground_SoundOn ? 1 : 0);
    audio().setEffectsVolume(globals.isEffect_SoundOn ? 1 : 0);
}

}  // namespace game
