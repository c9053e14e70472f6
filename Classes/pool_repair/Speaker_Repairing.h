#pragma once

#include "Classes/pool_repair/Screwdriver.h"
#include "Classes/pool_repair/WireView.h"

namespace game::pool_repair {

/// The speaker: take out four screws, join three wires, put the screws back and tighten them.
class Speaker_Repairing final : public RepairLayer {
public:
    Speaker_Repairing();

    static std::shared_ptr<Speaker_Repairing> create() { return std::make_shared<Speaker_Repairing>(); }
    static ScenePtr scene() { return Scene::holding<Speaker_Repairing>("Speaker_Repairing"); }

private:
    void press(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    void takeFrontOff();
    void Hide_Base();
    void putFrontBack();
    void Show_Base();
    void Screw_zoomInOut();

    void takeScrew(int index);
    void carryScrew(Vec2 finger);
    void returnScrew();
    void SD2_zoomInOut();
    void celebrate();

    Sprite* front_;
    Screws screws_;
    Screwdriver unscrewer_;
    Screwdriver tightener_;
    WireView wires_;
    bool screwsGoBack_ = false;
    std::optional<int> screwInHand_;
};

}  // namespace game::pool_repair
