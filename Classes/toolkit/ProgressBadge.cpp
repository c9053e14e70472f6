/*
 * Puts together the backing, bar and frame of a progress heart in one of three layouts, and
 * returns plain pointers to them. In the first two the backing and the bar are children of the
 * frame, so they are placed in its coordinates and move with it.
 */
#include "Classes/toolkit/ProgressBadge.h"

namespace game {

ProgressTimer* addBar(Node* parent, const std::string& file, Vec2 position, int z) {
    ProgressTimer* bar = parent->add(ProgressTimer::create(file), z);
    bar->setPosition(position);
    return bar;
}

ProgressBadge ProgressBadge::stacked(Node* parent, Vec2 position, int z, const std::string& cover) {
    constexpr Vec2 kInFrame{75, 60};
    Sprite* frame = addSprite(parent, "Empty_outer_stageButton.png", position, z);
    addSprite(frame, cover, kInFrame, 3);
    // The values must follow the order of the fields: frame, backing, bar. Frame and backing have
    // the same type, so a swap would still compile.
    return {frame, addSprite(frame, "inner_stageButton.png", kInFrame, 1),
            addBar(frame, "outer_stageButton.png", kInFrame, 2)};
}

ProgressBadge ProgressBadge::behindFrame(Node* parent, Vec2 position, int z, Vec2 barInFrame) {
    Sprite* frame = addSprite(parent, "Empty_outer_stageButton.png", position, z);
    // Both children share depth -1, below the frame's own picture. Braces evaluate from left to
    // right, so the backing is added first and the bar lies over it.
    return {frame, addSprite(frame, "inner_stageButton.png", {75, 65}, -1),
            addBar(frame, "outer_stageButton.png", barInFrame, -1)};
}

ProgressBadge ProgressBadge::loose(Node* parent, Vec2 backing, Vec2 bar, Vec2 frame, int z) {
    // Filled by name because the pictures are added backing first and frame last, which is not the
    // order of the fields.
    ProgressBadge badge;
    badge.progress_back = addSprite(parent, "SpaView_inner_stageButton.png", backing, z);
    badge.progress_bar = addBar(parent, "SpaView_outer_stageButton.png", bar, z);
    badge.progress_frame = addSprite(parent, "SpaView_Empty_outer_stageButton.png", frame, z);
    return badge;
}

}  // namespace game
