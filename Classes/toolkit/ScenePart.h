#pragma once

#include "Classes/app/Globals.h"
#include "engine/scene/Node.h"

namespace game {

/// A tool, treatment or cut-scene that a scene holds as a member. Its timers live on the scene's layer, so they end
/// when that cancels its timers or dies.
class ScenePart : public Timed {
public:
    ScenePart(const ScenePart&) = delete;
    ScenePart& operator=(const ScenePart&) = delete;
    virtual ~ScenePart() = default;

    TimerList& timerList() final { return layer_.timerList(); }

protected:
    explicit ScenePart(Node& layer) : layer_(layer) {}

    Node* layer() const { return &layer_; }

private:
    Node& layer_;
};

}  // namespace game
