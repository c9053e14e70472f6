#pragma once

#include "engine/scene/Transition.h"

namespace engine {

/// A picture with a hole closes in on the old scene and opens on the new one.
class RoundFadeTransition final : public Transition {
public:
    RoundFadeTransition(float duration, ScenePtr incoming) : Transition(duration, std::move(incoming)) {}

    /// Null for a null scene. The picture alone decides how it looks: the colour is not used.
    static ScenePtr create(float duration, ScenePtr incoming, Colour colour = kBlack);

private:
    void onEnter() override;
    void onExit() override;
};

}  // namespace engine
