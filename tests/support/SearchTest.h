#pragma once

#include "engine/files/Files.h"
#include "support/GameTest.h"
#include "tools/autoplay/Wishes.h"

namespace test {

/// A game in a level whose cats think of things.
struct SearchGame : GameIn {
    SearchGame(SceneId scene, std::uint32_t seed, std::string bubble)
        : GameIn(scene, seed), bubble(std::move(bubble)) {}

    /// Waits for the bubble, and answers the thing in the room.
    Sight awaitWish() {
        hand.waitUntil([this] { return autoplay::wishedThing(*this, bubble).has_value(); }, 12);
        return autoplay::wishedThing(*this, bubble).value();
    }

    std::string bubble;
};

/// How much of a sprite's solid ink shows on the screen in its own colours, from 0 to 1.
inline double shareInView(const Sight& sprite, const Image& screen) {
    const Image picture = files().load(sprite.name, Image::fromPng).value();
    const Vec2 span = sprite.box.max - sprite.box.min;
    int ink = 0, seen = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const Colour own = picture.at(column, row);
            if (own.alpha < 255) continue;
            ++ink;
            const int x = static_cast<int>(sprite.box.min.x + (column + 0.5f) * span.x / picture.width);
            const int y = static_cast<int>(screen.height - sprite.box.max.y + (row + 0.5f) * span.y / picture.height);
            if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
            const Colour shown = screen.at(x, y);
            seen +=
                std::abs(own.red - shown.red) + std::abs(own.green - shown.green) + std::abs(own.blue - shown.blue) <
                90;
        }
    }
    return static_cast<double>(seen) / ink;
}

}  // namespace test
