#pragma once

#include "Classes/dress_up/PhotoBooth.h"
#include "Classes/dress_up/Portraits.h"
#include "Classes/dress_up/Wardrobe.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/TextPopup.h"

namespace game::dress_up {

/// Dress-up: choose a cat, dress it for the party, take its picture, and go on to the vote contest.
class DressUp_View final : public Level {
public:
    DressUp_View();

    static std::shared_ptr<DressUp_View> create() { return std::make_shared<DressUp_View>(); }
    static ScenePtr scene() { return Scene::holding<DressUp_View>("DressUp_View"); }

    void set_touch() { enableTouch(); }
    void backKey() override;
    void hideNextPrev() override { setControlsVisible(false); }
    void showNextPrev() override { setControlsVisible(true); }
    /// The way to the contest under a fade. The Done button cuts straight to it.
    static void Done_Action();

private:
    Menu* addPreviousArrow();
    void setControlsVisible(bool visible);

    void TextPopupCreate();
    void OutOffText();
    void closeText();
    void Charecter_Selection();
    void choose(int coat);
    void ComeChar_Panl(int coat);
    void swapFor(int coat);
    void pressDone();

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { touchPoint_ = point; }
    void touchEnded(Vec2 point) override { touchPoint_ = point; }

    Vec2 touchPoint_;
    /// Its running actions are the cool-down between two swaps.
    Sprite* background_;
    Sprite* doneButton_;
    Models models_;
    Menu* previousMenu_;
    Wardrobe wardrobe_;
    PhotoBooth photoBooth_;
    TextPopup* text_ = nullptr;
    Layer* choiceBoard_ = nullptr;
    /// Each is there while its pictures take taps.
    std::optional<Portraits> choices_;
    std::optional<Portraits> swaps_;
};

}  // namespace game::dress_up
