#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::dress_up {

/// The four cats. One is on stage and the others wait in the wings, all in the same outfit.
class Models : public ScenePart {
public:
    static constexpr int kCount = 4;

    /// Shows garment `number` of its kind on one cat, counting from 1; 0 takes that kind off.
    using Setter = void (*)(Skeleton* cat, int number);
    static void SetInner(Skeleton* cat, int number);
    static void SetSkirt(Skeleton* cat, int number);
    static void SetShirt(Skeleton* cat, int number);
    static void SetGogglesBow(Skeleton* cat, int number);
    static void SetBag(Skeleton* cat, int number);
    static void SetShoes(Skeleton* cat, int number);

    explicit Models(Node& layer);

    const std::array<Skeleton*, kCount>& cats() const { return cats_; }

    void dress(Setter setter, int number);
    /// The first swimsuit and nothing else.
    void setCharacter();

    /// These two take the coat of the cat to show.
    void walkIn(int coat);
    void swapFor(int coat);

    void Idle_Animation();
    void happyAnim();

private:
    void show(int coat, float wait, float seconds);

    std::array<Skeleton*, kCount> cats_{};
    Skeleton* onShow_ = nullptr;
};

}  // namespace game::dress_up
