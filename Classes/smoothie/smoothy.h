#pragma once

#include "Classes/smoothie/Blender.h"
#include "Classes/smoothie/Glass.h"
#include "Classes/smoothie/Guests.h"
#include "Classes/smoothie/Order.h"
#include "Classes/smoothie/Pantry.h"
#include "Classes/smoothie/Terrace.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/ProgressBadge.h"

namespace game::smoothie {

/// Four cats each order a smoothie. The child fills the blender, switches it on, pours, and hands over the glass.
class smoothy final : public Level {
public:
    smoothy();

    static std::shared_ptr<smoothy> create() { return std::make_shared<smoothy>(); }
    static ScenePtr scene() { return Scene::holding<smoothy>("smoothy"); }

    /// The arrows come and go with the home button.
    void hideUI() override;
    void showUI() override;

private:
    /// What a touch on the blender or the glass can do just now.
    enum class Step { Waiting, SwitchArmed, JugReady, JugHeld, GlassReady, GlassHeld };

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void set_touch() { enableTouch(); }
    void pauseTouch(float seconds);

    // The order.
    void set_charcter();
    bool pickIngredient(Vec2 point);
    void encourage();
    void carryIngredient(Vec2 finger);
    void releaseIngredient();
    void acceptFruit(Item item);
    void acceptLiquid();
    void count(Item item);
    void dumy_fruit_visible();
    void water_bottle_set_position();
    void next_come();
    void indication_show();

    // Mixing and pouring.
    void mix();
    void mixture_set_color();
    void mixture_jug_touch_method() { step_ = Step::JugReady; }
    void hintPouring(float wait);
    void pickJug();
    void carryJug(Vec2 finger);
    void releaseJug();
    void pour();

    // Serving.
    void glass_touch_method();
    void pickGlass();
    void carryGlass(Vec2 finger);
    void releaseGlass();
    void drink();
    void reset();
    void progress_fun();

    void level_redirect(MenuItem* arrow) override;
    void NextScene() override { roundFadeTo(SceneId::PoolRepair, 1.5f); }
    void PreviousScene() override { roundFadeTo(SceneId::Trip, 1.5f); }

    HintAnimation* hint_layer = add(HintAnimation::create(), 100);
    ParticleSetup* particle_layer = add(ParticleSetup::create(), 100);
    Layer* scenery_layer = addTerrace(this);
    Voice voice_{*this};
    Guests cats_{*this, voice_};
    Pantry pantry_{*this};
    Blender blender_{*this};
    Glass glass_{*this, *blender_.stand()};
    Order order_{*this};
    ProgressBadge progress_ = ProgressBadge::stacked(this, {280, 720}, 13, "SpaView_Empty_outer_stageButton.png");

    Step step_ = Step::Waiting;
    int items_in_jug = 0;
    int progress_count = 0;
};

}  // namespace game::smoothie
