/*
 * Catches one marked leaf per stroke, then plays out the rest of the stroke on timers. catchLeaf()
 * freezes touches and leaves the hand, LeavesEffect() shows the leaf's copy on the heap 0.6
 * seconds later, and TouchOn() sends the net home 0.3 seconds after that. Touches thaw there,
 * except after the last leaf, when Complate_Leave() thaws them and sweeps the heap away.
 */
#include "Classes/pool_cleaning/Net.h"

namespace game::pool_cleaning {
namespace {

/// From the hoop to the end of the pole, which is where the net is held.
constexpr float kLength = 200;

constexpr Tool::Design kNet{.icon = "Clean_3net_icon.png",
                            .iconPlace = {95 - 0.7 * I5_Width, 520},
                            .picture = "Cleaning_pnlCleaning_pnl_1net.png",
                            .anchor = {1, 0.5f},
                            .rest = {93, 257},
                            .probeOffset = {-kLength, 40},
                            .probeScale = {4, 4},
                            .firstMarker = 1};

}  // namespace

Net::Net(const Workplace& workplace, Items leaves)
    : Tool(workplace, kNet, std::move(leaves)), heap_(layer()->add(Layer::create())) {
    // One hidden copy for each leaf, in the order of items_, so that the same index serves both
    // lists.
    for (const auto& picture : numbered("Clean_leaves_%d.png", 1, itemCount())) {
        heapedLeaves_.push_back(addSprite(heap_, picture, {920, 488}));
        heapedLeaves_.back()->setOpacity(0);
    }
    broom_ = addSprite(heap_, "Cleaning_ply_mop.png", {1500, 631});
    broom_->setAnchor({0.9f, 1});
    broom_->run(forever(rotateTo(0.2f, 5), rotateTo(0.2f, 0)));
}

void Net::onTaken(Vec2 finger) {
    holdAt(finger + Vec2{kLength, 0});
    Narrator& narrator = workplace_.narrator;
    if (!narrator.isPausing() && randomBelow(2) == 0) narrator.prompt("remove all the leaves.mp3", 2.5f);
}

void Net::drag(Vec2 finger) {
    // Near the left edge the hoop would be out of sight.
    holdAt(finger.x < kLength ? finger + Vec2{kLength, 0} : finger);
    if (const auto leaf = markedItemInReach()) catchLeaf(*leaf);
}

void Net::catchLeaf(int leaf) {
    ++itemsDone_;
    hideMarker(leaf);
    items_[leaf].sprite->setOpacity(0);
    workplace_.grip.freeze();
    // With the hand empty, further moves cannot disturb the timed motion. Grip will not release
    // this tool either, which is why TouchOn() sends it back itself.
    workplace_.grip.letGo();
    audio().play("LEAVES COLLECT.mp3");
    sprite_->setPicture("Cleaning_pnl2net.png");
    after(0.4f, &Net::Change_NetTex);
    layer()->run(soundAfter(0.3f, "leaves drag.mp3", 3.0f));
    sprite_->run(sequence(delay(0.2f), rotateTo(0.2f, -40), rotateTo(0.2f, 40)));
    after(0.6f, &Net::LeavesEffect, leaf);
}

void Net::LeavesEffect(int leaf) {
    hideMarkers();
    // Praise may stop every effect, so it comes before the drop sound.
    Narrator::praise();
    audio().play("LEAVES DROP.mp3");
    heapedLeaves_[leaf]->setOpacity(255);
    heapedLeaves_[leaf]->run(
        sequence(jumpBy(0.2f, {0, 0}, 10, 1), spawn(rotateTo(0.2f, 720), moveTo(0.2f, {979, 401}))));
    after(0.3f, &Net::TouchOn);
    // Until now the leaf was only transparent; this parks it for good.
    items_[leaf].clearAway();
}

void Net::TouchOn() {
    sprite_->setRotation(0);
    burst({908, 373}, 0.5f);
    goBack(0.05f);
    if (!isFinished()) return workplace_.grip.thaw();
    after(0.8f, &Net::Complate_Leave);
    workplace_.toolFinished(2.0f);
}

void Net::Complate_Leave() {
    audio().play("mop sweep.mp3");
    workplace_.grip.thaw();
    broom_->run(moveTo(0.5f, {971, 631}));
    heap_->run(sequence(delay(0.7f), moveTo(1.0f, {400, 0})));
}

}  // namespace game::pool_cleaning
