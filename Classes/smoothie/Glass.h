#pragma once

#include "Classes/smoothie/Ingredients.h"
#include "engine/widgets/ProgressTimer.h"

namespace game::smoothie {

/// The glass that a smoothie is served in, and the bin that it ends up in.
class Glass final {
public:
    /// The glass shares the blender's stand; the bin goes on the scene's layer.
    Glass(Node& layer, Node& stand);

    Vec2 position() const { return glass->position(); }
    bool holds(Vec2 point) const { return glass->holds(point); }

    void bringIn();
    void setJuiceColour(Colour colour) { glass_juice->setColour(colour); }
    void fill() { glass_juice->run(progressTo(2.8f, 100)); }
    void beckon(float secondsEach);

    void pickUp();
    void carry(Vec2 finger);
    bool isStrawAtMouth() const { return straw_probe->meets(mouth_probe); }
    void putDown();
    /// It empties at the cat's mouth, then spins off into the bin.
    void drinkAndDiscard();

    /// Lets the jug or the glass be carried in front of the bin, and ends that.
    void lowerBin();
    void restoreBin();

private:
    /// The back and the front, which move as one.
    std::array<Sprite*, 2> halves() const { return {glass, glass_front}; }

    Sprite* mouth_probe;
    Sprite* straw_probe;
    Sprite* glass;
    Sprite* glass_front;
    ProgressTimer* glass_juice;
    Sprite* bin_lid;
};

}  // namespace game::smoothie
