/*
 * Holds the cleaning level's state and passes touches on to the grip. The members are built from
 * one another: the pool side carries the mess, the workplace bundles what the tools share, and
 * each tool gets the workplace and its own part of the mess. The order of declaration is therefore
 * the order of construction and must be kept.
 */
#pragma once

#include "Classes/pool_cleaning/Net.h"
#include "Classes/pool_cleaning/Pickers.h"
#include "Classes/pool_cleaning/Scrubbers.h"
#include "Classes/pool_cleaning/Trimmer.h"
#include "Classes/toolkit/TextPopup.h"

namespace game::pool_cleaning {

/// The pool side is cleaned with six tools, which come in three pairs. The decoration follows.
class Swiming_Pool_Clening_View final : public Level {
public:
    Swiming_Pool_Clening_View();

    static ScenePtr scene() { return Scene::holding<Swiming_Pool_Clening_View>("Swiming_Pool_Clening_View"); }

    void OutOffText();

private:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { grip_.touchMoved(point); }
    void touchEnded(Vec2 /*point*/) override { grip_.touchEnded(); }
    void NextScene() override { cutTo(SceneId::PoolDecoration); }

    Layer* addPoolSide();
    void FirstTimeTouch() { enableTouch(); }
    void toolFinished(float wait);
    void FirstTwoDone();
    void SeconTwooDone();
    void ComplateLevel();
    void TextPopupCreate();

    Layer* poolSide_ = addPoolSide();
    Mess mess_{this, poolSide_};
    Grip grip_{*this};
    Narrator narrator_{poolSide_};
    Workplace workplace_;
    // A tool keeps a reference to workplace_, not a copy, so workplace_ has to be declared above
    // the tools and thus outlives them.
    LaundryPicker laundryPicker_{workplace_, mess_.towels};
    GarbagePicker garbagePicker_{workplace_, mess_.trash};
    Net net_{workplace_, mess_.leaves};
    Trimmer trimmer_{workplace_, mess_.weeds};
    Sponge sponge_{workplace_, mess_.algae};
    Mop mop_{workplace_, mess_.dirt};
    int toolsFinished_ = 0;
    TextPopup* popup_ = nullptr;
};

}  // namespace game::pool_cleaning
