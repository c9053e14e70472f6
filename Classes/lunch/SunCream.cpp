/*
 * Takes the bottle through three steps: it is brought to a cat, sprayed at a first tap, and
 * sprayed again and sent home at a second. offer parks it at the cat's arm and locks the cat;
 * touch then reads sun_cream_applied and the bottle's opacity to tell which step comes next. A
 * wish for sun cream is hidden on arrival but counts as met only at the second tap, when the cats
 * are unlocked too.
 */
#include "Classes/lunch/SunCream.h"

namespace game::lunch {
namespace {

using enum Posture;

struct Dab {
    Reach reach;
    float seconds;
    Vec2 arm;
    Vec2 hint;
};

constexpr Dab kDabs[] = {
    {{1, Standing, square({320, 360}, 10), Reach::IfAsked}, 0.4f, {395, 360}, {395, 345}},
    {{1, Standing, square({320, 360}, 15), Reach::IfNotAsked}, 0.4f, {395, 360}, {395, 345}},
    {{1, Seated, square({290, 560}, 20), Reach::IfAsked}, 0.3f, {310, 500}, {315, 490}},
    {{1, Seated, square({290, 560}, 15), Reach::IfNotAsked}, 0.3f, {310, 500}, {315, 490}},
    {{2, Standing, square({520, 370}, 10)}, 0.4f, {570, 350}, {570, 340}},
    {{2, Seated, square({480, 520}, 10)}, 0.3f, {480, 520}, {482, 505}},
    {{3, Standing, square({710, 400}, 10)}, 0.4f, {760, 360}, {763, 351}},
    {{3, Seated, square({680, 570}, 20)}, 0.3f, {740, 525}, {745, 515}},
    {{4, Standing, square({860, 380}, 15), Reach::IfAsked}, 0.3f, {920, 370}, {922, 360}},
    {{4, Standing, square({860, 380}, 20), Reach::IfNotAsked}, 0.3f, {920, 370}, {922, 360}},
    {{4, Seated, square({820, 520}, 15), Reach::IfAsked}, 0.3f, {890, 500}, {890, 490}},
    {{4, Seated, square({820, 520}, 30), Reach::IfNotAsked}, 0.3f, {890, 500}, {890, 490}},
};

// The bottle's opacity counts its taps.
constexpr int kNotSprayed = 255;
constexpr int kSprayed = 254;

ActionPtr squeeze() {
    return throb(0.25f, 0.85f, 1);
}

}  // namespace

// A touch that is turned down here goes on to the cap and then the umbrellas, as the level tries
// these tools in turn.
bool SunCream::touch(Vec2 point) {
    // One action does not make it busy: that is its pulse.
    if (!sprite_->holds(point) || sprite_->actionCount() > 1) return false;
    if (!sun_cream_applied) {
        // It can be caught on its way to the panel, and that move would pull it off a cat again.
        sprite_->stopActions();
        pickUp();
    } else if (sprite_->opacity() == kNotSprayed) {
        sprayOnce();
    } else {
        sprayAgainAndLeave();
    }
    return true;
}

void SunCream::offer(const Rect& box) {
    for (const Dab& dab : kDabs) {
        Guest* cat = takerAt(dab.reach, box);
        if (!cat) continue;
        letGo();
        if (isWantedBy(*cat)) cat->hideRequest();
        cat->cat_locked = true;
        sun_cream_applied = true;
        sprite_->setOpacity(kNotSprayed);
        // Move and pulse together make two actions, so taps are refused until the bottle has
        // arrived, 0.3 or 0.4 seconds later.
        sprite_->run(moveTo(dab.seconds, dab.arm));
        sprite_->run(pulse(0.5f, 1.15f, 1));
        terrace_.hint->RoundHint(dab.hint, 0);
        return;
    }
}

void SunCream::sprayOnce() {
    // With the pulse this makes two actions again, so a quick second tap is ignored until the
    // squeeze is over.
    sprite_->run(squeeze());
    sprite_->setOpacity(kSprayed);
    Sun_Spreay_Particle();
    terrace_.showButtons();
}

void SunCream::sprayAgainAndLeave() {
    sun_cream_applied = false;
    terrace_.hint->HideRoundHint();
    runInstead(sprite_, sequence(squeeze(), delay(0.4f), goHome(0.2f)));
    // A second action, so that it takes no touch on the way.
    sprite_->run(delay(2.0f));
    sayByChance("AW SUN'S CREAM .mp3", 1, 4);
    Sun_Spreay_Particle();
    terrace_.sparkleAt(sprite_->position() + Vec2{-40, 30}, 0.8f);

    for (Guest& cat : party_.cats()) {
        // Unlocked before the check, because a cat that had not asked for sun cream may have been
        // locked as well.
        cat.cat_locked = false;
        if (!isWantedBy(cat)) continue;
        party_.satisfy(cat);
        admireFragrance(cat);
    }
}

void SunCream::admireFragrance(const Guest& cat) {
    // Cat 2 says it one time in five, cat 3 one time in four, the others never.
    if ((cat.number() == 2 && randomBelow(5) == 2) || (cat.number() == 3 && randomBelow(4) == 1)) {
        layer()->run(soundAfter(0.5f, "I LOVE THE FRAGRENCE.mp3", 1.8f));
    }
}

void SunCream::Sun_Spreay_Particle() {
    // Attached to the bottle, so the spray moves with it.
    Particles* sun_spray_particle = addParticles(sprite_, "GunSparyParticle.plist", {11, 103}, -1);
    sun_spray_particle->setScale({0.4f, 1});
    sun_spray_particle->setRotation(25);
    sun_spray_particle->removeWhenFinished();
    audio().play("Spray.mp3");
}

}  // namespace game::lunch
