#pragma once

#include "Classes/pool_repair/TilePieces.h"

namespace game::pool_repair {

/// The pool's floor: drill out eleven broken cells, fill them with cement, and lay new tiles on them.
class Tiles_Repairing final : public RepairLayer {
public:
    Tiles_Repairing();

    static std::shared_ptr<Tiles_Repairing> create() { return std::make_shared<Tiles_Repairing>(); }
    static ScenePtr scene() { return Scene::holding<Tiles_Repairing>("Tiles_Repairing"); }

    void Random_Appriciation() override;
    void Spatula_Effect() { MyEffect::SmartJelly(spatula_, 0.2f, 0.1f); }
    void Reset_Sound() { drillSound_.stop(); }

private:
    enum class State { DrillWaiting, Drilling, SpatulaWaiting, Cementing, Laying };
    enum class Surface { Broken, Drilled, Cemented };

    struct Cell {
        Sprite* picture;
        Sprite* zone;
        Surface surface = Surface::Broken;
    };

    void press(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

    void takeDrill();
    void drill(Vec2 finger);
    void restDrill();
    void Drill_Complete();

    void takeSpatula();
    void cement(Vec2 finger);
    void restSpatula();
    void Cement_Complete();

    void pickUp(Sprite* tool, State state);
    /// Gives the cell its next surface if the tool's probe is on it and it is ready for that.
    bool work(Cell& cell, Surface from, Surface to);
    /// Praises every other cell, and answers whether the step is done.
    bool checkProgress();
    void dismiss(Sprite* tool, State next);

    std::vector<Cell> cells_;
    Sprite* drill_;
    Sprite* spatula_;
    Sprite* toolProbe_;
    Particles* Spatula_particle;
    TilePieces pieces_;
    State state_ = State::DrillWaiting;
    /// By the tool whose turn it is.
    int cellsDone_ = 0;
    SoundChannel drillSound_;
};

}  // namespace game::pool_repair
