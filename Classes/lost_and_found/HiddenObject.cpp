/*
 * Plays the level as a loop of visits driven by timers. set_charcter() brings a cat,
 * thinking_pop_generate() picks its wish, and a drag that reaches the drop target ends in
 * deliver() or refuse(). A delivery schedules the next visit, until progress_fun() sees the last
 * one and cancels it. Touches are switched off during the transitions, and settouch() switches
 * them on again.
 */
#include "Classes/lost_and_found/HiddenObject.h"

namespace game::lost_and_found {
namespace {

const Route kRoute{SceneId::LostAndFound, HiddenObject::scene};

constexpr int kDeliveries = 8;
/// The floats before it belong to the pool.
constexpr int kFirstLostThing = 4;
// deliver() puts this number among the used ones along with the thing handed over, so it can be
// wished for only before the first delivery.
constexpr int kOnlyEverFirstWish = 11;
constexpr float kThinkingSeconds = 1.75f;

constexpr std::array kPraise = {"AHA IT'S HERE .mp3",      "AHA VERY GOOD .mp3",        "AWW I FOUND IT .mp3",
                                "AWW I FOUND THAT 1 .mp3", "GREAT GOING .mp3",          "HMM THAT WAS QUICK .mp3",
                                "KEEP IT UP .mp3",         "LOVELY I GOT IT BACK .mp3", "VERY GOOD .mp3"};

Layer* addBubbleLayer(Node* parent) {
    Layer* layer = parent->add(Layer::create(), 12);
    layer->setPosition({-170, 40});
    layer->setScale(isIphone5 ? 0.9f : 0.95f);
    return layer;
}

ActionPtr appearForAWhile(float wait) {
    return sequence(delay(wait), fadeTo(0.25f, 255), delay(9.5f), fadeTo(0.25f, 0));
}

}  // namespace

HiddenObject::HiddenObject()
    : Level({SceneId::LostAndFound, "Larkmeadow_LostFoundView"}),
      bubble_(addBubbleLayer(this), "hidden_dialogBox.png", {956, 667}, kThingPictures, kThingCount) {
    followFirstFingerOnly();
    enableTouch();
    furnishOffice();
    addHomeButton(100);
    addArrows(Arrow{SceneId::Lunch, {60 - I5_Width, 720}}, Arrow{SceneId::Puppy, {972 + I5_Width, 634}}, 50);
    knocking_->ScaleHint({914, 500}, 2.5f);
    after(0.5f, &HiddenObject::time_to_find);
    after(0.5f, &HiddenObject::set_charcter);
}

void HiddenObject::furnishOffice() {
    addSprite(this, "hiddenbackgrounds_ipad.png", kScreenCentre, 2);
    addSprite(this, "hidden_desk.png", {840, 172}, 12);
    int number = 0;
    for (Vec2 place : {Vec2{847, 303}, {729, 270}, {803, 230}, {904, 230}}) {
        addSprite(this, numbered("table_obj%d.png", ++number), place + Vec2{I5_Width, 0}, 13);
    }
}

void HiddenObject::set_charcter() {
    // Only the first cat has to wait for the door to be opened; later ones go straight to the desk
    // and have a wish at once.
    if (door_closed) return cats_.walkToDoor();
    cats_.walkToDesk();
    after(0.02f, &HiddenObject::thinking_pop_generate);
}

void HiddenObject::openDoor() {
    // door_closed stays true until settouch() runs half a second later, so touches must be off
    // meanwhile, or a second tap would open the door again.
    disableTouch();
    after(0.5f, &HiddenObject::settouch);
    cats_.comeIn();
    door_->setPicture("hidden_door_open.png");
    audio().play("Door open.mp3");
    after(0.2f, &HiddenObject::thinking_pop_generate);
    // The hint reads wanted_object, which thinking_pop_generate() chooses, so it has to be
    // scheduled after it.
    after(0.2f, &HiddenObject::first_indication_show);
    knocking_->HideHint();
}

void HiddenObject::thinking_pop_generate() {
    door_->setZ(11);
    fitIntoBubble(bubble_);
    // Draws from 4 up to 38, leaving out what is in the used set. Eight deliveries cannot use up
    // that range.
    wanted_object = randomUnused(kFirstLostThing, kThingCount, found);
    bubble_.stopActions(wanted_object);
    showWish(kThinkingSeconds, 1.95f);
}

void HiddenObject::showWish(float wait, float soundWait) {
    bubble_.run(wanted_object, [wait] { return appearForAWhile(wait); });
    run(soundAfter(soundWait, "POP UP.mp3", 1.0f));
}

// A dismissed hand stays invisible: one pick shows that the child has understood.
void HiddenObject::first_indication_show() {
    showDrag(hand_, objects_.at(wanted_object)->position(), {789, 432});
    hand_->run(forever(appearForAWhile(kThinkingSeconds)));
}

void HiddenObject::touchBegan(Vec2 point) {
    // The home button is tested first and so works even before the door is open. Until then
    // nothing can be picked up. A tap on the cat repeats the wish only when the bubble is gone;
    // otherwise it counts as a try at picking.
    if (homeButton()->holds(point)) {
        pressHome();
    } else if (door_closed) {
        if (door_->holds(point)) openDoor();
    } else if (cats_.cat()->holds(point) && !bubble_.isShowing()) {
        showWish(0, 1.65f);
        after(0.2f, &HiddenObject::first_indication_show);
    } else {
        pick(point);
    }
}

void HiddenObject::pick(Vec2 point) {
    if (!objects_.pick(point, wanted_object, "object tap sparkle.mp3")) return;
    // The arrows are out of the way while a thing is carried; deliver() and putBack() return them
    // to their place.
    park(arrows());
    dismissHand(hand_);
    cats_.react(MoodStep::true_thing_animation_touch);
}

void HiddenObject::touchMoved(Vec2 point) {
    if (!objects_.dragged()) return;
    park(arrows());
    Sprite* thing = objects_.carry(point);
    shadowOf(thing)->setVisible(false);
    // The outcome is decided as soon as the thing touches the target, without waiting for the
    // finger to lift.
    if (!thing->meets(drop_target)) return;
    objects_.dragged() == wanted_object ? deliver(thing) : refuse();
}

void HiddenObject::touchEnded(Vec2 /*point*/) {
    if (!objects_.dragged()) return;
    putBack();
    // dragged() is read again after putBack() has called sendHome(), so sendHome() must not forget
    // the number at once. The shadow waits for the glide to end, or it would show beside the
    // shelf.
    shadowOf(objects_.at(objects_.dragged()))->run(sequence(delay(kGlideSeconds), show()));
}

void HiddenObject::deliver(Sprite* thing) {
    arrows()->setPosition({0, 0});
    disableTouch();
    objects_.handOver();
    found.insert({wanted_object, kOnlyEverFirstWish});
    // Counted at once, because progress_fun() reads it 0.2 s later.
    ++found_count;
    bubble_.hide(wanted_object);

    thing->setPosition({740, 400});
    thing->run(moveTo(0.2f, {730, 500}));
    // The thing waits 1.4 s and then moves for 0.5 s, the same timing as the cat's first departure
    // in Owners::enter(), so the two set off together.
    thing->run(sequence(delay(1.4f), moveTo(0.5f, {1300, 442}), delay(0.1f), fadeOut(0.01f)));
    particles_->ResetParticle(Burst::Tool, {672, 500}, 0.002f);
    cats_.thankAndLeave();

    after(0.05f, &HiddenObject::appreciation_sound);
    after(0.2f, &HiddenObject::progress_fun);
    after(2.2f, &HiddenObject::set_charcter);
    after(3.5f, &HiddenObject::settouch);
}

void HiddenObject::refuse() {
    wrong_sound();
    putBack();
    cats_.lookDisappointed();
}

void HiddenObject::putBack() {
    arrows()->setPosition({0, 0});
    disableTouch();
    objects_.sendHome();
    after(kGlideSeconds, &HiddenObject::settouch);
    after(kGlideSeconds, &HiddenObject::setZorder);
}

void HiddenObject::settouch() {
    enableTouch();
    // Clearing the flag here is harmless on later calls, as each way to this method leads through
    // an opened door.
    door_closed = false;
}

void HiddenObject::progress_fun() {
    // Three deliveries of eight give 37.5 percent.
    progress_.progress_bar->setPercentage(100.0f * found_count / kDeliveries);
    if (found_count < kDeliveries) return;
    // The next visit is due 2.2 s after a delivery and this runs at 0.2 s, so there is still time
    // to call it off after the last one.
    cancel(&HiddenObject::set_charcter);
    particles_->ResetParticle(Burst::Phase, {384, 512}, 0.002f);
    arrows()->childWithTag(kNextTag)->run(pulse(0.5f, 0.9f, 1));
    after(2.0f, &Level::redirLevel);
}

void HiddenObject::time_to_find() {
    audio().play("TIME TO FIND THE HIDDEN OBJECTS.mp3");
}

void HiddenObject::appreciation_sound() {
    // Praise and the lines for a wrong thing draw on the same spacer, so that one does not talk
    // over the other.
    if (comments_.take(kCommentGap)) playOneOf(kPraise);
}

void HiddenObject::wrong_sound() {
    if (comments_.take(kCommentGap)) playOneOf(kWrongThingLines);
}

}  // namespace game::lost_and_found
