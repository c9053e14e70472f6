#pragma once

#include "Classes/puppy/Rescue.h"

namespace game::puppy {

/// One of the five treatments: a tool that is taken from its slot, follows the finger, and goes back when it is let go
/// short of its target.
class Treatment : public ScenePart {
public:
    bool isOfferedAt(Vec2 point) const;
    bool isDone() const { return done_; }

    void take();
    virtual void drag(Vec2 finger) = 0;
    void release();

protected:
    using Reaction = Puppy::Reaction;

    struct Design {
        Tool tool;
        const char* picture;
        Vec2 rest;
        int heldZ = 101;
        float heldScale = 1;
    };

    Treatment(Rescue& rescue, const Design& design);

    virtual void onTaken() = 0;
    /// The tool is back in its slot by now.
    virtual void onReleased() = 0;

    Sprite* icon() const { return rescue_.icon(design_.tool); }
    /// Whether the tool's tip, put at `point`, is on the target.
    bool tipOnTarget(Vec2 point);
    /// Out of sight, and no wobble brings it back.
    void putAway();
    /// The other tools can be taken again, and the end of the level is looked for after `wait` seconds.
    void finish(float wait);

    Rescue& rescue_;
    Puppy& puppy_;
    Sprite* const sprite_;

private:
    const Design design_;
    bool done_ = false;
};

}  // namespace game::puppy
