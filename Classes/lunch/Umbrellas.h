#pragma once

#include "Classes/lunch/Tool.h"

namespace game::lunch {

/// The small umbrella on the panel puts up a big one behind either pair of chairs. A tap opens that, for all the cats.
class Umbrellas final : public Tool {
public:
    Umbrellas(Terrace& terrace, Party& party);

    bool touch(Vec2 point) override;
    /// Folds both away, unless one is still waiting for its tap.
    void Umbreall_False();

private:
    /// A line, and the one of five draws that plays it.
    struct Remark {
        const char* line;
        int lucky;
    };

    struct Stand {
        Sprite* umbrella;
        Rect spot;
        Remark ifWanted;
        Remark ifUnwanted;
        float openSeconds;
        bool waiting = false;
    };

    void remark() override { sayByChance("I NEED AN UMBRELLA .mp3", 1, 5); }
    void offer(const Rect& box) override;
    void putUp(Stand& stand);
    void open(Stand& stand);

    /// Left, then right.
    std::array<Stand, 2> stands_;
};

}  // namespace game::lunch
