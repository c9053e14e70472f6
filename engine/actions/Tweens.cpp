/*
 * Makes the elementary actions, which change one property of a node over time or at a single
 * moment. A tween calls its plan on starting, and the motion it gets back keeps the starting value
 * and sets the node for each share of the way. Because the plan runs again at every start, a
 * repeated relative move goes on from where the node stands.
 */
#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ProgressTimer.h"

namespace engine {
namespace {

/// Shows a node at a share of the way. It is made when the step starts, so it knows where the node was then.
using Motion = std::function<void(float share)>;

class Tween final : public Action {
public:
    Tween(float seconds, std::function<Motion(Node&)> plan) : Action(seconds), plan_(std::move(plan)) {}

private:
    void onStart() override { motion_ = plan_(target()); }
    // A tween without length is at its end at once, which also avoids dividing by zero. Under an
    // ease the share may lie outside 0 to 1.
    void onSeek(double time) override { motion_(duration() > 0 ? static_cast<float>(time / duration()) : 1); }
    void onFinish() override { motion_(1); }

    std::function<Motion(Node&)> plan_;
    Motion motion_;
};

ActionPtr tween(float seconds, std::function<Motion(Node&)> plan) {
    return std::make_unique<Tween>(seconds, std::move(plan));
}

// Acts on finishing and ignores seeks. As the last step of a chain it therefore waits until the
// chain itself finishes.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}

private:
    void onFinish() override { effect_(target()); }

    std::function<void(Node&)> effect_;
};

// Leaves all the hooks empty: its duration alone holds back the next step of a chain.
class Delay final : public Action {
public:
    explicit Delay(float seconds) : Action(seconds) {}
};

/// Moves by the change in `path` since the last frame, so that other moves are not undone.
ActionPtr travel(float seconds, const std::function<Vec2(float share)>& path) {
    return tween(seconds, [path](Node& node) {
        return [&node, path, base = node.position(), last = node.position()](float t) mutable {
            // Takes in what others did to the position since the last call. On a way of 100, the
            // node stands at 50 at share 0.5; if something pushes it to 60, `base` becomes 10, and
            // share 0.6 puts it at 70.
            base += node.position() - last;
            last = base + path(t);
            node.setPosition(last);
        };
    });
}

Motion turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

Motion fading(Node& node, float from, float to) {
    // The cast drops the fraction, but the end is still exact, since std::lerp at 1 gives `to`
    // itself.
    return [&node, from, to](float t) { node.setOpacity(static_cast<int>(std::lerp(from, to, t))); };
}

// Stands in where the node is of the wrong kind, since calling an empty std::function would throw.
void standStill(float /*share*/) {}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, [position](Node& node) {
        // Sets the place outright from the remembered start, so it overrides other moves made
        // meanwhile.
        return [&node, from = node.position(), position](float t) { node.setPosition(lerp(from, position, t)); };
    });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [offset](float t) { return offset * t; });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](float t) {
        const float hop = std::fmod(t * jumps, 1.0f);
        // A parabola that is 0 at both ends of a hop and reaches `height` in its middle. With 2
        // jumps, share 0.25 is the top of the first and share 0.5 is back on the line; at share 1
        // `hop` is 0 again, so the node lands on the offset.
        return offset * t + Vec2{0, height * 4 * hop * (1 - hop)};
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

ActionPtr scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) { node.setScale(lerp(from, scale, t)); };
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        float from = std::fmod(node.rotation(), 360.0f);
        const float way = degrees - from;
        // Shifts the start by a turn, which looks the same. From 350 to 10 the way is -340, so the
        // start becomes -10 and the node turns 20 forwards.
        if (std::abs(way) > 180 && std::abs(way) < 360) from += std::copysign(360.0f, way);
        return turning(node, from, degrees);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    // Takes the angle as it is, so 720 turns the node twice.
    return tween(seconds, [degrees](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

ActionPtr skewTo(float seconds, Vec2 degrees) {
    return tween(seconds, [degrees](Node& node) {
        return [&node, from = node.skew(), degrees](float t) { node.setSkew(lerp(from, degrees, t)); };
    });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

ActionPtr fadeIn(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, 0, 255); });
}

ActionPtr fadeOut(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, 255, 0); });
}

ActionPtr progressTo(float seconds, float percentage) {
    // The return type is spelled out because the two returns differ: one is a function, the other
    // a lambda.
    return tween(seconds, [percentage](Node& node) -> Motion {
        auto* bar = dynamic_cast<ProgressTimer*>(&node);
        if (!check(bar != nullptr, "Only a progress timer has a percentage")) return standStill;
        return [bar, from = bar->percentage(), percentage](float t) {
            bar->setPercentage(std::lerp(from, percentage, t));
        };
    });
}

ActionPtr frames(const std::vector<std::string>& files, float secondsEach) {
    std::vector<TexturePtr> pictures;
    pictures.reserve(files.size());
    // Fetched when the action is made, not when it plays, and reused each time it starts.
    for (const std::string& file : files) pictures.push_back(textures().get(file));

    return tween(secondsEach * files.size(), [pictures](Node& node) -> Motion {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!check(sprite && !pictures.empty(), "Frames need a sprite and pictures")) return standStill;
        // Starting does not seek, so the first picture has to be set here to show at once.
        sprite->setPicture(pictures.front());
        return [sprite, pictures](float t) {
            const int count = std::ssize(pictures);
            // The small addition keeps a product rounded to just under a whole number from showing
            // the picture before. With 4 pictures, share 0.5 gives index 2, and share 1 gives 4,
            // which is clamped to 3.
            sprite->setPicture(pictures[std::clamp(static_cast<int>(t * count + 1e-4f), 0, count - 1)]);
        };
    });
}

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position) {
    return std::make_unique<Instant>([position](Node& node) { node.setPosition(position); });
}

ActionPtr call(std::function<void()> callback) {
    // The callback must not be empty, as calling it would throw. It may stop the chain it belongs
    // to, which looks at `isRunning` after each step.
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

}  // namespace engine
