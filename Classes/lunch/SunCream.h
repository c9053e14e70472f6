#pragma once

#include "Classes/lunch/Tool.h"

namespace game::lunch {

/// Stays beside the cat that it is brought to until it has been tapped twice.
class SunCream final : public Tool {
public:
    SunCream(Terrace& terrace, Party& party) : Tool(terrace, party, Request::SunCream) {}

    bool touch(Vec2 point) override;
    void Sun_Spreay_Particle();

private:
    void offer(const Rect& box) override;
    void sprayOnce();
    void sprayAgainAndLeave();
    void admireFragrance(const Guest& cat);

    bool sun_cream_applied = false;
};

}  // namespace game::lunch
