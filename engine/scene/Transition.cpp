/*
 * Draws two scenes together while an effect runs on a child node of the transition, and tells the
 * director when it is over. Each effect is a sequence of actions started in `onEnter`, whose last
 * step calls `finish`.
 */
#include "engine/scene/Transition.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/RenderTexture.h"

namespace engine {

Transition::Transition(float duration, ScenePtr incoming)
    : Scene("Transition"), duration_(duration), incoming_(std::move(incoming)) {}

void Transition::swapScenes() {
    if (outgoing_) outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void Transition::finish() {
    director().finishTransition();
}

void Transition::draw(Renderer& renderer, const Transform& toTarget) {
    if (outgoing_) outgoing_->render(renderer, toTarget);
    incoming_->render(renderer, toTarget);
}

ScenePtr ProgressInOutTransition::create(float duration, ScenePtr incoming) {
    return incoming ? std::make_shared<ProgressInOutTransition>(duration, std::move(incoming)) : nullptr;
}

void ProgressInOutTransition::onEnter() {
    window_ = add(Layer::create());
    window_->setScale(0);
    // The window draws nothing itself; its growing box is the opening that `draw` clips to.
    window_->run(sequence(scaleTo(duration(), 1), call([this] { finish(); })));
}

void ProgressInOutTransition::draw(Renderer& renderer, const Transform& toTarget) {
    // A covered scene keeps its own scale, so the transition's is not put on top of it.
    if (outgoing()) outgoing()->render(renderer, {});
    // The box grows about its centre: on an 800 by 600 canvas at scale 0.5, it is 400 by 300 with
    // its corner at (200, 150).
    renderer.clipped(toTarget.bounds(window_->box()), [&] { incoming().render(renderer, toTarget); });
}

ScenePtr FadeTransition::create(float duration, ScenePtr incoming) {
    return incoming ? std::make_shared<FadeTransition>(duration, std::move(incoming)) : nullptr;
}

void FadeTransition::onEnter() {
    // The base `draw` renders both scenes, the new one on top, so it stays hidden until the swap.
    incoming().setVisible(false);
    RenderTexture* veil = add(RenderTexture::create(canvasSize()));
    veil->clear({0, 0, 0, 255});
    veil->setPosition(canvasSize() / 2);
    veil->setOpacity(0);
    // The swap comes while the veil covers both scenes: with a duration of 1, at 0.5.
    veil->run(sequence(fadeIn(duration() / 2), call([this] { swapScenes(); }), fadeOut(duration() / 2),
                       call([this] { finish(); })));
}

}  // namespace engine
