/*
 * Declares the aloe vera treatment, whose state is split between six patches and one gel that
 * moves with the finger.
 */
#pragma once

#include "Classes/hospital/Treatment.h"

namespace game::hospital {

/// Six sore patches, rubbed away one by one.
class AloeVera final : public Treatment {
public:
    explicit AloeVera(Doctore_View& ward);

    void prepare() override;
    void bringTools() override;
    void removeTools() override;

    void touchBegan(Vec2 point) override;
    bool isDragging() const override { return isHeld_; }
    void drag(Vec2 point) override;
    void drop() override;
    void touchCancelled() override { rubbing_.stop(); }

private:
    struct Patch {
        /// Parked once the patch is gone.
        Vec2 point;
        Sprite* skin = nullptr;
        Sprite* hint = nullptr;

        Rect rubRegion() const;
    };

    void moveGel(Vec2 point);
    void rub(Patch& patch);
    void putDown();

    // A patch's picture number is its place in this list, counted from 1, so reordering the points
    // would swap the pictures.
    std::array<Patch, 6> patches_{{{{522, 446}}, {{598, 494}}, {{462, 470}}, {{548, 239}}, {{479, 249}}, {{521, 499}}}};
    Sprite* plant_;
    // Hidden from the player; it is the shape tested against patches and patient, while sparkle_
    // shows where it is.
    Sprite* probe_;
    Particles* sparkle_;
    SoundChannel rubbing_;
    int patchesRubbed_ = 0;
    bool isHeld_ = false;
};

}  // namespace game::hospital
