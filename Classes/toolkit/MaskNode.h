#pragma once

#include "Classes/app/Globals.h"
#include "engine/widgets/RenderTexture.h"

namespace game {

/// Shows an object with a hole wherever a mask sprite is opaque. What it shows changes only when told to draw.
class MaskNode final : public Node {
public:
    MaskNode(std::shared_ptr<Node> object, std::shared_ptr<Sprite> mask);

    /// Null if either is missing.
    static std::shared_ptr<MaskNode> createMaskForObject(std::shared_ptr<Node> object, std::shared_ptr<Sprite> mask);

    void mask() { maskWithClear(kTransparent); }
    void maskWithClear(Colour colour);
    void maskWithoutClear();
    /// Erases again, without drawing the object.
    void reDrawMask();

    void setObject(std::shared_ptr<Node> object);
    void setMask(std::shared_ptr<Sprite> mask);
    Sprite* maskSprite() const { return mask_.get(); }
    RenderTexture* getMasked() const { return masked_.get(); }
    void setMasked(std::shared_ptr<RenderTexture> texture) { masked_ = std::move(texture); }

private:
    std::shared_ptr<Node> object_;
    std::shared_ptr<Sprite> mask_;
    std::shared_ptr<RenderTexture> masked_;
};

}  // namespace game
