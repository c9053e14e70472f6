#pragma once

#include "Classes/lunch/Party.h"

namespace game::lunch {

/// Carrying the cats. One that is dragged from its chair to the edge of the pool jumps in and stands up in the water,
/// where it stays until it is carried back.
class Swimming final : public ScenePart {
public:
    Swimming(Terrace& terrace, Party& party) : ScenePart(terrace.level), terrace_(terrace), party_(party) {}

    /// True if the touch was on a cat, even one that has to keep still.
    bool pick(Vec2 point);
    void drag(Vec2 point);
    void release();

    void standUp(int number);
    /// On coming back from the pool.
    void sitDown(int number);
    /// On being put back before it reached the pool.
    void sitDownPlainly(int number);

    void Animation_set();
    void water_jump_Animation();
    void Water_inside_Sound();

private:
    enum class Hold { None, FromChair, FromPool };

    Hold& holdOf(const Guest& cat) { return holds_[cat.number() - 1]; }
    void carry(Guest& cat, Vec2 point);
    void dragFromChair(Guest& cat, Vec2 point);
    void jump(Guest& cat);
    void putBack(Guest& cat);
    void dropOnChair(Guest& cat);
    void returnToPool(Guest& cat);
    void keepCat3InFrontOfCat4();

    Terrace& terrace_;
    Party& party_;
    std::array<Hold, kCatCount> holds_{};
};

}  // namespace game::lunch
