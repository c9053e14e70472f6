/*
 * Animates the blender from empty jug to poured smoothie. takeFruit and takeLiquid reveal the
 * ingredients, mix swaps them for the tinted mixture, and pour empties the jug and brings it home.
 * Progress is kept in the sprites themselves: fruit opacity and the liquid bar's percentage are
 * read back as state. The steps overlap through delays and timers, so a change to one duration has
 * to be checked against the others.
 */
#include "Classes/smoothie/Blender.h"

#include <algorithm>

#include "Classes/toolkit/ProgressBadge.h"

namespace game::smoothie {
namespace {

constexpr std::array<Flavour, 5> kFlavours = {{
    {{255, 153, 153}, "particleTexturered.png"},
    {{255, 153, 255}, "particleTexturepink.png"},
    {{255, 178, 102}, "particleTexturedarkyellow.png"},
    {{102, 255, 102}, "particleTexturegreen.png"},
    {{204, 255, 153}, "particleTexturegreen.png"},
}};

constexpr Colour kWaterTint{102, 255, 255};
constexpr Colour kMilkTint{255, 255, 255};
constexpr Vec2 kJugHome{554, 253};
constexpr Vec2 kInJug{105, 140};
constexpr int kStandZ = 5;

}  // namespace

const Flavour& Flavour::draw() {
    return randomOf(kFlavours);
}

Blender::Blender(Node& layer) : ScenePart(layer), blender_layer(layer.add(Layer::create(), kStandZ)) {
    blender_layer->setAnchor({0.5f, 0});
    blender_base = addSprite(blender_layer, "smoothi_off.png", {553, 253});
    jug_probe = addHiddenSprite(blender_layer, fruitPicture(1), {545, 357});
    mixer_switch = addHiddenSprite(blender_layer, "smoothy_Icon-57.png", {549, 168});
    pour_probe = addHiddenSprite(blender_layer, fruitPicture(1), {856, 317});

    // The jug stands at z 1, so one fruit is drawn behind it and the other in front.
    jug_fruits = {addSprite(blender_layer, fruitPicture(1), {531, 241}, 0),
                  addSprite(blender_layer, fruitPicture(1), {557, 235}, 2)};
    for (Sprite* fruit : jug_fruits) {
        fruit->setScale(0.8f);
        fruit->setOpacity(0);
    }

    // A child of the scene's layer, not of blender_layer, so that takeLiquid can order it directly
    // against the whole blender.
    milk_pour = addHiddenSprite(&layer, "milk_anim1.png", {545, 340}, 4);
    milk_pour->setFlippedX(true);
    milk_pour->setRotation(20);
    water_stream = addParticles(blender_layer, "waterBottle.plist", {530, 415});
    water_stream->setRotation(10);
    water_stream->setVisible(false);

    buildJug();
    liquid_level = addBar(blender_layer, "water_image_for_mi9lk.png", {545, 226}, 5);
    lid = addSprite(blender_layer, "smoothi_blender_cover_shalf.png", {739, 155}, 2);
    smoothie_spill = addParticles(blender_layer, "Z_soyMilkSpilling.plist", {745, 260}, 2);
    smoothie_spill->stop();
}

void Blender::buildJug() {
    jug = addSprite(blender_layer, "smoothi_blender_jug_up.png", kJugHome, 1);
    mixture_fill = addBar(jug, "smoothi_blender_drink1.png", kInJug);
    mixture_fill->setColour({235, 244, 250});
    mixing_swirl = addSprite(jug, "smoothy_run1.png", kInJug);
    mixing_swirl->run(forever(frames(numbered("smoothy_run%d.png", 1, 3), 0.2f)));
    pour_sprite = addHiddenSprite(jug, "smoothi_blender_drink1.png", kInJug);
    // Added after the mixture, the swirl and the pouring sprite so that it covers them.
    addSprite(jug, "smoothi_blender_jug_down.png", {105, 135});
    rinse();
}

// Restores what mix relies on: a full, visible bar at opacity 0, which then needs only a fade to
// appear. It also undoes pour, which hides the bar and sets it to 0 percent.
void Blender::rinse() {
    mixing_swirl->setOpacity(0);
    mixture_fill->setVisible(true);
    mixture_fill->setPercentage(100);
    mixture_fill->setOpacity(0);
}

void Blender::expect(int firstFruit, int liquid, int secondFruit) {
    // Any value other than kWater gets the milk tint.
    liquid_level->setColour(liquid == kWater ? kWaterTint : kMilkTint);
    // The sprites keep their size, so that even the watermelon fits in the jug.
    jug_fruits[0]->swapTexture(fruitPicture(firstFruit));
    jug_fruits[1]->swapTexture(fruitPicture(secondFruit));
}

void Blender::takeFruit(Item item) {
    jug_fruits[item == FirstFruit ? 0 : 1]->run(sequence(delay(1.0f), fadeTo(0, 255)));
    // Splashes only into a full jug. A fruit taken while the bar is still rising makes none,
    // because the percentage is tested now and not when the fruit lands.
    if (liquid_level->percentage() == 100) after(0.6f, &Blender::water_animation_method);
}

bool Blender::showsBothFruits() const {
    // Turns true only about 1 s after the last fruit is taken, when its delayed fade sets the
    // opacity to 255; mix makes it false again.
    return std::ranges::all_of(jug_fruits, [](const Sprite* fruit) { return fruit->opacity() == 255; });
}

void Blender::water_animation_method() {
    addParticles(blender_layer, "Water_Item_Drop_Particle.plist", {546, 222})->removeWhenFinished();
}

void Blender::takeLiquid(int bottle) {
    // The stream runs in front of the bottle and behind the jug.
    milk_pour->setZ(kCarriedZ + 1);
    blender_layer->setZ(kCarriedZ + 2);
    if (bottle == kWater) {
        water_stream->run(sequence(delay(0.6f), show()));
    } else {
        after(0.7f, &Blender::milk_animation_method);
    }
    // The level rises from 0.6 s to 1.8 s, starting together with the water stream. The stream has
    // no end of its own and runs until endLiquid hides it.
    liquid_level->run(sequence(delay(0.6f), progressTo(1.2f, 100)));
    layer()->run(soundAfter(0.8f, "water pour in jar.mp3", 1.0f));
}

void Blender::milk_animation_method() {
    auto pictures = numbered("milk_anim%d.png", 1, 7);
    // Pictures 1 to 7 play once, then 6, 7 and 6 make the flow waver before the closing picture:
    // eleven in all.
    pictures.insert(pictures.end(), {"milk_anim6.png", "milk_anim7.png", "milk_anim6.png", "PHASE_3_water_flow_6.png"});
    milk_pour->run(sequence(show(), frames(pictures, 0.09f)));
}

void Blender::endLiquid() {
    water_stream->setVisible(false);
    // Below kStandZ, so the milk sprite goes back behind the blender.
    milk_pour->setZ(2);
    blender_layer->setZ(kStandZ);
}

void Blender::closeLid(float wait) {
    // Lifts the lid, carries it across and lowers it onto the jug, in 0.6 s after the wait.
    lid->run(sequence(delay(wait), moveTo(0.2f, {718, 452}), moveTo(0.2f, {555, 464}), moveTo(0.2f, {564, 371})));
}

void Blender::openLid(float wait) {
    lid->run(sequence(delay(wait), moveTo(0.2f, {748, 372}), moveTo(0.2f, {718, 193})));
}

void Blender::mix() {
    audio().play("switch on.mp3");
    blender_base->setPicture("smoothi_on.png");
    blender_layer->run(repeat(5, throb(0.15f, 1.1f, 1)));
    mixing_swirl->setOpacity(255);
    // Swirl and mixture change places at 1.4 s with zero-length fades. The mixture shows only if
    // rinse has left its bar full and visible.
    mixing_swirl->run(sequence(delay(1.4f), fadeTo(0, 0)));
    mixture_fill->run(sequence(delay(1.4f), fadeTo(0, 255)));
    for (Sprite* fruit : jug_fruits) fruit->setOpacity(0);
    liquid_level->setPercentage(0);

    // Opening starts after the swap at 1.4 s and ends at 2.6 s, around the switch-off at 2.5 s.
    openLid(2.2f);
    after(2.5f, &Blender::mixture_off);
    layer()->run(soundAfter(2.8f, "lead open.mp3", 3.0f));
}

void Blender::mixture_off() {
    blender_base->setPicture("smoothi_off.png");
    audio().play("switch off.mp3");
}

// Tints all three stages alike, so the colour does not jump between mixing, resting and pouring.
// Neither mix nor rinse changes it.
void Blender::setFlavour(const Flavour& flavour) {
    mixture_fill->setColour(flavour.colour);
    mixing_swirl->setColour(flavour.colour);
    pour_sprite->setColour(flavour.colour);
    smoothie_spill->setPicture(flavour.dropPicture);
}

void Blender::carryJug(Vec2 finger) {
    jug->setPosition(finger);
    jug->setZ(kCarriedZ);
}

void Blender::pour() {
    jug->setPosition({870, 300});
    // Tilting, pouring and returning take 0.2 + 1.5 + 0.2 + 0.5 = 2.4 s, which leaves the jug at
    // home before the timers at 3 s and after.
    jug->run(sequence(rotateTo(0.2f, -70), delay(1.5f), rotateTo(0.2f, 0), moveTo(0.5f, kJugHome)));
    smoothie_spill->reset();
    // The drops stop at 1.6 s, just before the jug starts to turn upright at 1.7 s.
    smoothie_spill->run(sequence(delay(0.3f), show(), delay(1.3f), hide()));
    mixture_fill->setVisible(false);
    mixture_fill->setPercentage(0);
    pour_sprite->setVisible(true);
    pour_sprite->run(frames(numbered("smoothi_anim%d.png", 1, 5), 0.3f));

    after(3.0f, &Blender::manage_zorder);
    // The lid lands at 3.1 + 0.6 = 3.7 s, and its sound follows at 3.8 s.
    closeLid(3.1f);
    layer()->run(soundAfter(3.8f, "lead close.mp3", 3.0f));
}

void Blender::putJugBack() {
    jug->setPosition(kJugHome);
    after(0.7f, &Blender::manage_zorder);
}

}  // namespace game::smoothie
