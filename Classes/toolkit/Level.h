#pragma once

#include "Classes/toolkit/Navigation.h"
#include "Classes/toolkit/Toolkit.h"
#include "engine/widgets/Menu.h"

namespace game {

/// A scene's place in the level chain, which is what `isSelectedLevel` holds inside it.
int chainNumberOf(SceneId level);

/// What every level does: the opening steps, and the ways out by home button, arrows and back key.
/// A level leaves only once, because the director refuses a change of scene while one is under way.
class Level : public Layer, public Navigation {
public:
    struct Opening {
        SceneId id;
        const char* screenName;
        bool stopsEffects = true;
    };

    struct Arrow {
        SceneId leadsTo;
        Vec2 position;
        bool writesChainNumber = true;
    };

    static constexpr int kNextTag = 101;
    static constexpr int kPreviousTag = 102;

    void hideNextPrev() override;
    void showNextPrev() override;
    /// Takes the home button out of a dragging finger's way, and brings it back.
    virtual void hideUI() { home_button->setScale(0); }
    virtual void showUI() { home_button->setScale(1); }

    void KeyBackEnable() { setKeypadEnabled(true); }
    void enableTouch() { setTouchEnabled(true); }
    void disableTouch() { setTouchEnabled(false); }

    /// The end of the level.
    virtual void Replace_Level() { roundFadeTo(SceneId::LevelScreen, 0.9f); }
    /// Half a second after the home button.
    virtual void redirLevel() { abandon(0.8f); }
    void backKey() override { abandon(0.9f); }

    Sprite* homeButton() const { return home_button; }
    Menu* arrows() const { return arrow_menu; }

protected:
    /// Touch is left off; the back key comes on after three seconds.
    explicit Level(const Opening& opening);

    Sprite* addHomeButton(int z, Vec2 position = {970, 720});
    /// What a touch on the home button does. The level tests for that touch where its own order has it.
    void pressHome();
    /// Stops everything and fades to the level screen.
    void abandon(float fadeSeconds);

    Menu* addArrows(std::optional<Arrow> previous, std::optional<Arrow> next, int z);
    virtual void level_redirect(MenuItem* arrow);
    virtual void NextScene() { roundFadeTo(next_->leadsTo, 0.9f); }
    virtual void PreviousScene() { roundFadeTo(previous_->leadsTo, 0.9f); }

private:
    Sprite* home_button = nullptr;
    Menu* arrow_menu = nullptr;
    std::optional<Arrow> previous_;
    std::optional<Arrow> next_;
};

}  // namespace game
