/*
 * Draws a random order and shows it as three icons in a bubble, then keeps track of what has been
 * delivered. There is no separate flag for that: the opacity of an icon is the record, which wants
 * reads and tickOff lowers. Anything else that changes an icon's opacity therefore changes what is
 * wanted.
 */
#include "Classes/smoothie/Order.h"

namespace game::smoothie {
namespace {

/// An icon is wanted while it is brighter than this.
constexpr int kDelivered = 150;

constexpr std::array<Vec2, 3> kIconPlaces = {{{343, 622}, {431, 622}, {515, 622}}};
// Each row lists the items from left to right. The first puts the bottle at x 343, the second
// fruit at 431 and the first fruit at 515.
constexpr std::array<std::array<Item, 3>, 3> kLayouts = {{
    {Liquid, SecondFruit, FirstFruit},
    {SecondFruit, FirstFruit, Liquid},
    {SecondFruit, Liquid, FirstFruit},
}};

ActionPtr appear() {
    return sequence(delay(1.0f), fadeTo(0.25f, 255));
}

}  // namespace

Order::Order(Node& layer)
    : ScenePart(layer),
      order_layer(layer.add(Layer::create(), 4)),
      order_bubble(addClearSprite(order_layer, "smoothi_dialogBox01.png", {458, 599})) {
    order_layer->setPosition({50, 30});
    order_bubble->setScaleX(1.2f);
    for (Line& line : lines_) line.icon = addClearSprite(order_layer, fruitPicture(1), {});
    for (Line& line : lines_) line.tick = addClearSprite(order_layer, "smoothi_td_checklist_tick.png", {});
}

void Order::draw() {
    lines_[FirstFruit].number = randomBelow(kFruitCount) + 1;
    lines_[Liquid].number = randomBelow(kBottleCount) + 1;
    // The first fruit must have its number by now. If it is 3 and the second is drawn as 3 as
    // well, the second is drawn again until it differs.
    do {
        lines_[SecondFruit].number = randomBelow(kFruitCount) + 1;
    } while (numberOf(SecondFruit) == numberOf(FirstFruit));

    order_bubble->run(appear());
    layer()->run(soundAfter(1.3f, "POP UP.mp3", 1.0f));
    for (auto place = kIconPlaces.begin(); Item item : randomOf(kLayouts)) showIcon(item, *place++);
    order_layer->run(pulse(0.5f, 0.95f, 1));
}

void Order::showIcon(Item item, Vec2 position) {
    const auto& [number, icon, tick] = lines_[item];
    icon->setPicture(item == Liquid ? bottlePicture(number) : fruitPicture(number));
    icon->setScale(item == Liquid || number == kWatermelon ? 0.5f : 0.7f);
    icon->setPosition(position);
    icon->run(appear());
    tick->setPosition(position);
}

bool Order::wants(Item item) const {
    // Icons start clear, so nothing is wanted during the first second of an order, nor after
    // fadeAway. The comparison is strict: a ticked icon stands at exactly 150 and no longer
    // counts.
    return lines_[item].icon->opacity() > kDelivered;
}

void Order::tickOff(Item item) {
    const Line& line = lines_[item];
    // An icon that is still fading in would brighten again, and be wanted twice.
    line.icon->stopActions();
    line.icon->setOpacity(kDelivered);
    line.tick->run(spawn(rotateTo(0.5f, -720), fadeTo(0.5f, 255)));
    if (item == FirstFruit) line.tick->run(SoundAction::create("Right tick.mp3", 0.5f));
}

void Order::stopPulsing() {
    HintAnimation::StopScalingEffect(order_layer);
}

void Order::fadeAway() {
    // This takes the ticks away too. The next draw brings back the bubble and the icons, while a
    // tick stays clear until its item is delivered.
    for (const auto& sprite : order_layer->children()) sprite->run(fadeTo(0.25f, 0));
}

}  // namespace game::smoothie
