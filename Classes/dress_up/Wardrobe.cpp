/*
 * Runs a tapped garment along one path for all categories, with kKinds supplying what differs.
 * tap() takes the garment off or puts it on; putOn() dresses the cat at once and schedules the
 * category's change function, which leads to react() 0.4 seconds later. react() frees the trays,
 * and two seconds on phase_complete() looks whether every category has been tried. records_
 * carries what is worn and tapped from one step to the next.
 */
#include "Classes/dress_up/Wardrobe.h"

#include <algorithm>

namespace game::dress_up {
namespace {

constexpr const char* kSparkleSound = "dress up sparkle.mp3";
constexpr std::array kPraise = {"WOW GREAT CHOICE .mp3", "AAA SO NICE .mp3",  "AW WONDERFUL.mp3", "COOL CHOICE.mp3",
                                "FANTASTIC .mp3",        "HMM LOVED IT .mp3", "I LOVED IT .mp3",  "SUPER COOL .mp3",
                                "VERY IMPRESSIVE .mp3",  "WONDERFUL .mp3"};

}  // namespace

// clang-format off
const std::array<Wardrobe::Kind, kCategoryCount> Wardrobe::kKinds{{
    {&Wardrobe::Skirt2_Action,  Models::SetInner,      &Wardrobe::SwimingDressChange, {559, 430}, false},
    {&Wardrobe::Skirt_Action,   Models::SetSkirt,      &Wardrobe::SkirtChange,        {520, 444}, false},
    {&Wardrobe::Shirt_Action,   Models::SetShirt,      &Wardrobe::ShurtChnage,        {557, 434}, true},
    {&Wardrobe::Glasses_Action, Models::SetGogglesBow, &Wardrobe::glassChange,        {594, 671}, true,
     "HMM THIS GLERES ARE AWESOME .mp3"},
    {&Wardrobe::Beg_Action,     Models::SetBag,        &Wardrobe::BagChange,          {688, 473}, false},
    {&Wardrobe::Shoose_Action,  Models::SetShoes,      &Wardrobe::shoseChange,        {538, 73},  true,
     "AHA THE FOOT WARE IS SUPERB.mp3"},
}};
// clang-format on

Wardrobe::Wardrobe(Node& layer, const Vec2& touchPoint, Models& models, ParticleCommon* particles, Sprite* doneButton)
    : ScenePart(layer),
      models_(models),
      ParticleDressUp(particles),
      doneButton_(doneButton),
      trays_(layer, touchPoint, itemCallbacks()) {}

// Keeps the order of kKinds, which has to be that of Category, because Trays picks callbacks by
// category. It runs while trays_ is being constructed, so it may bind `this` but not read members
// declared after trays_.
Trays::ItemCallbacks Wardrobe::itemCallbacks() {
    Trays::ItemCallbacks callbacks;
    std::ranges::transform(kKinds, callbacks.begin(),
                           [this](const Kind& kind) { return std::bind_front(kind.tap, this); });
    return callbacks;
}

void Wardrobe::tap(Category category, MenuItem* item) {
    // Noted before the tray is asked, so a tap made while the trays are busy counts for
    // phase_complete() as well.
    records_[category].tapped = true;
    if (!trays_.acceptsItemTap(category)) return;

    for (MenuItem* each : trays_.items(category)) each->stopActions();
    // takeOff() asks for no hold of its own, so without this the glasses could go back on at once.
    if (category == kGlasses) trays_.setBusyFor(0.5f);
    // A swimsuit can only be changed for another.
    if (category != kSwimsuits && records_[category].worn == Trays::indexOf(item)) {
        takeOff(category, item);
    } else {
        putOn(category, item);
    }
}

void Wardrobe::takeOff(Category category, MenuItem* item) {
    TapButtonSound();
    item->run(throb(0.2f, 0.9f, 1));
    records_[category].worn.reset();
    // 0 means no garment. putOn() passes the place plus one, so the first item in a tray is 1.
    models_.dress(kKinds[category].setter, 0);
}

void Wardrobe::putOn(Category category, MenuItem* item) {
    const Kind& kind = kKinds[category];
    Record& record = records_[category];
    // No end is set here. react() lifts it, so each kind.change has to lead there to free the
    // tabs, arrows and garments.
    trays_.setBusy();
    record.worn = Trays::indexOf(item);
    item->run(pulse(0.5f, 0.9f, 1));
    if (kind.sparklesAtOnce) audio().play(kSparkleSound);
    after(0.4f, kind.change);
    models_.dress(kind.setter, *record.worn + 1);

    if (kind.ownLine && !record.saidOwnLine) {
        record.saidOwnLine = true;
        audio().play(kind.ownLine);
    } else {
        All_Vocal();
    }
}

void Wardrobe::react(Category category) {
    const Kind& kind = kKinds[category];
    trays_.MultiTouch_Manage();
    models_.happyAnim();
    if (!kind.sparklesAtOnce) audio().play(kSparkleSound);
    if (category == kGlasses && !records_[kGlasses].worn) {
        records_[kGlasses].worn = 0;
        models_.dress(kind.setter, 0);
    }
    ParticleDressUp->particleShow(Burst::Tool, kind.reactionPoint);
    after(2.0f, &Wardrobe::phase_complete);
}

// A garment put on within four seconds of the last praise gets none. A category's own line is not
// held back by this.
void Wardrobe::All_Vocal() {
    if (praiseMuted_) return;
    praiseMuted_ = true;
    after(4.0f, &Wardrobe::reset_vocal);
    playOneOf(kPraise);
}

// Asks for a tap in each of the six categories, not for six garments worn. It follows every
// reaction, hence the flag that keeps the celebration to one.
void Wardrobe::phase_complete() {
    if (celebrated_ || !std::ranges::all_of(records_, &Record::tapped)) return;
    celebrated_ = true;
    ParticleDressUp->particleShow(Burst::Phase, {});
    doneButton_->run(pulse(0.5f, 0.9f, 1));
}

}  // namespace game::dress_up
