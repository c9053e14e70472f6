#pragma once

#include "Classes/spa/Treatment.h"

namespace game::spa {

/// The spot cream is taken to the face; in the close-up, four pimples are tapped away.
class Pimples : public Treatment {
public:
    explicit Pimples(SpaView& spa);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;
    void resetPimples();

private:
    struct Pimple {
        Sprite* face_pimple;
        Sprite* popup_pimple;
        Sprite* popup_pimple_mark;
        Sprite* popup_pimple_blast;
    };

    void open();
    void pop(const Pimple& pimple);
    void complete();
    void hidePressingHand();

    std::array<Pimple, 4> pimples_;
    Sprite* hand_marker_1;
    Sprite* hand_marker_2;
    bool pimples_open = false;
    int pimples_popped = 0;
};

}  // namespace game::spa
