/*
 * Runs the level as a chain of steps held in step_: fill the jug, switch on, pour, drink, and
 * start again with the next cat. Touches are offered to the pantry first and then matched against
 * step_, and timers move the chain on while an animation plays. Waiting is the step in which
 * neither switch, jug nor glass answers. The order decides which ingredients count, and the third
 * one accepted closes the lid. After each drink, reset clears the round and either the next order
 * or the final celebration follows.
 */
#include "Classes/smoothie/smoothy.h"

namespace game::smoothie {
namespace {

const Route kRoute{SceneId::Smoothie, smoothy::scene};

constexpr Vec2 kOverJug{533, 357};
constexpr int kFullOrder = kItems.size();

}  // namespace

smoothy::smoothy() : Level({SceneId::Smoothie, "Larkmeadow_SmoothyView"}) {
    followFirstFingerOnly();
    enableTouch();
    addHomeButton(100);
    progress_.progress_frame->setScale(0.8f);
    addArrows(Arrow{SceneId::Trip, {240 - I5_Width, 720}}, Arrow{SceneId::PoolRepair, {972 + I5_Width, 634}}, 50);
    // The button is at one end of the arrow's picture. Placed by its middle, it would cover the progress badge.
    arrows()->childWithTag(kPreviousTag)->setAnchor({0.2f, 0.5f});
    set_charcter();
}

void smoothy::hideUI() {
    park(arrows());
    Level::hideUI();
}

void smoothy::showUI() {
    arrows()->setPosition({0, 0});
    Level::showUI();
}

void smoothy::touchBegan(Vec2 point) {
    if (homeButton()->holds(point)) pressHome();
    if (pickIngredient(point)) return;
    // Each handler below moves step_ to a value that the remaining lines do not look for, so one
    // touch starts one thing.
    if (step_ == Step::SwitchArmed && blender_.isOnSwitch(point)) mix();
    if (step_ == Step::JugReady && blender_.isOnJug(point)) pickJug();
    if (step_ == Step::GlassReady && glass_.holds(point)) pickGlass();
}

void smoothy::touchMoved(Vec2 point) {
    if (pantry_.isDragging()) return carryIngredient(point);
    if (step_ == Step::JugHeld) carryJug(point);
    if (step_ == Step::GlassHeld) carryGlass(point);
}

void smoothy::touchEnded(Vec2 /*point*/) {
    showUI();
    // An ingredient that went into the jug has already left the hand, and pouring or drinking has
    // set step_ to Waiting, so none of those is released here a second time.
    if (pantry_.isDragging()) releaseIngredient();
    if (step_ == Step::JugHeld) releaseJug();
    if (step_ == Step::GlassHeld) releaseGlass();
}

void smoothy::pauseTouch(float seconds) {
    disableTouch();
    after(seconds, &smoothy::set_touch);
}

void smoothy::set_charcter() {
    // A fruit may still be in the hand from the last round. The order has to be drawn before the
    // blender is told its numbers.
    pantry_.sendFruitHome();
    order_.draw();
    blender_.expect(order_.numberOf(FirstFruit), order_.numberOf(Liquid), order_.numberOf(SecondFruit));
    cats_.walkIn();
}

// The fruits overlap on the rack, so what has been ordered is looked for first.
bool smoothy::pickIngredient(Vec2 point) {
    // Fruits 5 and 6 lie about 20 apart. If 6 is ordered, a touch inside both boxes picks 6 here,
    // where fruitAt alone would give 5.
    for (Item item : {FirstFruit, SecondFruit}) {
        if (!order_.wants(item) || !pantry_.fruit(order_.numberOf(item))->holds(point)) continue;
        pantry_.pickFruit(order_.numberOf(item));
        encourage();
        return true;
    }
    if (const int fruit = pantry_.fruitAt(point)) {
        pantry_.pickFruit(fruit);
        return true;
    }
    // The ordered bottle also goes before the first one hit. Once it has been ticked off, wants is
    // false and it is treated like the others.
    const bool isOrdered = order_.wants(Liquid) && pantry_.bottle(order_.numberOf(Liquid))->holds(point);
    const int bottle = isOrdered ? order_.numberOf(Liquid) : pantry_.bottleAt(point);
    if (bottle) pantry_.pickBottle(bottle);
    if (isOrdered) encourage();
    return bottle != 0;
}

void smoothy::encourage() {
    hint_layer->RoundHint({547, 362}, 0.2f);
    cats_.react(MoodStep::true_thing_animation_touch);
}

void smoothy::carryIngredient(Vec2 finger) {
    hideUI();
    // carry moves the sprite before it is returned, so the test sees the new position.
    if (!blender_.isOverJug(pantry_.carry(finger))) return;
    for (Item item : kItems) {
        const int dragged = item == Liquid ? pantry_.draggedBottle() : pantry_.draggedFruit();
        // An empty hand gives 0, which matches nothing, since ordered numbers start from 1. A
        // wrong ingredient matches nothing either, and stays on the finger until it is let go.
        if (!order_.wants(item) || dragged != order_.numberOf(item)) continue;
        return item == Liquid ? acceptLiquid() : acceptFruit(item);
    }
}

void smoothy::releaseIngredient() {
    if (pantry_.draggedFruit()) audio().play("Fruit put in jar.mp3");
    // By then the round hint is the one over the switch, and letting go of a spare fruit must not
    // take it away.
    if (step_ != Step::SwitchArmed) hint_layer->HideRoundHint();
    pantry_.sendFruitHome();
    pantry_.sendBottleHome();
}

void smoothy::acceptFruit(Item item) {
    particle_layer->ResetParticle(Burst::Tool, kOverJug, 0.5f);
    pantry_.dropFruitInJug();
    blender_.takeFruit(item);
    // Looks at the jug in each frame until both fruits show, then cancels itself, so that the
    // remark about them is made once.
    everyFrame(&smoothy::dumy_fruit_visible);
    count(item);
}

void smoothy::acceptLiquid() {
    pantry_.tipBottleOverJug();
    blender_.takeLiquid(order_.numberOf(Liquid));
    pauseTouch(3.0f);
    // The bottle is called back at 1.8 seconds and needs 0.5 to get home. Both fall within the 3
    // second pause, so it cannot be caught on the way.
    after(1.8f, &smoothy::water_bottle_set_position);
    count(Liquid);
}

void smoothy::count(Item item) {
    hint_layer->HideRoundHint();
    order_.tickOff(item);
    // Items may come in any order. None is counted twice, because tickOff has just made this one
    // unwanted, and reset sets the count back to 0.
    if (++items_in_jug == kFullOrder) after(0, &smoothy::next_come);
}

void smoothy::dumy_fruit_visible() {
    if (!blender_.showsBothFruits()) return;
    cancel(&smoothy::dumy_fruit_visible);
    voice_.promptAfter(0.01f, Voice::Prompt::FreshFruit);
}

void smoothy::water_bottle_set_position() {
    showUI();
    particle_layer->ResetParticle(Burst::Tool, kOverJug, 0.1f);
    voice_.sound_stop();
    pantry_.putBottlesBack();
    blender_.endLiquid();
}

void smoothy::next_come() {
    showUI();
    order_.stopPulsing();
    // If the liquid came last, its bottle hangs over the jug for 1.8 seconds, so the lid waits
    // longer than that.
    blender_.closeLid(2.2f);
    run(soundAfter(2.8f, "lead close.mp3", 3.0f));
    after(3.0f, &smoothy::indication_show);
}

void smoothy::indication_show() {
    hint_layer->RoundHint({551, 162}, 0.1f);
    voice_.promptAfter(1.3f, Voice::Prompt::SwitchOn);
    order_.fadeAway();
    // The switch does not answer before this, although the jug has been full for 3 seconds.
    step_ = Step::SwitchArmed;
}

void smoothy::mix() {
    step_ = Step::Waiting;
    hint_layer->HideRoundHint();
    cats_.enterAfter(0.01f, MoodStep::clapping_animation);
    blender_.mix();
    after(0, &smoothy::mixture_set_color);
    voice_.runMixer();
    pauseTouch(3.5f);
    // The mixer sounds for 2.1 seconds, and the jug's turn comes at 3.5, as touch returns. The
    // glass lands at 3.8, and the hint to pour follows at 4.0.
    after(3.5f, &smoothy::mixture_jug_touch_method);
    glass_.bringIn();
    particle_layer->ResetParticle(Burst::Tool, {533, 320}, 2.5f);
    hintPouring(4.0f);
}

void smoothy::mixture_set_color() {
    // Drawn once for both, so that the glass fills with the colour that was in the jug.
    const Flavour& flavour = Flavour::draw();
    blender_.setFlavour(flavour);
    glass_.setJuiceColour(flavour.colour);
}

void smoothy::hintPouring(float wait) {
    hint_layer->OneWayHintAnimation(wait, {583, 245}, {724, 190}, 1000, 1);
}

void smoothy::pickJug() {
    TapButtonSound();
    step_ = Step::JugHeld;
    // The jug can now pass in front of the bin. releaseJug ends this; after pouring, the lid stays
    // low until the glass is put down or drunk.
    glass_.lowerBin();
    hint_layer->HideHint();
    hint_layer->RoundHint({726, 220}, 0.1f);
}

void smoothy::carryJug(Vec2 finger) {
    hideUI();
    blender_.carryJug(finger);
    // pour leaves JugHeld at once, so later moves of the same finger neither drag the jug nor pour
    // again.
    if (blender_.isJugAtGlass()) pour();
}

void smoothy::releaseJug() {
    // A jug let go short of the glass can be picked up again, and the hint to pour returns.
    step_ = Step::JugReady;
    hintPouring(0.3f);
    hint_layer->HideRoundHint();
    blender_.putJugBack();
    glass_.restoreBin();
}

void smoothy::pour() {
    step_ = Step::Waiting;
    hint_layer->HideRoundHint();
    cats_.markServed();
    pauseTouch(3.0f);
    blender_.pour();
    voice_.after(0.3f, &Voice::startPourSound);
    voice_.after(1.5f, &Voice::sound_stop);
    particle_layer->ResetParticle(Burst::Tool, glass_.position(), 1.5f);
    glass_.fill();
    // The glass is full at 2.8 seconds and touch is back at 3.0, but the glass cannot be picked up
    // until this sets GlassReady at 3.5.
    after(3.5f, &smoothy::glass_touch_method);
}

void smoothy::glass_touch_method() {
    step_ = Step::GlassReady;
    showUI();
    hint_layer->OneWayHintAnimation(0.1f, glass_.position(), {816, 495}, 10000, 1);
    glass_.beckon(0.8f);
    voice_.promptAfter(0.1f, Voice::Prompt::Enjoy);
}

void smoothy::pickGlass() {
    TapButtonSound();
    step_ = Step::GlassHeld;
    hint_layer->HideHint();
    glass_.pickUp();
}

void smoothy::carryGlass(Vec2 finger) {
    hideUI();
    glass_.carry(finger);
    if (glass_.isStrawAtMouth()) drink();
}

void smoothy::releaseGlass() {
    step_ = Step::GlassReady;
    glass_.putDown();
}

void smoothy::drink() {
    step_ = Step::Waiting;
    // This has to come before pauseTouch and reset are scheduled, or it would cancel their timers
    // as well.
    cancelTimers();
    pauseTouch(6.0f);
    showUI();
    run(SoundAction::create("drink.mp3", 7.0f));
    glass_.drinkAndDiscard();
    particle_layer->ResetParticle(Burst::Tool, {791, 406}, 1.1f);
    cats_.enterAfter(0.0006f, MoodStep::drinking_animation);
    voice_.after(1.5f, &Voice::appreciation_sound);
    // The round ends in this order: praise at 1.5 seconds, the wink at 4.0, reset at 5.0 and touch
    // again at 6.0.
    cats_.enterAfter(4.0f, MoodStep::true_thing_animation_move);
    after(5.0f, &smoothy::reset);
}

void smoothy::reset() {
    items_in_jug = 0;
    voice_.sound_stop();
    voice_.forgetPrompt();
    glass_.restoreBin();
    blender_.rinse();
    cats_.walkOff();
    cats_.expectOrder();
    // The wink has already counted this cat, so after the last one the lid stays shut.
    if (!cats_.areAllServed()) blender_.openLid(2.5f);
    run(soundAfter(2.8f, "lead open.mp3", 3.0f));
    order_.fadeAway();
    after(2.5f, &smoothy::set_charcter);
    ++progress_count;
    // It has to run before the 2.5 seconds above are up, so that after the last cat it can still
    // cancel the next order.
    after(0.1f, &smoothy::progress_fun);
}

void smoothy::progress_fun() {
    // The float comes first to keep the division from being a whole-number one: if kCount were 4,
    // one cat served would give 25 and not 0.
    progress_.progress_bar->setPercentage(100.0f * progress_count / Guests::kCount);
    if (progress_count < Guests::kCount) return;
    cancel(&smoothy::set_charcter);
    disableTouch();
    particle_layer->ResetParticle(Burst::Phase, kScreenCentre, 0.002f);
    cats_.cat()->stopActions();
    cats_.walkOff();
    after(2.0f, &Level::Replace_Level);
}

void smoothy::level_redirect(MenuItem* arrow) {
    // A drink in the half second before the scene changes would cancel the change, and leave the arrows dead.
    disableTouch();
    Level::level_redirect(arrow);
}

}  // namespace game::smoothie
