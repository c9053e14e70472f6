/*
 * Builds the title screen, staggers its opening with timers and answers its taps and the back key.
 * The constructor needs its order: addPool makes the background_ that the toys take as their
 * cool-down, and addButtons makes the buttons that showSoundSwitches repaints. Touch is switched
 * on by a timer at 3 s, once the play button has finished growing. A tap goes to the title or the
 * buttons first and then to the toys. Popup, share and sound state lives in globals, which the
 * settings panel also reads and writes.
 */
#include "Classes/shell/Main_Screen.h"

#include "Classes/app/GameApplication.h"
#include "Classes/shell/SettingPanel.h"
#include "engine_additions/SkeletonCache.h"

namespace game {
namespace {

const Route kRoute{SceneId::Title, Main_Screen::scene};

constexpr const char* kTitleVocal = "larkmeadow.mp3";
constexpr Vec2 kPlayButtonFoot{727, 57};
constexpr int kWaterFrames = 28;
constexpr float kSqueeze = 0.8f;

}  // namespace

Main_Screen::Main_Screen() {
    announceScreen("Larkmeadow_MainScreen");
    after(3.0f, &Main_Screen::KeyBackEnable);
    globals.LanguageID = kEnglish;
    globals.isSelectedLevel = 0;
    globals.isMainScreen = true;
    run(soundAfter(1.5f, kTitleVocal, 2.97f));
    // The flag makes this a one-time step: it is set just below, so a later title built with it
    // still true leaves the skeleton bookkeeping alone.
    if (!globals.isFirstJSON) skeleton_cache::resetBookkeeping();
    globals.isFirstJSON = true;

    addPool();
    addButtons();
    addSettingPanel();
    toys_.build(background_);
    addTitle();
    // Narrows the whole layer, which is why the pool is stretched first: 1.3 * 0.8 = 1.04, so the
    // background still shows at about its own width.
    setScaleX(kSqueeze);
    showSoundSwitches();

    after(1.5f, &Main_Screen::ShowPopup);
    after(3.0f, &Main_Screen::Button_Ideal_Effect);
    after(1.5f, &Main_Screen::EnableKeyback);
    after(3.0f, &Main_Screen::watersplash);
}

void Main_Screen::addPool() {
    background_ = addSprite(this, "MainScreen_bg.png", kScreenCentre, 2);
    background_->setScaleX(kTitleStretch);
    // An empty action that only keeps background_ busy, so title and ball ignore taps for the
    // first 4.5 s although touch comes on at 3 s.
    background_->run(delay(4.5f));

    Sprite* water = addSprite(this, "wateranimation1.png", {512, 379}, 3);
    water->setScaleX(kTitleStretch);
    water->run(forever(frames(numbered("wateranimation%d.png", 1, kWaterFrames), 0.2f)));
}

void Main_Screen::addButtons() {
    playButton_ = addSprite(this, "mainscreen_play.png", kPlayButtonFoot, 5);
    // Anchored at the foot so that growing from a vertical scale of 0 makes the button rise out of
    // the water instead of spreading from its middle.
    playButton_->setAnchor({0.5f, 0});
    playButton_->setScaleY(0);
    // Ends at 1.5 + 1 + 0.5 = 3 s, just as the sideways drift in the next action makes its first
    // move, so the hop and the drift do not fight over the position.
    playButton_->run(sequence(delay(1.5f), eased(ease::inOut(1), scaleTo(1, 1)), jumpBy(0.5f, {}, 100, 1)));
    playButton_->run(forever(delay(3), moveBy(1, {20, 0}), moveTo(1, kPlayButtonFoot)));
    addSprite(this, "MS_water.png", {733, 71}, 5);

    // These three are out of reach: the game has one language, and the settings panel has the switches.
    languageButton_ = addSprite(this, "MS_multy.png", {235 - 3 * I5_Width, 715 + kLanguageButtonLift}, 5);
    musicButton_ = addShrunkSprite(this, "MS_sound-on.png", {145 - 3 * I5_Width, 715}, 5);
    effectsButton_ = addShrunkSprite(this, "MS_voca-on.png", {56 - 3 * I5_Width, 622}, 5);
}

void Main_Screen::addSettingPanel() {
    SettingPanel* panel = add(SettingPanel::create(), 5);
    panel->setPosition({-140 - 3 * I5_Width, 0});
    // Opens by itself only while the flag is false; the flag is then set, so the next title to be
    // built starts with a closed column.
    if (!globals.isFirstTime) panel->openAtOnce();
    globals.isFirstTime = true;
}

void Main_Screen::addTitle() {
    title_ = addSprite(this, "Title.png", {542, 2500}, 15);
    title_->setOpacity(254);
    title_->run(sequence(delay(5), fadeTo(0, 255)));
    title_->run(sequence(delay(1), eased(ease::bounceInOut, moveTo(0.5f, {542, 610}))));
    title_->run(forever(delay(2), repeat(2, throb(0.2f, 0.9f, 1)), delay(0.2f), jumpBy(1, {}, 10, 3), rotateTo(1, -5),
                        rotateTo(1, 5), rotateTo(1, 0)));
}

void Main_Screen::showSoundSwitches() {
    musicButton_->setPicture(globals.isBackground_SoundOn ? "MS_sound-on.png" : "MS_sound-off.png");
    effectsButton_->setPicture(globals.isEffect_SoundOn ? "MS_voca-on.png" : "MS_vocal-off.png");
    applySoundSwitches();
}

// Reached through hideNextPrev and showNextPrev, which the settings panel calls around its capture
// to keep these two buttons out of the shared picture.
void Main_Screen::showButtons(bool shown) {
    languageButton_->setVisible(shown);
    playButton_->setVisible(shown);
}

void Main_Screen::ShowPopup() {
    playGentleMusic();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    demoClass::QELPromotion_ShowMoreButton();
}

void Main_Screen::Button_Ideal_Effect() {
    // A popup flag left true would make touchBegan return at once, so it is cleared before touch
    // is enabled.
    globals.isMultiLanguagePopupOpen = false;
    setTouchEnabled(true);
}

void Main_Screen::touchBegan(Vec2 point) {
    if (globals.isMultiLanguagePopupOpen || globals.isShare) return;

    if (languageButton_->holds(point)) {
        languagePopup_ = weakHandle(LanguageSelection::openFrom(languageButton_));
    } else if (title_->holds(point) && !isBusy(background_)) {
        tapTitle();
    } else if (playButton_->holds(point)) {
        tapPlay();
    } else if (musicButton_->holds(point)) {
        tapSwitch(musicButton_, globals.isBackground_SoundOn);
    } else if (effectsButton_->holds(point)) {
        tapSwitch(effectsButton_, globals.isEffect_SoundOn);
    }
    // Outside the chain, so a toy under a tapped button answers as well. A title tap has already
    // made background_ busy here, so it cannot also bounce the ball.
    toys_.touch(point);
}

void Main_Screen::tapTitle() {
    audio().play(kTitleVocal);
    // Restarts the cool-down: title and ball both ignore taps for the next 3 s.
    background_->run(sequence(delay(3), fadeIn(0)));
    runInstead(title_, sequence(throb(0.4f, 0.3f, 1), delay(1.6f)));
    // Runs beside the throb above. At half speed the 2 s delay lasts 4 s, so the first stretch
    // comes well after the throb has started.
    title_->run(speed(0.5f, forever(delay(2), scaleThrough(0.2f, {{1, 0.5f}, {0.3f, 1}, {1, 1}}))));
}

void Main_Screen::tapPlay() {
    audio().stopAllEffects();
    demoClass::QELPromotion_HideMoreButton();
    MyEffect::ShakingJelly(playButton_, 0.2f);
    addParticles(this, "ToolCompleteParticle.plist", {727, 100}, 10)->setScale(0.5f);
    audio().play("particle 2.mp3");
    // Input goes off before the half-second wait; a second tap in that time would schedule another
    // RedirectToLevel.
    setTouchEnabled(false);
    setKeypadEnabled(false);
    after(0.5f, &Main_Screen::RedirectToLevel);
}

void Main_Screen::tapSwitch(Sprite* button, bool& isOn) {
    TapSound();
    EntryEffects::EntryAction(button, 0.2f, PressScale);
    // The reference points into globals, so the flip must come before showSoundSwitches, which
    // reads the flags to choose pictures and apply the sound.
    isOn = !isOn;
    showSoundSwitches();
}

void Main_Screen::backKey() {
    if (globals.isShare) return;
    if (!globals.isMultiLanguagePopupOpen) return demoClass::getInstance();
    LanguageSelection::dismiss(languagePopup_);
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

}  // namespace game
