#pragma once

#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/TitleToys.h"
#include "Classes/toolkit/Navigation.h"

namespace game {

/// The title screen: the pool with its toys, the settings panel, and the play button that leads to the levels.
class Main_Screen final : public Layer, public Navigation {
public:
    Main_Screen();

    static ScenePtr scene() { return Scene::holding<Main_Screen>("Main_Screen"); }

    void hideNextPrev() override { showButtons(false); }
    void showNextPrev() override { showButtons(true); }

    void RedirectToLevel() { roundFadeTo(SceneId::LevelScreen, 1.5f); }
    void KeyBackEnable() { setKeypadEnabled(true); }
    void EnableKeyback() { setKeypadEnabled(true); }
    void ShowPopup();
    void Button_Ideal_Effect();
    void watersplash() { audio().playLooped("Water Splash.mp3"); }
    void catAnim() { toys_.catAnim(); }
    void ballAnim() { toys_.ballAnim(); }

private:
    void addPool();
    void addButtons();
    void addSettingPanel();
    void addTitle();
    void showSoundSwitches();
    void showButtons(bool shown);

    void touchBegan(Vec2 point) override;
    void backKey() override;
    void tapTitle();
    void tapPlay();
    void tapSwitch(Sprite* button, bool& isOn);

    TitleToys toys_{*this};
    std::weak_ptr<LanguageSelection> languagePopup_;
    /// Also carries the cool-down that the title and the ball share.
    Sprite* background_ = nullptr;
    Sprite* title_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* languageButton_ = nullptr;
    Sprite* musicButton_ = nullptr;
    Sprite* effectsButton_ = nullptr;
};

}  // namespace game
