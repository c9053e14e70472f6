#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A window, placed by its bottom-left corner, onto a container that code scrolls by moving it.
/// Only drawing is clipped: a menu in the container takes touches outside the window too.
class ScrollView : public Node {
public:
    explicit ScrollView(Vec2 viewSize) : container_(add(Layer::create())) { setSize(viewSize); }

    static std::shared_ptr<ScrollView> create(Vec2 viewSize) { return std::make_shared<ScrollView>(viewSize); }

    Layer* container() const { return container_; }

private:
    void renderContent(Renderer& renderer, const Transform& toTarget) override {
        renderer.clipped(toTarget.bounds(contentBounds()), [&] { Node::renderContent(renderer, toTarget); });
    }

    Layer* container_;
};

}  // namespace engine
