/*
 * Walks a scene's node tree and takes a snapshot of the sprites, skeletons and labels whose names
 * fit a pattern. Names are copied and boxes converted to canvas units, so a Sight stays usable
 * after its node has moved or gone.
 */
#include "tools/harness/Sight.h"

#include "engine/Services.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Label.h"

namespace harness {

using namespace engine;

namespace {

bool matches(std::string_view name, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // Tries each length for the star, the empty one included. For "abc" and "a*c", "bc" fails
    // against "c", then "c" fits. The last round tests the empty rest, which lets a closing star
    // match.
    for (auto rest = star; rest <= name.size(); ++rest) {
        if (matches(name.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}

std::optional<std::string_view> nameOf(const Node& node) {
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (!sprite->texture()) return "";
        const std::string_view path = sprite->texture()->name();
        return path.substr(path.rfind('/') + 1);
    }
    if (auto* skeleton = dynamic_cast<const Skeleton*>(&node)) return skeleton->data().name;
    if (auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    // Other nodes are left out, whereas a sprite without a texture is listed under an empty name.
    return std::nullopt;
}

std::string animationOf(const Node& node) {
    auto* skeleton = dynamic_cast<const Skeleton*>(&node);
    return skeleton && skeleton->currentAnimation() ? skeleton->currentAnimation()->name : "";
}

Rect partOnCanvas(const Rect& box) {
    return box.intersection({{}, canvasSize()});
}

}  // namespace

bool Sight::isInView() const {
    return shown && opacity > 0 && partOnCanvas(box).hasArea();
}

Vec2 Sight::centre() const {
    // A box from x = -100 to 100 is cut to 0 to 100 and gives 50. One wholly off the canvas gives
    // its own middle.
    return (partOnCanvas(box).hasArea() ? partOnCanvas(box) : box).centre();
}

std::vector<Sight> sightsUnder(Node& root, std::string_view pattern) {
    std::vector<Sight> sights;
    root.walk([&](Node& node) {
        const auto name = nameOf(node);
        if (!name || !matches(*name, pattern)) return;
        const Transform toCanvas = node.toCanvas();
        sights.push_back({std::string(*name), toCanvas.bounds(node.contentBounds()),
                          toCanvas(node.anchor() * node.size()), node.opacity(), node.isShown(), animationOf(node)});
    });
    return sights;
}

}  // namespace harness
