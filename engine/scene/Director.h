#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class Transition;

/// Keeps the stack of scenes and runs the top one.
///
/// A change takes effect between frames. While one is pending or a transition runs, a further one is refused and
/// builds nothing. A factory that returns null changes nothing. Each change answers whether it was accepted.
class Director {
public:
    /// Told of each accepted change. `outgoing` is null for a push.
    using ChangeHook = std::function<void(Scene* outgoing, Scene& incoming)>;

    bool replace(const SceneFactory& factory) { return request(Change::Replace, factory); }
    /// The covered scene's actions, timers and input wait until the pop.
    bool push(const SceneFactory& factory) { return request(Change::Push, factory); }
    bool pop();

    /// The transition, while one runs. Null before the first scene.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool isChangingScene() const { return pending_ != Change::None || transition_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Asks the host to close the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    void setChangeHook(ChangeHook hook) { changeHook_ = std::move(hook); }
    /// Called whenever a scene becomes the running one, after any transition.
    void setArrivalHook(std::function<void(Scene&)> hook) { arrivalHook_ = std::move(hook); }

    // For the engine itself.
    void update(double seconds);
    void draw(Renderer& renderer);
    void applyPendingChange();
    void finishTransition();
    void keepUntilFrameEnd(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void clear();

private:
    enum class Change { None, Replace, Push, Pop, FinishTransition };

    bool request(Change change, const SceneFactory& factory);
    void enterNext(bool replacing);
    void leaveTransition();
    void discard(ScenePtr scene);
    void collectBusyNodes(Node& node);

    std::vector<ScenePtr> stack_;
    Change pending_ = Change::None;
    ScenePtr next_;
    Transition* transition_ = nullptr;
    bool paused_ = false;
    bool ended_ = false;
    double frameInterval_ = 1.0 / 60;
    ChangeHook changeHook_;
    std::function<void(Scene&)> arrivalHook_;
    std::vector<Node*> busy_;
    std::vector<std::shared_ptr<Node>> removed_;
};

}  // namespace engine
