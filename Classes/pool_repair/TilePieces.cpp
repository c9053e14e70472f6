/*
 * Runs the drag and drop of four tile pieces. The constructor leaves them out to the sides,
 * enter() slides them to their rest places, and press(), move() and release() then carry one piece
 * at a time through inHand_. When the probe that follows the finger meets the piece's slot, lay()
 * parks the piece and uncovers its floor cells, and a delayed check ends the repair step if no
 * piece is left. inHand_ points into pieces_, so that vector must not grow after the constructor.
 */
#include "Classes/pool_repair/TilePieces.h"

#include <algorithm>

namespace game::pool_repair {
namespace {

struct PiecePlan {
    Vec2 wings;
    Vec2 rest;
    Vec2 probeFromFinger;
    Vec2 slot;
    float slotScale;
    // Numbered from 1, as `uncover` takes them. The four lists together name each cell from 1 to
    // 11 once.
    std::vector<int> cells;
    float burstWait;
    float checkWait;
};

const PiecePlan kPieces[] = {
    {{-355, 329}, {121, 97}, {0, 40}, {370, 326}, 2, {1, 2, 3, 4, 5}, 0.1f, 1},
    {{-355, 329}, {77, 291}, {0, 65}, {368, 541}, 2, {7, 9}, 0.1f, 1},
    {{1355, 329}, {897, 127}, {-25, 85}, {560, 495}, 1.5f, {6, 8, 11}, 0.1f, 1},
    {{1355, 329}, {889, 317}, {0, 65}, {718, 584}, 2, {10}, 1.2f, 2},
};

constexpr const char* kLoosePicture = "poolRepair_tiles0%d_puzzle.png";
constexpr const char* kInHandPicture = "poolRepair_tiles_0%d_puzzle.png";
constexpr float kFullSize = 1.1f;
constexpr int kLooseZ = 2;
constexpr int kInHandZ = 5;

// Numbers run from 1 to 4 and are not checked: planOf(3) reads kPieces[2].
const PiecePlan& planOf(int number) {
    return kPieces[number - 1];
}

}  // namespace

TilePieces::TilePieces(RepairLayer& repair, std::function<void(int)> uncover)
    : RepairPart(repair), uncover_(std::move(uncover)), probe_(addProbe(popup(), kParked, 2)) {
    for (int number = 1; const PiecePlan& plan : kPieces) {
        Sprite* sprite = addSprite(popup(), numbered(kLoosePicture, number), plan.wings, kLooseZ);
        sprite->setScale(kFullSize);
        sprite->run(beckon());
        pieces_.push_back({number++, sprite, addProbe(popup(), plan.slot, plan.slotScale)});
    }
}

void TilePieces::enter() {
    layer()->run(soundAfter(1.4f, "entry effect.mp3", 3));
    for (const Piece& piece : pieces_) {
        ActionPtr slide = sequence(delay(1.5f), moveTo(0.5f, planOf(piece.number).rest));
        // Only piece 1 carries the spoken prompt, so it is heard once, when the slide ends: 1.5 +
        // 0.5 = 2 s after enter().
        if (piece.number == 1) {
            slide = sequence(std::move(slide), SoundAction::create("9.Now Place the tiles.mp3", 2.01f));
        }
        piece.sprite->run(std::move(slide));
    }
}

void TilePieces::press(Vec2 point) {
    for (Piece& piece : pieces_) {
        if (!piece.isPlaced && piece.sprite->holds(point)) return take(piece);
    }
}

void TilePieces::take(Piece& piece) {
    // A second finger must not strand the piece in hand, which may be above the canvas.
    if (inHand_ != &piece) release();
    inHand_ = &piece;
    TapButtonSound();
    piece.sprite->stopActions();
    piece.sprite->setScale(kFullSize);
    piece.sprite->setZ(kInHandZ);
    piece.sprite->run(ImageChange::create(numbered(kInHandPicture, piece.number), 0.1f));
}

void TilePieces::move(Vec2 finger) {
    if (!inHand_) return;
    inHand_->sprite->setPosition(finger + Vec2{0, 70});
    // The probe decides the hit, not the picture. For piece 1, a finger at {370, 286} puts the
    // probe at {370, 326}, the centre of the slot, while the picture is drawn at {370, 356}.
    probe_->setPosition(finger + planOf(inHand_->number).probeFromFinger);
    if (probe_->meets(inHand_->slot)) lay(*inHand_);
}

void TilePieces::release() {
    if (!inHand_) return;
    Sprite* sprite = inHand_->sprite;
    sprite->setPosition(planOf(inHand_->number).rest);
    sprite->setZ(kLooseZ);
    sprite->run(beckon());
    sprite->run(ImageChange::create(numbered(kLoosePicture, inHand_->number), 0.1f));
    inHand_ = nullptr;
}

void TilePieces::lay(Piece& piece) {
    const PiecePlan& plan = planOf(piece.number);
    // Cleared here, so that lifting the finger finds no piece in hand and release() does not send
    // this one back to its rest place.
    inHand_ = nullptr;
    piece.isPlaced = true;
    audio().play("joint tile.mp3");
    park(piece.sprite);
    for (int cell : plan.cells) uncover_(cell);
    repair().bursts()->MyParticle(Burst::Phase, plan.slot, plan.burstWait);
    after(plan.checkWait, &TilePieces::Phase_Complate);
}

void TilePieces::Phase_Complate() {
    if (!std::ranges::all_of(pieces_, &Piece::isPlaced)) return;
    audio().play("THE NEW TILES LOOK AWESOME .mp3");
    repair().bursts()->ResetParticle(Burst::Tool, {495, 438}, 0.5f);
    repair().finish(2);
}

}  // namespace game::pool_repair
