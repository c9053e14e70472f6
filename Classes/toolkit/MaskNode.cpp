/*
 * Paints the object into a screen-sized texture and then erases it where the mask is opaque. The
 * texture is the only child added, so the object and mask appear through it alone. Changing either
 * has no visible effect until the next drawing call.
 */
#include "Classes/toolkit/MaskNode.h"

#include "engine/base/Log.h"

namespace game {
namespace {

bool isObject(const std::shared_ptr<Node>& object) {
    return check(object != nullptr, "Invalid sprite for object");
}

bool isMask(const std::shared_ptr<Sprite>& mask) {
    return check(mask != nullptr, "Invalid sprite for mask");
}

}  // namespace

MaskNode::MaskNode(std::shared_ptr<Node> object, std::shared_ptr<Sprite> mask)
    : object_(std::move(object)), masked_(RenderTexture::create(My_ScreenSize)) {
    // Going through setMask gives the first mask its erasing blend too.
    setMask(std::move(mask));
    // The mask erases the alpha and leaves the colours, so they are weighed by the alpha when shown.
    masked_->setBlend({BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha});
    masked_->setPosition(kScreenCentre);
    add(masked_);
}

std::shared_ptr<MaskNode> MaskNode::createMaskForObject(std::shared_ptr<Node> object, std::shared_ptr<Sprite> mask) {
    if (!isObject(object) || !isMask(mask)) return nullptr;
    return std::make_shared<MaskNode>(std::move(object), std::move(mask));
}

void MaskNode::maskWithClear(Colour colour) {
    masked_->clear(colour);
    maskWithoutClear();
}

// Draws over what the texture already holds, so earlier results stay beneath the new one.
void MaskNode::maskWithoutClear() {
    masked_->paint([this](Painter& painter) { painter.draw(object_.get()); });
    reDrawMask();
}

void MaskNode::reDrawMask() {
    masked_->paint([this](Painter& painter) { painter.drawAlphaOnly(mask_.get()); });
}

void MaskNode::setObject(std::shared_ptr<Node> object) {
    // A null object is refused and the old one stays.
    if (isObject(object)) object_ = std::move(object);
}

void MaskNode::setMask(std::shared_ptr<Sprite> mask) {
    if (!isMask(mask)) return;
    mask_ = std::move(mask);
    // Adds nothing of its own and scales what is there by one minus the mask's alpha: at 0.25,
    // three quarters of the alpha remain.
    mask_->setBlend({BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha});
}

}  // namespace game
