#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::trip {

/// The four bags, which come to the packing table one after another.
class Bags {
public:
    static constexpr int kCount = 4;

    explicit Bags(Node* layer);

    /// From 1; 0 before the first has come.
    int number() const { return number_; }
    bool isLast() const { return number_ == kCount; }
    bool isOverOpening(const Node* thing) const { return thing->meets(drop_target); }

    void bringNext();
    void open();
    /// The thing drops behind the bag's front and is gone.
    void swallow(Sprite* thing, float scale) const;
    void zipAndSendOff();

private:
    Sprite* bag() const { return bags.at(number_ - 1); }
    Sprite* flap() const { return bag_flaps.at(number_ - 1); }

    Sprite* drop_target;
    std::array<Sprite*, kCount> bags{};
    std::array<Sprite*, kCount> bag_flaps{};
    int number_ = 0;
};

}  // namespace game::trip
