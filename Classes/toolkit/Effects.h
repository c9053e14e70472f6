#pragma once

#include <initializer_list>

#include "Classes/app/Globals.h"
#include "engine/scene/Node.h"

namespace game {

// Small motions to run, or to put in sequences.

/// To each scale in turn.
ActionPtr scaleThrough(float secondsEach, std::initializer_list<Vec2> scales);
/// To one scale and then the other, once.
ActionPtr throb(float secondsEach, float first, float second);
/// The same without end: "take me".
ActionPtr pulse(float secondsEach, float first, float second);
/// A button's answer to a tap: wide, tall, and back to 1.
ActionPtr squash();

enum ActionEffects : int {
    EnterFromTop,
    EnterFromBottom,
    EnterFromLeft,
    EnterFromRight,
    ExitToTop,
    ExitToBottom,
    ExitToLeft,
    ExitToRight,
    PressScale,
    PopScale,
    Shake,
    Jelly,
};

class EntryEffects {
public:
    /// An entering node is moved a screen away at once. The scale effects end at scale 1, whatever the node had.
    static void EntryAction(Node* node, float seconds, float wait, ActionEffects effect);
    static void EntryAction(Node* node, float seconds, ActionEffects effect) { EntryAction(node, seconds, 0, effect); }
    static void EntryAction(Node* node, ActionEffects effect) { EntryAction(node, 0, 0, effect); }
};

/// Jelly squashes. None stops the node's other actions.
class MyEffect {
public:
    static Action* SmartJelly(Node* node, float springSeconds, float squashSeconds);
    static Action* SimpleJelly(Node* node, float secondsEach);
    static Action* ShakingJelly(Node* node, float secondsEach);
    static void BouncingJelly(Node* node, float secondsEach, float wait);
};

inline constexpr int kPulseTag = 5556;
inline constexpr int kReturnTag = 5555;

/// An endless pulse; a second call adds a second one.
Action* ScaleInOutEffect(Node* node);
/// An endless pulse about the present scale, after a delay, unless one is running.
Action* ScaleInOutEffect(Node* node, float wait);
Action* ScaleInOutEffectOnce(Node* node);
Action* JellyEffect(Node* node, bool endless);
Action* TapEffect(Node* node);
Action* ToolBackToPositionEffect(Node* node, Vec2 position);

}  // namespace game
