#pragma once

#include <functional>
#include <span>

#include "Classes/puppy/Rescue.h"

namespace game::puppy {

/// A first-aid case that opens over the scene, with dressings to choose from. Each opening allows one choice.
class ChoicePanel {
public:
    /// The thumbnails are numbered from 1, in the picture's name and in the tag of the item that `onChosen` gets.
    ChoicePanel(Rescue& rescue, const std::string& thumbnails, std::span<const Vec2> places,
                const MenuItem::Callback& onChosen);

    void open();
    void close();

private:
    Rescue& rescue_;
    Layer* panel_;
    Menu* menu_;
};

}  // namespace game::puppy
