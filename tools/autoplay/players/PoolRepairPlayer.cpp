#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

class PoolRepairPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (const auto hose = hand.see("poolRepair_hose_panel.png")) return hand.tap(hose->centre());
        if (const auto ring = hand.see("Indication.png")) {
            hand.tap(ring->centre());
            hand.wait(1.2);
        }
    }
};

const Plays<PoolRepairPlayer> kPoolRepair{"Pool_Repair"};

}  // namespace
}  // namespace autoplay
