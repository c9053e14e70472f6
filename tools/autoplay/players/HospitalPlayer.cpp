#include <utility>

#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

constexpr const char* kMarker = "playarea_Indication.png";
constexpr const char* kRing = "Indication.png";
constexpr const char* kPlaster = "Paint_painthand_panel.png";
constexpr const char* kTeaBag = "Doctore_Tea_teaBag_02.png";

/// Something to carry to a marked place, and where its business end is, seen from its middle.
struct Errand {
    const char* thing;
    const char* target;
    Vec2 tip{};
};

// What a pop-up offers comes first, since the tray is still to be seen behind it.
constexpr Errand kErrands[] = {
    {"DoctoreView_pipette1.png", kMarker},    {"Doctore_Inj_Injection_0*", kRing, {-74, -52}},
    {"Doctore_Inj_bandaid_01.png", kRing},    {kTeaBag, kMarker},
    {"DoctoreView_eyewash.png", kMarker},     {"Doctore_Inj_Injection_panel.png", kMarker, {86, 10}},
    {"Doctore_pannelteaBag_04.png", kMarker}, {kPlaster, kMarker},
};

class HospitalPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        // Lets go of anything that a cancelled touch has left in the air.
        if (std::exchange(isFirstTurn_, false)) hand.tap({1000, 20});

        for (const char* mark : {kMarker, kRing}) {
            if (const auto sight = hand.see(mark)) return tapAndWatch(*sight);
        }
        // The hand points at everything but a dropped plaster and the second tea bag.
        const auto pointer = hand.see("Tovrane Hand.png");
        if (!pointer && !hand.see(kPlaster) && !hand.see(kTeaBag)) return;

        if (const auto line = hand.see("Doctore_iv_ivConected_02.png")) return tapAndWatch(*line);
        if (pointer && hand.see("Doctore_iv_ivBag_01.png")) return tapAndWatch(*pointer);
        if (const auto aloe = hand.see("DoctoreView_aloevera.png")) return soothe(*aloe);
        if (const auto scanner = hand.see("Doctore_View_xray_panel.png")) return scan(*scanner);
        for (const Errand& errand : kErrands) {
            if (const auto thing = hand.see(errand.thing)) return carry(*thing, errand);
        }
    }

private:
    void tapAndWatch(const Sight& sight) {
        hand.tap(sight.centre());
        hand.wait(0.7);
    }

    void carry(const Sight& thing, const Errand& errand) {
        const Vec2 finger = thing.centre();
        hand.press(finger);
        hand.rub(finger, 15, 0);
        if (const auto target = hand.see(errand.target)) {
            // Most things ride above the finger.
            const auto held = hand.see(errand.thing);
            const Vec2 ride = held ? held->position - finger : Vec2{};
            hand.slideTo(target->centre() - ride - errand.tip, 0.6);
        }
        hand.lift();
        hand.wait(0.7);
    }

    void soothe(const Sight& aloe) {
        hand.press(aloe.centre());
        for (const Sight& hint : hand.seeAll("rub_indication.png")) {
            hand.slideTo(hint.centre());
            hand.rub(hint.centre(), 52);
        }
        hand.lift();
    }

    /// Sweeps the patient from the feet up.
    void scan(const Sight& scanner) {
        const auto patient = hand.see("Cat_Character_*");
        if (!patient) return;
        hand.press(scanner.centre());
        for (float y = 60; y < 700 && !hand.see("Puppy_arrow.png"); y += 80) {
            hand.slideTo({patient->position.x - 200, y});
            hand.slideTo({patient->position.x + 40, y}, 0.5);
        }
        hand.lift();
    }

    bool isFirstTurn_ = true;
};

/// A fill, a wavy line and a sticker.
class PaintingPlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        hand.wait(1);
        tap("Pain_main_tool_0.png");
        tap("magic_pen1.png");
        drawWave();
        tap("Pain_main_tool_1.png");
        tap("Paint_colors1.png");
        tap("Pain_main_tool_2.png");
        tap("Paint_Thumsticker2.png");
        tap("Paint_done.png");
    }

private:
    void tap(const char* picture) {
        const auto sight = hand.see(picture);
        if (!sight) return;
        hand.tap(sight->centre());
        hand.wait(1.1);
    }

    void drawWave() {
        const auto plaster = hand.see("Paint_pato.png");
        if (!plaster) return;
        const Vec2 start = plaster->centre() + Vec2{-120, 85};
        hand.press(start);
        for (int bend = 1; bend <= 6; ++bend) {
            hand.slideTo(start + Vec2{40, -29} * bend + Vec2{30, 40} * (bend % 2 ? 1 : -1), 0.25);
        }
        hand.lift();
    }
};

const Plays<HospitalPlayer> kHospital{"Doctore_View"};
const Plays<PaintingPlayer> kPainting{"Paint_View"};

}  // namespace
}  // namespace autoplay
