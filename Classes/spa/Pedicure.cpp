/*
 * Runs one treatment from carrying the tank to the cat up to carrying it off again. Dragging the
 * tool onto the marker calls setUpAquarium(), which slides in a panel of fish and sets fish_mode;
 * after that, touches choose fish or tap the tank. A timer of one second calls fishViewComplete(),
 * which fades the red legs step by step. Two taps on the tank, or the done button and then one
 * tap, lead through stepOut() and MoveAquarium() to spa.finishTreatment(). fish_mode,
 * aquarium_taps and fish_ticks carry the state between these calls.
 */
#include "Classes/spa/Pedicure.h"

#include "Classes/spa/SpaView.h"

namespace game::spa {
namespace {

struct Swim {
    Vec2 rest;
    Vec2 firstTurn;
    Vec2 secondTurn;
    bool startsLeftwards;
};

// The index is a fish's place in its shoal. startsLeftwards has to agree with firstTurn: the third
// fish rests at x 535 and turns first at 431, so it sets out to the left.
constexpr Swim kSwims[] = {{{490, 89}, {564, 94}, {432, 98}, false},
                           {{492, 58}, {564, 58}, {432, 58}, false},
                           {{535, 76}, {431, 83}, {570, 83}, true}};
constexpr Vec2 kJustDropped{0, 10};
constexpr int kLeapHeight = 224;

// Where the panel's pieces are while it is in. Out, each is as far to the other side of the left edge.
constexpr Vec2 kPanel{166, 383};
constexpr Vec2 kDoneButton{230, 615};
constexpr Vec2 kPanelFish[] = {{170, 530}, {166, 435}, {172, 320}, {170, 224}};
constexpr int kPanelZ = 13;

constexpr Vec2 kTank{493, 77};
constexpr int kTicksToHeal = 6;

constexpr Vec2 slidIn(Vec2 place) {
    return {place.x - I5_Width, place.y};
}

// Mirrors x before the shift: the panel's 166 becomes 166 - I5_Width when in and -166 - I5_Width
// when out.
constexpr Vec2 slidOut(Vec2 place) {
    return {-place.x - I5_Width, place.y};
}

void putInWater(Sprite* fish, const Swim& swim, Vec2 offset) {
    // A swim or leap still under way would go on moving the fish away from its new position.
    fish->stopActions();
    fish->setPosition(swim.rest + offset);
    fish->setFlippedX(swim.startsLeftwards);
}

void swimToAndFro(Sprite* fish, const Swim& swim) {
    // The inner closure runs long after lap() has returned, so it copies the fish pointer and the
    // flag.
    const auto lap = [fish](Vec2 end, bool thenFacesLeft) {
        return sequence(moveTo(5.0f, end), delay(0.1f), call([=] { fish->setFlippedX(thenFacesLeft); }));
    };
    // The flip comes after the swim, so the fish faces the way of the coming lap. The first fish
    // goes right from 490 to 564, flips, goes left to 432 and flips back. A full round takes 10.3
    // s.
    fish->run(
        forever(lap(swim.firstTurn, !swim.startsLeftwards), delay(0.1f), lap(swim.secondTurn, swim.startsLeftwards)));
}

}  // namespace

// The tank goes round the cat, who stands at kCatZ, 10: back and water are at 9, front and fish at
// 11, the red on the legs at 12 and the panel at 13.
Pedicure::Pedicure(SpaView& spa)
    : Treatment(spa, kAquarium),
      aquarium_marker(addMarker(&spa, {487, 87}, 0.3f)),
      aquarium_back(addHiddenSprite(&spa, "SpaView_aquarion_back.png", kTank, kCatZ - 1)),
      aquarium_water(addHiddenSprite(&spa, "Spaview_water_01.png", {495, 80}, kCatZ - 1)),
      aquarium_front(addHiddenSprite(&spa, "SpaView_aquarion_front.png", kTank, kCatZ + 1)),
      fish_panel(addSprite(&spa, "SpaView_Fishpanel.png", slidOut(kPanel), kPanelZ)),
      fish_done_button(addSprite(&spa, "SpaView_done.png", {-230, 615}, kPanelZ)),
      red_leg{addHiddenSprite(&spa, "Spaview_redLeg_01.png", {452, 75}, kOnFurZ),
              addHiddenSprite(&spa, "Spaview_redLeg_02.png", {511, 53}, kOnFurZ)} {
    red_leg[0]->setFlippedX(true);
    aquarium_water->run(forever(frames(
        {"Spaview_water_02.png", "Spaview_water_04.png", "Spaview_water_05.png", "Spaview_water_01.png"}, 0.2f)));
    for (int group = 0; group < 4; ++group) {
        panel_fish[group] =
            addSprite(&spa, numbered("SpaView_pannelFish0%d.png", group), slidOut(kPanelFish[group]), kPanelZ);
        for (int i = 0; i < 3; ++i) {
            small_fish[group][i] =
                addHiddenSprite(&spa, numbered("SpaView_smallFish0%d.png", group), kSwims[i].rest, kCatZ + 1);
        }
    }
}

void Pedicure::request() {
    spa.voice().say(Line::TimeForPedicure, 2.0f);
    setAllVisible(red_leg, true);
}

// The order of the tests matters: a tap on the tank counts even while the layer is busy, but a
// fish can be chosen only when it is idle.
void Pedicure::touchBegan(Vec2 point) {
    if (pickTool(point)) {
        tool()->stopActions();
        aquarium_marker->setVisible(true);
    } else if (fish_done_button->holds(point)) {
        pressDone();
    } else if (fish_mode && aquarium_front->holds(point)) {
        tapAquarium();
    } else if (fish_mode && !isBusy(layer())) {
        for (int group = 0; group < 4; ++group) {
            if (panel_fish[group]->holds(point)) return chooseFish(group);
        }
    }
}

void Pedicure::touchMoved(Vec2 point) {
    if (!isToolHeld()) return;
    carryTool(point);
    if (tool()->meets(aquarium_marker)) setUpAquarium();
}

void Pedicure::touchEnded() {
    if (!isToolHeld()) return;
    dropToolShortOf(aquarium_marker);
    returnToolTo(ToolTray::tool_slot(kAquarium));
}

// The first shoal goes in without a leap, so the tank has fish before one is chosen. Healing does
// not start here but in tapAquarium() or chooseFish().
void Pedicure::setUpAquarium() {
    useUpTool();
    spa.showUI();
    audio().play("glass tank put.mp3");
    spa.tray().takeAway(kAquarium, 0.5f);
    setAllVisible(std::array{aquarium_back, aquarium_water, aquarium_front}, true);
    aquarium_marker->setVisible(false);
    slidePanel(slidIn);
    fish_mode = true;
    audio().play("GOOD JOB .mp3");
    setAllVisible(small_fish[0], true);
    for (int i = 0; i < 3; ++i) {
        putInWater(small_fish[0][i], kSwims[i], kJustDropped);
        swimToAndFro(small_fish[0][i], kSwims[i]);
    }
}

// Takes slidIn or slidOut, so that the panel, its button and its fish move together over the same
// 0.7 s.
void Pedicure::slidePanel(Vec2 (*to)(Vec2)) {
    fish_panel->run(moveTo(0.7f, to(kPanel)));
    fish_done_button->run(moveTo(0.7f, to(kDoneButton)));
    for (int group = 0; group < 4; ++group) panel_fish[group]->run(moveTo(0.7f, to(kPanelFish[group])));
}

void Pedicure::pressDone() {
    TapButtonSound();
    fish_done_button->run(throb(0.2f, 1.1f, 1));
    slidePanel(slidOut);
    // It can stand in for the first tap only: the one that ends the pedicure has to land on the aquarium.
    if (aquarium_taps == 0) aquarium_taps = 1;
}

void Pedicure::tapAquarium() {
    // The count goes up before the test. The first tap makes it 1, puts the panel away and starts
    // the healing; the next makes it 2 and ends the pedicure. After the done button it is 1
    // already, so one tap is enough.
    if (++aquarium_taps > 1) return stepOut();
    slidePanel(slidOut);
    every(1.0f, &Pedicure::fishViewComplete);
}

void Pedicure::chooseFish(int group) {
    every(1.0f, &Pedicure::fishViewComplete);
    audio().play("Fish in tank.mp3");
    panel_fish[group]->run(throb(0.2f, 1.1f, 1));
    hideAllFish();
    setAllVisible(small_fish[group], true);
    for (int i = 0; i < 3; ++i) {
        const Vec2 rest = kSwims[i].rest;
        putInWater(small_fish[group][i], kSwims[i], kJustDropped);
        // Up to y 224 and down again takes 0.6 s. animFish() follows at 0.7 s, because its
        // putInWater() would cut a leap short.
        small_fish[group][i]->run(sequence(moveTo(0.3f, {rest.x, kLeapHeight}), moveTo(0.3f, rest)));
    }
    // The timer calls animFish() without an argument, so the group is left here for it.
    fish_group = group;
    after(0.7f, &Pedicure::animFish);
}

void Pedicure::animFish() {
    for (int i = 0; i < 3; ++i) {
        putInWater(small_fish[fish_group][i], kSwims[i], {});
        swimToAndFro(small_fish[fish_group][i], kSwims[i]);
    }
}

void Pedicure::fishViewComplete() {
    // Six ticks take 40 each off the legs' opacity, so 255 would go down to 15. The seventh call
    // hides what is left, ends the timer and shows the marker over the tank. fish_ticks stays at
    // 6, so choosing fish afterwards fades nothing more.
    if (fish_ticks == kTicksToHeal) {
        setAllVisible(red_leg, false);
        cancel(&Pedicure::fishViewComplete);
        aquarium_marker->setVisible(true);
        return;
    }
    spa.voice().sayEither(Line::LoveThis, Line::Ticklish, 3.0f);
    ++fish_ticks;
    for (Sprite* leg : red_leg) leg->setOpacity(leg->opacity() - 40);
}

void Pedicure::stepOut() {
    // With this off, a further tap on the tank cannot start the ending twice.
    fish_mode = false;
    aquarium_marker->setVisible(false);
    cancel(&Pedicure::fishViewComplete);
    // The burst begins at its usual place, y 447, and is moved down to the tank at once.
    spa.popup_prtcl()->setPosition({516, 180});
    spa.cat()->run(sequence(moveBy(0.15f, {1, 70}), moveBy(0.15f, {1, -70})));
    after(0.2f, &Pedicure::MoveAquarium);
    audio().play("I AM LOVING THIS .mp3");
}

void Pedicure::MoveAquarium() {
    aquarium_front->run(moveTo(0.1f, {-495, 210}));
    aquarium_back->run(moveTo(0.1f, {-495, 210}));
    aquarium_water->run(moveTo(0.1f, {-497, 213}));
    spa.tray().withdraw(0.5f);
    // Two quick taps can end the pedicure before the seventh tick, so the red may still be
    // showing.
    setAllVisible(red_leg, false);
    // The fish are children of the layer and not of the tank, so they would stay behind when it
    // moves off.
    hideAllFish();
    spa.ClapAnim();
    spa.finishTreatment(2.0f);
}

void Pedicure::hideAllFish() {
    for (const Shoal& shoal : small_fish) setAllVisible(shoal, false);
}

}  // namespace game::spa
