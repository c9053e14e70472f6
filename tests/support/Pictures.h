#pragma once

#include "engine/files/Files.h"
#include "support/GameTest.h"

namespace test {

/// Of a canvas-sized picture, at a point of the canvas.
inline Colour pixelOf(const Image& screen, Vec2 point) {
    return screen.at(static_cast<int>(point.x), 767 - static_cast<int>(point.y));
}

/// What the game has written to its data folder.
inline Image savedPicture(const std::string& name) {
    return Image::fromPng(readFile(files().writablePath(name)).value());
}

}  // namespace test
