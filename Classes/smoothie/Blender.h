#pragma once

#include "Classes/smoothie/Ingredients.h"
#include "engine/widgets/ProgressTimer.h"

namespace game::smoothie {

/// What a smoothie looks like in the jug, and as it pours.
struct Flavour {
    Colour colour;
    const char* dropPicture;

    static const Flavour& draw();
};

/// The motor, the jug with whatever is in it, and the lid.
class Blender final : public ScenePart {
public:
    explicit Blender(Node& layer);

    /// Everything on it shakes when the motor runs.
    Layer* stand() const { return blender_layer; }

    // Filling.
    void expect(int firstFruit, int liquid, int secondFruit);
    bool isOverJug(const Sprite* ingredient) const { return ingredient->meets(jug_probe); }
    void takeFruit(Item item);
    bool showsBothFruits() const;
    void takeLiquid(int bottle);
    void endLiquid();

    // The lid.
    void closeLid(float wait);
    void openLid(float wait);

    // Mixing.
    bool isOnSwitch(Vec2 point) const { return mixer_switch->holds(point); }
    void mix();
    void setFlavour(const Flavour& flavour);

    // Pouring.
    bool isOnJug(Vec2 point) const { return jug->holds(point); }
    void carryJug(Vec2 finger);
    bool isJugAtGlass() const { return jug->meets(pour_probe); }
    void pour();
    void putJugBack();
    /// Ready for the next order.
    void rinse();

private:
    void buildJug();
    void water_animation_method();
    void milk_animation_method();
    void mixture_off();
    void manage_zorder() { jug->setZ(1); }

    Layer* blender_layer;
    Sprite* blender_base;
    Sprite* jug_probe;
    Sprite* mixer_switch;
    Sprite* pour_probe;
    std::array<Sprite*, 2> jug_fruits{};
    Sprite* milk_pour;
    Particles* water_stream;
    Sprite* jug;
    ProgressTimer* liquid_level;
    ProgressTimer* mixture_fill;
    Sprite* mixing_swirl;
    Sprite* pour_sprite;
    Sprite* lid;
    Particles* smoothie_spill;
};

}  // namespace game::smoothie
