/*
 * Feeds the cats: food or a glass brought to a cat is matched against a table of cat, posture and
 * target, and the cat that is found eats or drinks. offer calls giveTo, starts the cat's side in
 * eat or drink, and moves the sprite with timings of its own. No signal keeps the two sides
 * together; they only start at the same moment, so a duration changed in one may have to be
 * matched in the other. What differs from cat to cat is read from kManners.
 */
#include "Classes/lunch/Refreshments.h"

#include <map>

#include "Classes/lunch/Idles.h"

namespace game::lunch {
namespace {

using enum Posture;

/// The food goes to `bite`, and shrinks away into `mouth`.
struct Mouthful {
    Reach reach;
    Vec2 eating_particle;
    Vec2 bite;
    Vec2 mouth;
};

// Cat 1 standing has two rows for one target, so that the food goes to x 290 if it has asked and
// to 320 if not.
constexpr Mouthful kMouthfuls[] = {
    {{1, Standing, square({310, 400}, 10), Reach::IfAsked}, {303, 410}, {290, 380}, {305, 410}},
    {{1, Standing, square({310, 400}, 10), Reach::IfNotAsked}, {303, 410}, {320, 380}, {330, 410}},
    {{1, Seated, square({270, 520}, 10)}, {264, 542}, {270, 520}, {260, 540}},
    {{2, Standing, square({495, 400}, 10)}, {492, 408}, {495, 390}, {515, 410}},
    {{2, Seated, square({380, 550}, 10)}, {411, 563}, {370, 540}, {390, 570}},
    {{3, Standing, square({670, 380}, 10)}, {673, 408}, {680, 380}, {695, 408}},
    {{3, Seated, square({710, 600}, 10)}, {686, 570}, {700, 550}, {700, 560}},
    {{4, Standing, square({850, 390}, 10)}, {842, 406}, {860, 380}, {870, 407}},
    {{4, Seated, square({800, 520}, 10)}, {817, 558}, {840, 520}, {850, 545}},
};

/// The glass goes to `lift`, and rises to `sip`.
struct Sip {
    Reach reach;
    Vec2 lift;
    Vec2 sip;
};

constexpr Sip kSips[] = {
    {{1, Standing, square({290, 410}, 10)}, {250, 320}, {288, 345}},
    {{1, Seated, square({205, 490}, 10), Reach::IfAsked}, {195, 450}, {195, 466}},
    {{1, Seated, square({200, 490}, 10), Reach::IfNotAsked}, {195, 450}, {195, 466}},
    {{2, Standing, square({490, 380}, 10)}, {440, 320}, {477, 345}},
    {{2, Seated, square({380, 540}, 10)}, {330, 480}, {346, 494}},
    {{3, Standing, square({670, 380}, 10)}, {620, 310}, {658, 343}},
    {{3, Seated, square({690, 570}, 10)}, {650, 490}, {670, 500}},
    {{4, Standing, square({820, 330}, 20)}, {790, 320}, {827, 341}},
    {{4, Seated, square({810, 510}, 10)}, {780, 470}, {805, 477}},
};

struct TableManners {
    Vec2 standingSparkle;
    Vec2 seatedSparkle;
    bool chewsWhenSeated;
    bool munchesAloud;
    bool sparklesAfterDrink;
    bool praisesDrink;
};

// Indexed by cat number less one. Cat 2 is the only one that chews in its chair, and only cats 1
// and 4 may praise a drink.
constexpr std::array<TableManners, kCatCount> kManners{{
    {{300, 410}, {300, 540}, false, false, true, true},
    {{490, 410}, {410, 565}, true, true, true, false},
    {{675, 410}, {690, 570}, false, true, true, false},
    {{820, 540}, {850, 410}, false, true, false, true},
}};

constexpr int kFullGlass = 255;
// One step below full, too little to notice, marks the glass from the offer until
// Tool_2_set_Original_Place clears it.
constexpr int kGlassInUse = 254;

}  // namespace

void praiseRefreshment() {
    static const std::map<int, const char*> kLines{{0, "AW THAT'S VERY NICE.mp3"},
                                                   {4, "LOVELY.mp3"},
                                                   {9, "IT'S YUMMY .mp3"},
                                                   {13, "HMM DELICIOUS .mp3"},
                                                   {18, "VERY TASTY .mp3"},
                                                   {22, "AWW VERY NICE.mp3"},
                                                   {26, "AW I LOVED IT .mp3"},
                                                   {33, "BEAUTIFUL.mp3"},
                                                   {40, "YUMMY .mp3"},
                                                   {44, "AW GOOD .mp3"}};
    // Ten of the fifty numbers have a line: 13 plays one, while 14 finds nothing and stays silent.
    if (const auto line = kLines.find(randomBelow(50)); line != kLines.end()) audio().play(line->second);
}

void Food::offer(const Rect& box) {
    for (const Mouthful& mouthful : kMouthfuls) {
        Guest* cat = takerAt(mouthful.reach, box);
        if (!cat) continue;
        giveTo(*cat);
        eat(*cat);
        Eating_Particle()->setPosition(mouthful.eating_particle);
        // The food is at `bite` after 0.15 seconds and gone at 0.65. It jumps home half a second
        // later, while its scale is still zero, so the jump is not seen.
        sprite_->run(sequence(moveTo(0.15f, mouthful.bite), spawn(scaleTo(0.5f, 0), moveTo(0.5f, mouthful.mouth)),
                              delay(0.5f), place(home()), growBack()));
    }
}

// The posture is read at the moment of the call, and anything but Standing is handled as seated.
void Food::eat(Guest& cat) {
    const TableManners& manners = kManners[cat.number() - 1];
    const bool isStanding = cat.posture() == Standing;
    const bool chews = isStanding || manners.chewsWhenSeated;
    terrace_.showButtons();

    Skeleton* rig = cat.interrupt();
    rig->play(chews ? "Eating" : "Speaking_EB");
    rig->queueLoop("Idle");
    if (chews) audio().play("Character 1_Eating.mp3");
    if (manners.munchesAloud) layer()->run(repeat(2, SoundAction::create("eating.mp3", 1.0f)));
    terrace_.sparkleAt(isStanding ? manners.standingSparkle : manners.seatedSparkle, 0.8f);
    layer()->after(1.0f, praiseRefreshment);
}

Particles* Food::Eating_Particle() {
    // Behind the scenery until the food has reached the mouth.
    Particles* eating_particle = addParticles(layer(), "EatingParticle.plist", {}, -10);
    eating_particle->setScale(0.5f);
    // Comes forward at 0.3 seconds, while the food in Food::offer is still shrinking.
    eating_particle->run(sequence(delay(0.3f), ZorderChange::create(6)));
    eating_particle->removeWhenFinished();
    return eating_particle;
}

void Juice::offer(const Rect& box) {
    for (const Sip& sip : kSips) {
        Guest* cat = takerAt(sip.reach, box);
        if (!cat) continue;
        giveTo(*cat);
        drink(*cat, sip.reach.posture);
        sprite_->setOpacity(kGlassInUse);
        // Runs beside Juice_Animation: the glass reaches `sip` at 0.75 seconds, while its pictures
        // start to change at 0.4.
        sprite_->run(sequence(moveTo(0.35f, sip.lift), moveTo(0.4f, sip.sip)));
        Juice_Animation();
    }
}

// A cat in another posture keeps its animation, but the sparkle at the glass, and the praise if
// its manners allow it, come all the same.
void Juice::drink(Guest& cat, Posture posture) {
    const TableManners& manners = kManners[cat.number() - 1];
    if (cat.posture() == posture) {
        Skeleton* rig = cat.interrupt();
        rig->play("Drinking");
        rig->queue("Happy");
        rig->queueLoop(posture == Standing ? kStandingAtEase : "Idle_EB");
        audio().play("Character 1_Drinking.mp3");
        if (manners.sparklesAfterDrink) terrace_.sparkleAt(manners.standingSparkle, 2.0f);
    }
    if (manners.praisesDrink) layer()->after(2.8f, praiseRefreshment);
    terrace_.sparkleAt(sprite_->position(), 3.5f);
}

void Juice::Juice_Animation() {
    terrace_.showButtons();
    sprite_->run(sequence(
        delay(0.4f),
        spawn(frames(numbered("lunchback_glass%d.png", 1, 4), 0.3f), repeat(2, SoundAction::create("drink.mp3", 0.8f))),
        delay(0.15f), moveTo(0.3f, home()), call([this] { Tool_2_set_Original_Place(); })));
}

// Does not move the glass: Juice_Animation has brought it home by then. It undoes the mark and the
// picture changes, so that the next drink starts from the first picture.
void Juice::Tool_2_set_Original_Place() {
    sprite_->setZ(kPanelZ);
    sprite_->setOpacity(kFullGlass);
    sprite_->setPicture("lunchback_glass1.png");
}

}  // namespace game::lunch
