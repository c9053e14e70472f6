#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Timers.h"

namespace engine {

class Renderer;

inline constexpr int kNoTag = -1;

/// A thing in a scene. It owns its children, its actions and its timers.
///
/// Visibility and transform pass to children; opacity and colour do not. Rotation is clockwise. Children count from
/// the bottom-left corner of their parent's content, and those at a negative z are drawn behind it.
class Node : public Timed, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. The pointer that `add` returns is good until the end of the frame in which the child is removed.

    template <class Child>
    Child* add(std::shared_ptr<Child> child, int z = 0) {
        Child* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Also ends the actions and timers of everything under the node.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Goes last among its equals, even if z stays the same.
    void setZ(int z);

    // Placement.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// The point that it turns and scales about, as a share of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int opacity() const { return colour_.alpha; }
    void setOpacity(int opacity);
    /// The tint, with the opacity as its alpha.
    Colour colour() const { return colour_; }
    /// Leaves the opacity as it is.
    void setColour(Colour tint) { colour_ = {tint.red, tint.green, tint.blue, colour_.alpha}; }

    // Spaces and hit tests. Boxes ignore visibility, opacity, children and ancestors.

    Transform toParent() const;
    Transform toCanvas() const;
    /// A canvas point in the node's own space; far from everything if the node is flattened.
    Vec2 fromCanvas(Vec2 point) const;
    virtual Rect contentBounds() const { return {{}, size_}; }
    /// The bounding box in the parent's space.
    Rect box() const { return toParent().bounds(contentBounds()); }
    bool holds(Vec2 point) const { return box().contains(point); }
    bool meets(const Node* other) const { return box().meets(other->box()); }

    // Actions. For timers, see Timed.

    Action* run(ActionPtr action, int tag = kNoTag) { return actions_.start(std::move(action), *this, tag); }
    void stopActions() { actions_.stopAll(); }
    void stopActions(int tag) { actions_.stop(tag); }
    Action* actionWithTag(int tag) const { return actions_.find(tag); }
    int actionCount() const { return actions_.count(); }
    TimerList& timerList() final { return timers_; }

    /// Draws the node and its children, wherever the renderer is drawing.
    void render(Renderer& renderer, const Transform& parentToTarget);

    /// Calls `visit` on the node and everything under it, in drawing order.
    template <class Visit>
    void walk(const Visit& visit) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->walk(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->walk(visit);
    }

protected:
    /// Makes `position` the bottom-left corner wherever the anchor is, as for layers.
    void placeByCorner() { placedByCorner_ = true; }
    /// Has `step` called every frame, after the timers and whatever is cancelled or stopped.
    void enableStep() { steps_ = true; }

    virtual void step(float /*seconds*/) {}
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}
    virtual void renderContent(Renderer& renderer, const Transform& toTarget);
    /// Called when the node leaves the game: removed from its parent, or with its parent or scene.
    virtual void onRemoved() {}

private:
    friend class Director;

    void adopt(std::shared_ptr<Node> child, int z);
    std::shared_ptr<Node> detach();
    void retire();

    Node* parent_ = nullptr;
    // The director looks at these four in every node every frame, so they are kept side by side.
    std::vector<std::shared_ptr<Node>> children_;
    ActionList actions_;
    TimerList timers_;
    bool steps_ = false;
    int z_ = 0;
    int tag_ = kNoTag;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Vec2 size_;
    float rotation_ = 0;
    Colour colour_;
    bool visible_ = true;
    bool placedByCorner_ = false;
};

/// A reference that may outlive its node.
template <class Kind>
std::weak_ptr<Kind> weakHandle(Kind* node) {
    return std::static_pointer_cast<Kind>(node->shared_from_this());
}

}  // namespace engine
