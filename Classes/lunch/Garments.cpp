/*
 * Decides which cat gets the towel or the cap from where the garment is held. offer() tries the
 * box against a table with rows for each cat and posture; on a match it gives the garment, dresses
 * the cat and sets a timer to undress it. Meanwhile the tool's sprite snaps to the cat, vanishes
 * and grows back at home.
 */
#include "Classes/lunch/Garments.h"

namespace game::lunch {
namespace {

using enum Posture;

// Pairs the area in which a cat takes the garment with the point where the sprite is put down,
// which need not be the centre of that area.
struct Fitting {
    Reach reach;
    Vec2 drop;
    /// How long the towel stays there, unseen.
    float stay = 0.3f;
};

// Some places have two rows, one for a cat that asked and one for a cat that did not, so that each
// can have its own area. Cat 1, seated, is reached around {280, 490} with size 5 if it asked, and
// around {260, 480} with size 20 if not. A row without such a condition serves both.
constexpr Fitting kTowelFittings[] = {
    {{1, Seated, square({280, 490}, 5), Reach::IfAsked}, {260, 480}},
    {{1, Seated, square({260, 480}, 20), Reach::IfNotAsked}, {260, 480}},
    {{1, Standing, square({300, 330}, 20)}, {310, 320}},
    {{2, Seated, square({400, 510}, 20)}, {425, 510}},
    {{2, Standing, square({490, 330}, 20), Reach::IfAsked}, {490, 330}},
    {{2, Standing, square({490, 330}, 20), Reach::IfNotAsked}, {490, 320}},
    {{3, Seated, square({680, 500}, 5), Reach::IfAsked}, {680, 500}},
    {{3, Seated, square({680, 500}, 20), Reach::IfNotAsked}, {680, 500}},
    {{3, Standing, square({670, 330}, 20)}, {670, 320}},
    {{4, Seated, square({815, 470}, 30), Reach::IfAsked}, {822, 475}},
    {{4, Seated, square({815, 470}, 30), Reach::IfNotAsked}, {822, 475}, 0.6f},
    {{4, Standing, square({840, 330}, 30)}, {840, 330}},
};

// clang-format off
constexpr Fitting kCapFittings[] = {
    {{1, Standing, square({320, 450}, 30)}, {310, 460}},
    {{1, Seated, square({260, 580}, 30)}, {260, 580}},
    {{2, Standing, square({500, 450}, 15)}, {500, 450}},
    {{2, Seated, square({410, 615}, 15)}, {420, 610}},
    {{3, Standing, square({680, 450}, 15)}, {680, 450}},
    {{3, Seated, square({700, 615}, 15)}, {700, 610}},
    {{4, Standing, square({850, 460}, 20)}, {855, 460}},
    {{4, Seated, square({820, 590}, 20)}, {820, 600}},
};
// clang-format on

}  // namespace

void Towel::offer(const Rect& box) {
    for (const Fitting& fitting : kTowelFittings) {
        Guest* cat = takerAt(fitting.reach, box);
        if (!cat) continue;
        giveTo(*cat);
        audio().play("towel put.mp3");
        cat->wearTowel();
        // The timer carries the cat's number, and takeOff() uses it to look the cat up again 3 s
        // later.
        after(3.0f, &Towel::takeOff, cat->number());
        // The sprite shows at the cat for 0.1 s, then stays there at scale 0 for the row's time
        // and waits another 0.2 s at home. With the usual 0.3 s it starts to grow back after 0.6
        // s.
        sprite_->run(sequence(place(fitting.drop), delay(0.1f), scaleTo(0, 0), delay(fitting.stay), place(home()),
                              delay(0.2f), growBack()));
        // Put off rather than called directly, since the sparkle is placed at the sprite's
        // position, which the sequence above is about to change.
        after(0, &Towel::Sound_Towel);
    }
}

void Towel::Sound_Towel() {
    terrace_.showButtons();
    terrace_.sparkleAt(sprite_->position(), 0);
    sayByChance("AHA MY TOWEL.mp3", 2, 10);
}

void Towel::takeOff(int catNumber) {
    terrace_.showButtons();
    party_.cat(catNumber).takeOffTowel();
}

void Cap::offer(const Rect& box) {
    for (const Fitting& fitting : kCapFittings) {
        Guest* cat = takerAt(fitting.reach, box);
        if (!cat) continue;
        giveTo(*cat);
        audio().play("hat put.mp3");
        cat->wearCap();
        // This timer belongs to the cat, not to the tool, so no number has to be passed on.
        cat->after(5.0f, &Guest::takeOffCap);
        sprite_->run(sequence(place(fitting.drop), scaleTo(0, 0), delay(0.2f), place(home()), growBack()));
        Cap_Sound();
    }
}

void Cap::Cap_Sound() {
    terrace_.showButtons();
    terrace_.sparkleAt(sprite_->position(), 0.8f);
    sayByChance("THAT'S A NICE CAP.mp3", 5, 8);
}

}  // namespace game::lunch
