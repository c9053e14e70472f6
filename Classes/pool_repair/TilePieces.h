#pragma once

#include "Classes/pool_repair/RepairLayer.h"

namespace game::pool_repair {

/// The floor's last step: four pieces of new tiles, each dragged onto the gap of its own shape.
class TilePieces : public RepairPart {
public:
    /// The new floor is painted on the panel: `uncover` takes away the cell of that number, which hides it.
    TilePieces(RepairLayer& repair, std::function<void(int)> uncover);

    void enter();
    void press(Vec2 point);
    void move(Vec2 finger);
    void release();

private:
    struct Piece {
        int number;
        Sprite* sprite;
        Sprite* slot;
        bool isPlaced = false;
    };

    void take(Piece& piece);
    void lay(Piece& piece);
    void Phase_Complate();

    std::function<void(int)> uncover_;
    std::vector<Piece> pieces_;
    Sprite* probe_;
    Piece* inHand_ = nullptr;
};

}  // namespace game::pool_repair
