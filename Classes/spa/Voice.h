#pragma once

#include "Classes/toolkit/Sounds.h"

namespace game::spa {

enum class Line {
    None = 0,
    NoMorePimples = 1,
    LoveTheEyeMask = 2,
    LeaveItOn = 3,
    TimeForPedicure = 4,
    LoveThis = 5,
    Ticklish = 6,
    NoMoreHair = 7,
    GoodToBeDry = 12,
    GoodAfterTheDryer = 13,
    TimeForTheMask = 14,
    RefreshingShower = 16,
    VeryRefreshing = 17,
};

/// Says one line at a time.
class Voice : public ScenePart {
public:
    explicit Voice(Node& layer) : ScenePart(layer) {}

    /// If a line is waiting already, this one takes its place and its time.
    void say(Line line, float wait = 0.1f);
    void sayEither(Line first, Line second, float wait = 0.1f);
    /// Cuts the last line short, even with nothing new to say.
    void audioSound();

private:
    Line pending_voice = Line::None;
    SoundChannel channel_;
};

}  // namespace game::spa
