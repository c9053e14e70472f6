/*
 * Declares the decorating scene, which owns its cats, furniture, speaker and catalogue as direct
 * members and overrides the level's hooks for touch and navigation.
 */
#pragma once

#include "Classes/pool_decoration/Catalogue.h"
#include "Classes/pool_decoration/Onlookers.h"
#include "Classes/pool_decoration/PartySpeaker.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/TextPopup.h"

namespace game::pool_decoration {

/// The child furnishes the clean pool side from a catalogue. The done button, at any moment, enters it in the contest.
class Pool_Decoration final : public Level {
public:
    Pool_Decoration();

    static ScenePtr scene() { return Scene::holding<Pool_Decoration>("Pool_Decoration"); }
    static void Done_Action() { cutTo(SceneId::Vote); }

    void hideNextPrev() override;
    void showNextPrev() override;

private:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { catalogue_.setTouchPoint(point); }
    void touchEnded(Vec2 point) override { catalogue_.setTouchPoint(point); }
    void level_redirect(MenuItem* arrow) override;

    void TextPopupCreate();
    void OutOffText() { popup_->slideOut(); }
    void pressDone();
    void celebrate();
    void admireTheRenovation();

    Onlookers cats_{this};
    // It has to stay above the speaker and the catalogue: members are built in this order, and
    // both are given the furniture.
    Furniture furniture_{*this};
    PartySpeaker speaker_{*this, furniture_.floor()};
    // The callback uses the confetti and the done button, which the constructor's body sets later,
    // so it must not fire while the catalogue is being built.
    Catalogue catalogue_{*this, furniture_, [this] { celebrate(); }};
    ParticleSetup* confetti_;
    Sprite* doneButton_;
    TextPopup* popup_ = nullptr;
};

}  // namespace game::pool_decoration
