/*
 * Picks a spoken compliment to match a choice, and keeps quiet while an earlier one still has its
 * pause. Both public methods share the one ready_ flag, so either can silence the other.
 */
#include "Classes/pool_decoration/Admirer.h"

namespace game::pool_decoration {
namespace {

constexpr std::array kDrinkLines{"THAT'S COOL .mp3", "AW LOVING THIS 1 .mp3", "SUPERB .mp3", "AW LOVING THIS 1 .mp3",
                                 "AW LOVING THIS 1 .mp3"};
constexpr std::array kFurnitureLines{"GREAT COLORS .mp3",           "SUPERB .mp3",        "AW WONDERFUL .mp3",
                                     "VERY IMPRESSIVE .mp3",        "AHA LOVE THAT .mp3", "VERY BEAUTIFUL .mp3",
                                     "WOW THAT LOOKS AWESOME .mp3", "FANTASTIC .mp3",     "MARVELOUS .mp3"};
constexpr std::array kFlowerLines{"GREAT FRAGRENCE OF FLOWERS .mp3", "BEAUTIFUL FLOWERS .mp3"};
constexpr std::array kToyLines{"AHA THAT LOOKS AWESOME .mp3", "AW WONDERFUL .mp3",    "SO BEAUTIFUL.mp3",
                               "VERY BEAUTIFUL .mp3",         "VERY IMPRESSIVE .mp3", "WOW THAT LOOKS AWESOME .mp3"};

// The spans point into constant arrays that live as long as the program. Food stands leave out the
// last two of the nine furniture lines, umbrellas use all nine, and the default leaves out the
// first, about colors.
std::span<const char* const> linesFor(Category category) {
    switch (category) {
        case kDrinks: return kDrinkLines;
        case kFoodStands: return std::span(kFurnitureLines).first(7);
        case kUmbrellas: return kFurnitureLines;
        default: return std::span(kFurnitureLines).subspan(1);
    }
}

}  // namespace

void Admirer::Random_appreciation(Category category) {
    if (takeTurn(4.0f)) playOneOf(linesFor(category));
}

void Admirer::Random_appreciation1(int decoration) {
    if (!takeTurn(1.0f)) return;
    if (decoration == 1 || decoration == 2 || decoration == 6 || decoration == 7) {
        playOneOf(kFlowerLines);
    } else {
        playOneOf(kToyLines);
    }
}

// A request during the pause is dropped, not queued. After a category line at 0 s, one at 2 s
// stays silent and one at 5 s is heard.
bool Admirer::takeTurn(float pause) {
    if (!ready_) return false;
    ready_ = false;
    after(pause, &Admirer::sound_flag_method);
    return true;
}

}  // namespace game::pool_decoration
