#pragma once

#include "Classes/lunch/Tool.h"

namespace game::lunch {

/// One time in five, a cat says how good that was.
void praiseRefreshment();

class Food final : public Tool {
public:
    Food(Terrace& terrace, Party& party) : Tool(terrace, party, Request::Food) {}

    void eat(Guest& cat);
    /// Crumbs, for the caller to put at a mouth.
    Particles* Eating_Particle();

private:
    void offer(const Rect& box) override;
};

class Juice final : public Tool {
public:
    Juice(Terrace& terrace, Party& party) : Tool(terrace, party, Request::Juice) {}

    /// The cat drinks only if it is in that posture.
    void drink(Guest& cat, Posture posture);
    void Juice_Animation();
    void Tool_2_set_Original_Place();

private:
    void offer(const Rect& box) override;
};

}  // namespace game::lunch
