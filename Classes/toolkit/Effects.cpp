/*
 * Builds short motions for nodes out of delays, moves and scalings. The small builders at the top
 * only return an action, while the effect functions run one on a node at once and mostly hand it
 * back. Targets are worked out when an effect is called, not when its delay ends, so the node's
 * position at that moment decides where it enters, leaves or shakes. Some effects return to the
 * scale they found, others end at a fixed one.
 */
#include "Classes/toolkit/Effects.h"

#include <array>
#include <cstdint>

#include "engine/actions/Actions.h"

namespace game {
namespace {

// One screen towards the top, bottom, left and right: the order of both the enter and the exit effects.
constexpr std::array<Vec2, 4> kOneScreenAway = {
    {{0, My_ScreenSize.y}, {0, -My_ScreenSize.y}, {-My_ScreenSize.x, 0}, {My_ScreenSize.x, 0}}};

// Each offset is measured from the resting position, not from the step before. The final zero
// therefore brings the node exactly home, after 16 steps of 0.03 seconds, 0.48 in all.
constexpr std::array<Vec2, 16> kShakeOffsets = {{{3, 3},
                                                 {0, -4},
                                                 {-5, 0},
                                                 {3, 0.75f},
                                                 {3, 3},
                                                 {0, -5},
                                                 {-5, 0},
                                                 {3, 3},
                                                 {0, -4},
                                                 {-5, 0},
                                                 {3, 3},
                                                 {3, 3},
                                                 {0, -4},
                                                 {-5, 0},
                                                 {3, 3},
                                                 {0, 0}}};

// The node's position at the call is taken as its home, so place it there first. It is read before
// the shift, and the node waits off screen until the delay is over.
void enter(Node* node, float seconds, float wait, Vec2 away) {
    const Vec2 home = node->position();
    node->setPosition(home + away);
    node->run(sequence(delay(wait), eased(ease::elasticOut(1), moveTo(seconds, home))));
}

void leave(Node* node, float seconds, float wait, Vec2 away) {
    node->run(sequence(delay(wait), eased(ease::backIn, moveTo(seconds, node->position() + away))));
}

// Stopping the other actions first keeps a running move from pulling against the shake. Nothing
// moves while the steps are being built, so they all share one base position.
void shake(Node* node, float wait) {
    node->stopActions();
    auto steps = listOf(delay(wait));
    for (Vec2 offset : kShakeOffsets) steps.push_back(moveTo(0.03f, node->position() + offset));
    node->run(sequence(std::move(steps)));
}

}  // namespace

ActionPtr scaleThrough(float secondsEach, std::initializer_list<Vec2> scales) {
    std::vector<ActionPtr> steps;
    for (Vec2 scale : scales) steps.push_back(scaleTo(secondsEach, scale));
    return sequence(std::move(steps));
}

ActionPtr throb(float secondsEach, float first, float second) {
    return sequence(scaleTo(secondsEach, first), scaleTo(secondsEach, second));
}

ActionPtr pulse(float secondsEach, float first, float second) {
    return forever(throb(secondsEach, first, second));
}

ActionPtr squash() {
    return scaleThrough(0.1f, {{1.1f, 0.9f}, {0.9f, 1.1f}, {1, 1}});
}

void EntryEffects::EntryAction(Node* node, float seconds, float wait, ActionEffects effect) {
    switch (effect) {
        case EnterFromTop:
        case EnterFromBottom:
        case EnterFromLeft:
        // Subtracting the first effect of the group gives the table index: EnterFromLeft is 2 - 0
        // = 2, and ExitToLeft below is 6 - 4 = 2 as well. The enum and the table must keep the
        // same order.
        case EnterFromRight: enter(node, seconds, wait, kOneScreenAway[effect - EnterFromTop]); break;
        case ExitToTop:
        case ExitToBottom:
        case ExitToLeft:
        case ExitToRight: leave(node, seconds, wait, kOneScreenAway[effect - ExitToTop]); break;
        case PressScale: node->run(sequence(delay(wait), throb(seconds, 0.8f, 1))); break;
        case PopScale: node->run(sequence(delay(wait), throb(seconds, 1.1f, 1))); break;
        case Shake: shake(node, wait); break;
        case Jelly: MyEffect::SimpleJelly(node, seconds); break;
    }
}

Action* MyEffect::SmartJelly(Node* node, float springSeconds, float squashSeconds) {
    return node->run(sequence(scaleTo(squashSeconds, {1, 0.4f}), eased(ease::backOut, scaleTo(springSeconds, 1))));
}

Action* MyEffect::SimpleJelly(Node* node, float secondsEach) {
    return node->run(scaleThrough(secondsEach, {{1.2f, 1}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, {1, 1}}));
}

Action* MyEffect::ShakingJelly(Node* node, float secondsEach) {
    return node->run(scaleThrough(secondsEach, {{1.2f, 1.2f}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, {1, 1}}));
}

// Takes four times secondsEach after the wait: two squashes, a hop on the spot and a final
// scaling. The node is left at scale 0.8, not 1.
void MyEffect::BouncingJelly(Node* node, float secondsEach, float wait) {
    node->run(sequence(delay(wait), scaleThrough(secondsEach, {{1.2f, 0.9f}, {0.85f, 1}}),
                       jumpBy(secondsEach, {}, 25, 1), scaleTo(secondsEach, 0.8f)));
}

Action* ScaleInOutEffect(Node* node) {
    return node->run(pulse(0.2f, 1.1f, 1), kPulseTag);
}

Action* ScaleInOutEffect(Node* node, float wait) {
    // The tag is shared with the other two pulses, so one of those still running is returned here
    // too. Starting a second would also take a half-grown scale as the resting one.
    if (Action* running = node->actionWithTag(kPulseTag)) return running;
    const Vec2 rest = node->scale();
    // A counted repeat has an end, so it can follow the delay inside a sequence. At 0.4 seconds a
    // round, the count lasts for decades. A node at scale 0.8 swings between 0.9 and 0.8.
    return node->run(sequence(delay(wait), repeat(UINT32_MAX, scaleThrough(0.2f, {rest + Vec2{0.1f, 0.1f}, rest}))),
                     kPulseTag);
}

Action* ScaleInOutEffectOnce(Node* node) {
    return node->run(throb(0.2f, 1.1f, 1), kPulseTag);
}

// Works around the scale found at the call, so call it while the node is at rest. From scale 1 it
// goes to (1.1, 0.9), then (0.9, 1.1), then back to 1, in 0.6 seconds.
Action* JellyEffect(Node* node, bool endless) {
    const Vec2 rest = node->scale();
    const Vec2 stretch{0.1f, -0.1f};
    return node->run(repeat(endless ? UINT32_MAX - 1 : 1, scaleThrough(0.2f, {rest + stretch, rest - stretch, rest})));
}

Action* TapEffect(Node* node) {
    // The easing covers the whole 0.4 seconds, growing and shrinking together, not each half by
    // itself.
    return node->run(eased(ease::backOut, throb(0.2f, 1.1f, 1)));
}

Action* ToolBackToPositionEffect(Node* node, Vec2 position) {
    return node->run(eased(ease::backOut, moveTo(1, position)), kReturnTag);
}

}  // namespace game
