#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene that leads from the running scene to another. Both run, without input, until it finishes.
class Transition : public Scene {
protected:
    Transition(float duration, ScenePtr incoming);

    float duration() const { return duration_; }
    Scene& incoming() const { return *incoming_; }
    /// Null when there was no scene before.
    Scene* outgoing() const { return outgoing_.get(); }

    /// Starts the effect, which must end by calling `finish`.
    virtual void onEnter() = 0;
    virtual void onExit() {}
    void swapScenes();
    void finish();

    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    friend class Director;

    float duration_;
    ScenePtr incoming_;
    ScenePtr outgoing_;
};

/// The new scene shows through a window that opens from the middle.
class ProgressInOutTransition final : public Transition {
public:
    ProgressInOutTransition(float duration, ScenePtr incoming) : Transition(duration, std::move(incoming)) {}

    /// Null for a null scene.
    static ScenePtr create(float duration, ScenePtr incoming);

private:
    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toTarget) override;

    Node* window_ = nullptr;
};

/// Fades to black, and from black to the new scene.
class FadeTransition final : public Transition {
public:
    FadeTransition(float duration, ScenePtr incoming) : Transition(duration, std::move(incoming)) {}

    /// Null for a null scene.
    static ScenePtr create(float duration, ScenePtr incoming);

private:
    void onEnter() override;
};

}  // namespace engine
