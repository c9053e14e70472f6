#include "Classes/trip/trip.h"

namespace game::trip {
namespace {

const Route kRoute{SceneId::Trip, trip::scene};

constexpr int kUnpraisedThing = 3;
constexpr int kLongestThing = 18;
constexpr int kFullBag = 4;

Layer* addBubbleLayer(Node* parent) {
    Layer* layer = parent->add(Layer::create(), 11);
    layer->setPosition({-280, 0});
    layer->setAnchor({1, 1});
    layer->run(pulse(0.5f, 0.96f, 1));
    return layer;
}

/// How many things the cat is content with just now: three or four, evenly.
int drawBagSize() {
    const int roll = static_cast<int>(1 + static_cast<float>(randomBits()) * 4 * 0x1p-32f);
    return roll == 1 || roll == 4 ? kFullBag - 1 : kFullBag;
}

}  // namespace

trip::trip()
    : Level({SceneId::Trip, "Larkmeadow_TripView"}),
      bubble(addBubbleLayer(this), "trip_dialogBox.png", {804, 615}, kThingPictures, kThingCount) {
    followFirstFingerOnly();
    showIntro();
    addHomeButton(100);
    addFoldedArrows();
    hideUI();
    after(1.4f, &trip::set_character);
    after(6.3f, &trip::first_indication_show);
}

void trip::showIntro() {
    Layer* intro_layer = add(Layer::create(), 110);
    addDimmer(intro_layer, {1, 1.5f});
    addSprite(intro_layer, "trip_PopUp.png", kScreenCentre);
    intro_layer->setPosition({1700, 0});
    intro_layer->run(sequence(delay(0.2f), eased(ease::backOut, moveTo(0.5f, {0, 0})), delay(1.6f),
                              eased(ease::backOut, moveTo(0.5f, {-1300, 0}))));
}

// The room has no space for arrows, so they have no width: they are neither seen nor touched.
void trip::addFoldedArrows() {
    addArrows(Arrow{SceneId::Spa, {60 - I5_Width, 720}}, Arrow{SceneId::Smoothie, {972 + I5_Width, 634}}, 10);
    arrows()->childWithTag(kNextTag)->setScale(0);
    arrows()->childWithTag(kPreviousTag)->setScaleX(0);
    arrows()->setEnabled(false);
}

void trip::set_character() {
    cats_.walkIn();
    after(0.7f, &trip::bag1_come);
}

void trip::bag1_come() {
    bags.bringNext();
    after(0.5f, &trip::set_character_object);
    after(3.5f, &trip::bag_set_tex);
}

void trip::set_character_object() {
    wanted_object = randomUnused(1, kThingCount, packed);

    bubble.copyOf(wanted_object)->setPosition({810, 641});
    bubble.copyOf(wanted_object)->setScale(0.9f);
    bubble.run(wanted_object, [] { return sequence(delay(2.75f), fadeTo(0.25f, 255)); });
    run(soundAfter(3.0f, "POP UP.mp3", 1.0f));
}

void trip::bag_set_tex() {
    enableTouch();
    if (bags.number() == 1) {
        arrows()->setEnabled(true);
        showUI();
    }
    bags.open();
}

void trip::first_indication_show() {
    hint_hand->setVisible(true);
    hint_hand->setOpacity(255);
    showDrag(hint_hand, objects.at(wanted_object)->position(), {620, 264});
}

void trip::touchBegan(Vec2 point) {
    if (homeButton()->holds(point)) pressHome();

    const int picked = objects.pick(point, wanted_object, "tap button.mp3");
    if (!picked) return;
    dismissHand(hint_hand);
    if (picked == wanted_object) {
        cats_.react(MoodStep::happy_pick_reaction, 0);
    } else {
        cats_.react(MoodStep::true_thing_animation_touch);
    }
}

void trip::touchMoved(Vec2 point) {
    if (!objects.dragged()) return;
    hideUI();
    Sprite* thing = objects.carry(point);
    if (!bags.isOverOpening(thing)) return;
    objects.dragged() == wanted_object ? pack(thing) : voice_.wrong_sound();
}

void trip::touchEnded(Vec2 /*point*/) {
    showUI();
    if (!objects.dragged()) return;
    disableTouch();
    after(0.5f, &trip::settouch);
    objects.sendHome();
    after(0.5f, &trip::setZorder);
}

void trip::pack(Sprite* thing) {
    showUI();
    disableTouch();
    objects.handOver();
    packed.insert(wanted_object);
    bags.swallow(thing, wanted_object == kLongestThing ? 0.8f : 1);
    particle_layer->ResetParticle(Burst::Tool, {595, 290}, 0.002f);
    audio().play("Object Put in bag.mp3");

    // A quick child packs the thing before it has shown in the bubble, where it must then not appear.
    bubble.stopActions(wanted_object);
    bubble.run(wanted_object, [] { return sequence(delay(0.8f), fadeTo(0.01f, 0)); });

    // A bag that closes at the size just drawn is clapped for instead of praised.
    const bool isContent = ++bag_count == drawBagSize();
    if (!isContent && wanted_object != kUnpraisedThing) voice_.after(0.02f, &Voice::appreciation_sound);
    if (isContent || bag_count == kFullBag) return closeBag();
    after(0.05f, &trip::set_character_object);
    after(1.5f, &trip::settouch);
}

void trip::closeBag() {
    bag_count = 0;
    cats_.enterAfter(0.1f, MoodStep::clapping_animation);
    after(1.8f, &trip::bag1_gone);
    // Touch stays off until the next bag is open, if there is one.
    bags.isLast() ? after(1.5f, &trip::settouch) : after(2.9f, &trip::set_character);
}

void trip::bag1_gone() {
    // Touch is off while no bag is open; the last bag leaves it as it is.
    if (!bags.isLast()) disableTouch();
    bags.zipAndSendOff();
    cats_.walkOff();
    voice_.sayGoodbye();
    progress_.advance(100.0f / Bags::kCount);
    if (!bags.isLast()) return;
    particle_layer->ResetParticle(Burst::Phase, kScreenCentre, 0.002f);
    after(2.0f, &Level::Replace_Level);
}

}  // namespace game::trip
