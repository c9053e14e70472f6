#include <fmt/core.h>

#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

constexpr const char* kRing = "Indication.png";
constexpr std::size_t kScrewCount = 4;

// Where a tool works, from the finger that holds it.
constexpr Vec2 kScrewdriverBlade{0, 154};
constexpr Vec2 kDrillBit{-110, 112};
constexpr Vec2 kSpatulaBlade{-65, 70};

/// The bare ends as they are drawn: a wire's pictures are far larger than its ink.
struct BrokenWire {
    const char* half;
    Vec2 from;
    Vec2 to;
};

constexpr BrokenWire kWires[] = {{"poolRepair_redLeft.png", {406, 453}, {472, 508}},
                                 {"poolRepair_greenLeft.png", {459, 566}, {534, 563}},
                                 {"poolRepair_blueLeft1.png", {605, 274}, {676, 302}}};
/// Where each piece in hand is drawn exactly over its gap.
constexpr Vec2 kGaps[] = {{370, 356}, {368, 546}, {585, 480}, {718, 589}};

class PoolRepairPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (hand.see("poolRepair_lifeguardChair.png")) return mendChair();
        if (hand.see("poolRepair_speaker_back01.png")) return mendSpeaker();
        if (hand.see("poolRepair_tilesPopupBack.png")) return mendTiles();
        if (const auto hose = settled("poolRepair_hose_panel.png")) return hand.tap(hose->centre());
        if (const auto rings = hand.seeAll(kRing); !rings.empty()) {
            hand.tap(anyOf(rings).centre());
            hand.wait(1.2);
        }
    }

private:
    /// A thing in view, once it has stopped moving.
    std::optional<Sight> settled(std::string_view pattern) {
        const auto before = hand.see(pattern);
        if (!before) return {};
        hand.wait(0.4);
        const auto now = hand.see(pattern);
        return now && distance(now->position, before->position) < 1 ? now : std::nullopt;
    }

    /// Picks a thing up, and brings it to the ring that then appears. It is held `reach` from the finger.
    void carryToRing(const Sight& thing, Vec2 reach) {
        hand.press(thing.centre());
        hand.wait(0.3);
        // A repair's own rings are drawn last: one for each place that the thing can go.
        if (auto rings = hand.seeAll(kRing); !rings.empty()) {
            if (rings.size() > kScrewCount) rings.erase(rings.begin(), rings.end() - kScrewCount);
            hand.slideTo(anyOf(rings).centre() - reach, 0.6);
        }
        hand.lift();
    }

    /// The praise heard so far differs from seed to seed, and so does the choice.
    const Sight& anyOf(const std::vector<Sight>& sights) const {
        std::size_t heard = 0;
        for (const auto& event : hand.game().events()) heard += event.subject.size();
        return sights.at(heard % sights.size());
    }

    void mendChair() {
        if (const auto icon = settled("poolRepair_woodSaw_icon.png")) return carryToRing(*icon, {-60, 65});
        if (const auto leg = settled("poolRepair_leg_fixed2.png")) return carryToRing(*leg, {0, 0});
        if (const auto saw = settled("poolRepair_woodSaw_tool.png")) return sawThrough(*saw);
        if (const auto hammer = settled("poolRepair_hammer_tool.png")) {
            if (!isOnChair(*hammer)) return carryToRing(*hammer, {0, 30});
            hand.tap(hammer->centre());
            return hand.wait(1);
        }
        if (const auto nail = settled("poolRepair_nail01.png"); nail && !isOnChair(*nail)) carryToRing(*nail, {0, 100});
    }

    bool isOnChair(const Sight& thing) const {
        const auto chair = hand.see("poolRepair_lifeguardChair.png");
        return chair && chair->box.contains(thing.position);
    }

    /// To and fro, as the hand hint shows it.
    void sawThrough(const Sight& saw) {
        hand.press(saw.centre());
        for (int stroke = 0; stroke < 10; ++stroke) hand.slideTo({stroke % 2 ? 470 : 370, saw.centre().y});
        hand.lift();
        hand.wait(3);
    }

    void mendSpeaker() {
        if (hand.see("poolRepair_wires_back.png")) return joinWires();
        if (const auto mark = settled("rub_indication.png")) return hand.tap(mark->centre());
        if (const auto screwdriver = settled("poolRepair_screwdriver_01.png")) {
            return carryToRing(*screwdriver, kScrewdriverBlade);
        }
        if (!hand.see("poolRepair_speaker_closed.png")) return;
        hand.wait(0.5);
        const auto firstBase = hand.see("poolRepair_hexagonScrewBase.png");
        for (const Sight& screw : hand.seeAll("poolRepair_screw_03.png")) {
            const bool isInTray = firstBase && screw.position.x < firstBase->box.min.x;
            if (isInTray) return carryToRing(screw, {0, 90});
        }
    }

    void joinWires() {
        hand.wait(1);
        for (const BrokenWire& wire : kWires) {
            if (hand.see(wire.half)) return hand.drag(wire.from, wire.to, 0.7);
        }
    }

    void mendTiles() {
        if (const auto drill = settled("poolRepair_drill_tool_*.png")) {
            std::vector<Sight> broken;
            for (int cell = 1; cell <= 11; ++cell) {
                if (const auto sight = hand.see(fmt::format("poolRepair_tile_{}.png", cell))) broken.push_back(*sight);
            }
            return sweep(*drill, kDrillBit, broken);
        }
        if (const auto spatula = settled("poolRepair_spatula_tool_*.png")) {
            return sweep(*spatula, kSpatulaBlade, hand.seeAll("poolRepair_tiles_04_demaged.png"));
        }
        for (int number = 1; Vec2 gap : kGaps) {
            // The picture has one more underscore while the piece is in hand.
            if (const auto piece = settled(fmt::format("poolRepair_tiles*0{}_puzzle.png", number++))) {
                return hand.drag(piece->centre(), gap - Vec2{0, 70}, 0.8);
            }
        }
    }

    void sweep(const Sight& tool, Vec2 reach, const std::vector<Sight>& cells) {
        hand.press(tool.position);
        for (const Sight& cell : cells) hand.slideTo(cell.centre() - reach, 0.4);
        hand.lift();
        hand.wait(1);
    }
};

const Plays<PoolRepairPlayer> kPoolRepair{"Pool_Repair"};

}  // namespace
}  // namespace autoplay
