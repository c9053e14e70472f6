/*
 * Keeps the tree of nodes, turns placement into transforms and draws the result. Children stay
 * sorted by z, which drawing relies on to find where the node's own content goes. Transforms chain
 * up through the parents, and a canvas point comes back down through the inverse of the whole
 * chain.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

Node::~Node() {
    // A child may live on through another shared pointer, and its parent pointer must not dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
    if (!check(child && !child->parent_, "A child must exist and have no parent")) return;
    child->parent_ = this;
    child->z_ = z;
    // After its equals: with siblings at 0, 0 and 5, a new 0 goes in at index 2.
    const auto place = std::ranges::upper_bound(children_, z, {}, [](const auto& sibling) { return sibling->z_; });
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Handing the node to the director first keeps it alive while `retire` walks it and calls
    // `onRemoved`.
    director().keepUntilFrameEnd(detach());
    retire();
}

void Node::retire() {
    walk([](Node& node) {
        node.stopActions();
        node.cancelTimers();
        node.onRemoved();
    });
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    // The parent is read first because `detach` clears it. Actions and timers carry on through the
    // move.
    if (Node* parent = parent_) parent->adopt(detach(), z);
}

void Node::setOpacity(int opacity) {
    colour_.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const {
    const Vec2 pivot = anchor_ * size_;
    Transform transform = Transform::placing(placedByCorner_ ? position_ + pivot : position_, -rotation_, scale_);
    if (skew_ != Vec2{}) {
        transform = transform * Transform{{1, std::tan(radians(skew_.y))}, {std::tan(radians(skew_.x)), 1}, {}};
    }
    // Shifts the origin so that the pivot lands on the position. With size 100 by 50, a centred
    // anchor, scale 2 and position (200, 100), the origin becomes (100, 50).
    transform.origin = transform(-pivot);
    return transform;
}

Transform Node::toCanvas() const {
    return parent_ ? parent_->toCanvas() * toParent() : toParent();
}

Vec2 Node::fromCanvas(Vec2 point) const {
    const auto inverse = toCanvas().inverse();
    return inverse ? (*inverse)(point) : Vec2{-1e9, -1e9};
}

void Node::render(Renderer& renderer, const Transform& parentToTarget) {
    if (visible_) renderContent(renderer, parentToTarget * toParent());
}

void Node::renderContent(Renderer& renderer, const Transform& toTarget) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, toTarget);
    draw(renderer, toTarget);
    for (; child != children_.end(); ++child) (*child)->render(renderer, toTarget);
}

}  // namespace engine
