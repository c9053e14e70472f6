#pragma once

#include "Classes/shell/LanguageSelection.h"

namespace game {

/// The hub: a map with an icon for each of the ten levels, numbered from 1.
class Level_Screen final : public Layer {
public:
    static constexpr int kIconCount = 10;

    Level_Screen();

    static ScenePtr scene() { return Scene::holding<Level_Screen>("Level_Screen"); }

    /// Opens the level whose icon number is in `isSelectedLevel`; any other number does nothing.
    void NextLevel();
    void RedirectHome() { roundFadeTo(SceneId::Title, 1.5f); }
    void ShowMOre();
    void set_touch();
    void KeyBackEnable() { setKeypadEnabled(true); }

private:
    Sprite* icon(int number) const { return icons_.at(number - 1); }

    void addButtons();
    void addLevels();
    void addDecorations();

    void touchBegan(Vec2 point) override;
    void backKey() override;
    void choose(int number);
    void goHome();
    void beginLeaving();

    std::weak_ptr<LanguageSelection> languagePopup_;
    ParticleSetup* part_call = nullptr;
    Sprite* homeButton_ = nullptr;
    Sprite* languageButton_ = nullptr;
    std::array<Sprite*, kIconCount> icons_{};
    std::array<Sprite*, kIconCount> boards_{};
    /// A way out has been chosen, and no timer may bring the input or the promotion back.
    bool isLeaving_ = false;
};

}  // namespace game
