#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine/base/Log.h"

namespace game::hospital {

class Doctore_View;

inline constexpr Vec2 kTrayAway{-500, 370};
inline constexpr Vec2 kTrayIn{145 - I5_Width, 370};
/// The marker for whatever is to be reached next.
inline constexpr int kTargetMarker = 0;

/// How a patient, and whatever is stuck to its fur, comes and goes.
ActionPtr walkIn(Vec2 place);
ActionPtr walkOut();

/// One of the things that the doctor can do. Each is used at most once in a visit.
class Treatment : public ScenePart {
public:
    /// From its last step on, while the patient is still being thanked.
    bool isDone() const { return isDone_; }

    /// The patient has been called in: shows and says what ails it.
    virtual void prepare() = 0;
    virtual void bringTools() = 0;
    virtual void removeTools() = 0;
    virtual void leaveWithPatient() {}
    /// Before each new patient, whichever treatment it wants.
    virtual void tidyUp() {}

    /// A touch only begins while nothing is dragged; `drag` and `drop` only come while something is.
    virtual void touchBegan(Vec2 point) = 0;
    virtual bool isDragging() const { return false; }
    virtual void drag(Vec2 /*point*/) {}
    virtual void drop() {}
    /// A touch taken away by the system lets go of nothing, as the next finger carries on; but what was sounding
    /// under the finger stops, or it would play on, and start again whenever the game came back to the foreground.
    virtual void touchCancelled() {}
    /// True if the key had something to close.
    virtual bool takeBackKey() { return false; }

protected:
    explicit Treatment(Doctore_View& ward);

    /// Rolls the tray in with a tool on it, and points at that.
    void rollTrayIn(Sprite* tool, Vec2 toolPlace, Vec2 trayPlace = kTrayIn);
    void rollTrayOut(Sprite* tool, Vec2 toolPlace);
    void complain(const char* line, float seconds, float wait = 2.0f);
    void markDone() { isDone_ = true; }
    /// The patient winks, and the ward takes over after a moment.
    void finish(float wait = 0.6f);

    Doctore_View& ward;

private:
    bool isDone_ = false;
};

}  // namespace game::hospital
