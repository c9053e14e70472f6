#pragma once

#include "Classes/lunch/Party.h"

namespace game::lunch {

/// Where a cat takes a tool. Some cats reach differently for a thing that they have asked for.
struct Reach {
    enum When { Always, IfAsked, IfNotAsked };

    int cat;
    Posture posture;
    Rect probe;
    When when = Always;
};

/// A thing on the panel. It follows the finger, does its job in mid-drag as soon as it touches a target, and goes home
/// if it is let go before that.
class Tool : public ScenePart {
public:
    /// True if the touch was this tool's.
    virtual bool touch(Vec2 point);
    void drag(Vec2 point);
    void release();

    /// It is on its way somewhere.
    bool isInUse() const { return isBusy(sprite_); }

protected:
    static constexpr int kPanelZ = 7;

    Tool(Terrace& terrace, Party& party, Request meets);

    void pickUp();
    /// What the cats may say when it is picked up.
    virtual void remark() {}
    /// Looks for a target under the dragged tool.
    virtual void offer(const Rect& box) = 0;

    /// The cat, if it is there to take a tool with that box.
    Guest* takerAt(const Reach& reach, const Rect& box);
    bool isWantedBy(const Guest& cat) const { return cat.posture() != Posture::Away && cat.cat_request == meets_; }
    /// The tool leaves the finger, and satisfies the cat if it was what the cat asked for.
    void giveTo(Guest& cat);
    void letGo() { tool_held = false; }

    Vec2 home() const;
    ActionPtr goHome(float seconds) const { return sequence(moveTo(seconds, home()), ZorderChange::create(kPanelZ)); }
    /// For a tool that was used up: a new one grows on the panel.
    static ActionPtr growBack() { return sequence(ZorderChange::create(kPanelZ), scaleTo(0.2f, 1)); }

    Terrace& terrace_;
    Party& party_;
    Sprite* sprite_;

private:
    Request meets_;
    bool tool_held = false;
};

/// Draws a number below `choices`, and plays the line if it is `lucky`.
void sayByChance(const char* line, int lucky, int choices);

}  // namespace game::lunch
