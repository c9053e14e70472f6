#pragma once

#include "Classes/spa/Shower.h"

namespace game::spa {

/// Cream is rubbed onto six zones with a cotton pad. The shower follows, for the same cat.
class BodyCream : public Treatment {
public:
    explicit BodyCream(SpaView& spa);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;

private:
    void rub();
    void complete();
    void putCottonAway();
    void showInHand(bool inHand);

    Sprite* cream_jar;
    Sprite* cream_cotton;
    std::array<Sprite*, 6> body_cream;
    std::array<Sprite*, 6> cream_mark;
    Shower shower_;
};

}  // namespace game::spa
