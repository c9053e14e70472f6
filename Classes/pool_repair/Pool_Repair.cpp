#include "Classes/pool_repair/Pool_Repair.h"

#include <algorithm>

#include "Classes/pool_repair/Chair_Repairing.h"
#include "Classes/pool_repair/Speaker_Repairing.h"
#include "Classes/pool_repair/Tiles_Repairing.h"

namespace game::pool_repair {
namespace {

const Route kRoute{SceneId::PoolRepair, Pool_Repair::scene};

constexpr int kRepairLayerTag = 121212;
constexpr Vec2 kHosePlace{979 + I5_Width, 319};

void announcePoolIsReady() {
    playOneOf(std::array{"THE SWIMMING POOL IS ALL OK NOW .mp3", "WOW IT'S PERFECTLY OK NOW .mp3"});
}

void setCloseFlags(bool closed) {
    globals.isSpeakerClose = globals.isChairClose = globals.isTilesClose = closed;
}

}  // namespace

Pool_Repair::Pool_Repair()
    : Level({SceneId::PoolRepair, "Larkmeadow_PoolRepairing"}),
      bursts_(add(ParticleSetup::create(), 1000)),
      cats_(*this, pool_.background(), [this] { breakEverything(); }) {
    enableTouch();
    addHomeButton(100);
    pool_.addWaterAndDamage();

    const auto addHint = [this] { return add(HintAnimation::create(), 100); };
    jobs_.push_back(
        {globals.isSpeakerDone, pool_.speaker(), addHint(), &Pool_Repair::open_speaker, &PoolScenery::mendSpeaker});
    jobs_.push_back({globals.isChairDone, pool_.chair(), addHint(), &Pool_Repair::open_chair, &PoolScenery::mendChair});
    jobs_.push_back(
        {globals.isTilesDone, pool_.tileTarget(), addHint(), &Pool_Repair::open_tiles, &PoolScenery::mendTiles});
    // Nothing counts as broken until the cut-scene is over.
    for (Job& job : jobs_) job.state = Repair::Repaired;

    constructionSign_ = addSprite(pool_.foreground(), "poolRepair_construction_sign.png", {-200, 373});
    particle1 = addParticles(pool_.foreground(), "New_PipeWater.plist", {634 + I5_Width, 269});
    particle1->setRotation(220);
    particle1->setVisible(false);
    particle1->stop();
    hosePanel_ = addSprite(pool_.foreground(), "poolRepair_hose_panel.png", {1500, 319});
    hosePanel_->run(pulse(0.5f, 0.9f, 1));

    addArrows(Arrow{SceneId::Smoothie, {60 - I5_Width, 720}}, Arrow{SceneId::PoolCleaning, {972 + I5_Width, 634}}, 10);
}

void Pool_Repair::touchBegan(Vec2 point) {
    if (openLayer()) return;
    if (homeButton()->holds(point)) {
        playGentleMusic();
        pressHome();
    }
    for (const Job& job : jobs_) {
        if (job.state == Repair::Broken && job.target->holds(point)) return choose(job);
    }
    if (hosePanel_->holds(point) && !hoseIsUsed_) return turnOnHose();
    if (globals.isSpeakerDone == Repair::TakenOver && pool_.speaker()->holds(point)) music_.tap();
}

void Pool_Repair::backKey() {
    audio().stopAllEffects();
    if (Node* repairLayer = openLayer()) {
        repairLayer->removeFromParent();
        hintBrokenThings();
        setCloseFlags(true);
    } else {
        playGentleMusic();
        Level::backKey();
    }
}

// A menu takes its own touches, even from under a repair layer.
void Pool_Repair::level_redirect(MenuItem* arrow) {
    if (!openLayer()) Level::level_redirect(arrow);
}

void Pool_Repair::breakEverything() {
    after(0.3f, &Pool_Repair::damage_action1);
    after(1.6f, &Pool_Repair::damage_action2);
    after(2.2f, &Pool_Repair::damage_action3);
    pool_.after(2.7f, &PoolScenery::Pool_EmptyEffect);
}

void Pool_Repair::damage_action3() {
    pool_.breakTiles();
    for (const Job& job : jobs_) job.hint->RoundHint(job.target->position(), 5);
    run(soundAfter(4, "THE SWIMMING POOL NEEDS REPAIRING .mp3", 3));
    constructionSign_->run(sequence(delay(4), moveTo(1, {72, 411})));
    after(5.0f, &Pool_Repair::Touch_Manage);
}

void Pool_Repair::Touch_Manage() {
    for (Job& job : jobs_) job.state = Repair::Broken;
    everyFrame(&Pool_Repair::takeOverRepairs);
}

void Pool_Repair::hintBrokenThings() {
    for (const Job& job : jobs_) {
        if (job.state == Repair::Broken) job.hint->RoundHint(job.target->position(), 0);
    }
}

void Pool_Repair::choose(const Job& job) {
    TapButtonSound();
    after(1.0f, job.open);
    disableTouch();
    after(1.0f, &Pool_Repair::TouchOn);
    pool_.background()->run(soundAfter(0.7f, "pop up open.mp3", 3));
}

void Pool_Repair::open_speaker() {
    open(Speaker_Repairing::create());
}

void Pool_Repair::open_chair() {
    open(Chair_Repairing::create());
}

void Pool_Repair::open_tiles() {
    open(Tiles_Repairing::create());
}

void Pool_Repair::open(std::shared_ptr<Layer> repairLayer) {
    for (const Job& job : jobs_) job.hint->HideRoundHint();
    add(std::move(repairLayer), 1000000)->setTag(kRepairLayerTag);
}

Node* Pool_Repair::openLayer() const {
    return childWithTag(kRepairLayerTag);
}

// One repair a frame; the hose comes in the frame after the last.
void Pool_Repair::takeOverRepairs() {
    setCloseFlags(false);
    if (const auto job = std::ranges::find(jobs_, Repair::Repaired, [](const Job& each) { return each.state; });
        job != jobs_.end()) {
        job->state = Repair::TakenOver;
        job->hint->HideRoundHint();
        (pool_.*job->mend)();
    } else if (std::ranges::all_of(jobs_, [](const Job& each) { return each.state == Repair::TakenOver; })) {
        cancel(&Pool_Repair::takeOverRepairs);
        hosePanel_->run(sequence(delay(2), moveTo(1, kHosePlace)));
        constructionSign_->run(sequence(delay(1), moveTo(1, {-979, 319})));
    }
}

void Pool_Repair::turnOnHose() {
    TapButtonSound();
    hoseIsUsed_ = true;
    // Caught sliding in or in mid-pulse, the nozzle would miss its own jet.
    hosePanel_->stopActions();
    hosePanel_->setPosition(kHosePlace);
    hosePanel_->setScale(1);
    hosePanel_->run(ImageChange::create("poolRepair_hose_tool.png", 0.1f));
    Pool_FullEffect();
    particle1->reset();
    particle1->run(sequence(delay(0.2f), show()));
}

void Pool_Repair::showPrtclWater() {
    enableTouch();
    particle1->setVisible(true);
}

void Pool_Repair::Pool_FullEffect() {
    particle1->setVisible(true);
    pool_.fill();
    pouring_.playLooped("water pour in pool.mp3");
    after(4.0f, &Pool_Repair::phase_complete);
}

void Pool_Repair::phase_complete() {
    pool_.showRipples();
    pouring_.stop();
    particle1->setVisible(false);
    hosePanel_->run(moveTo(0.5f, {9370, 319}));
    bursts_->ResetParticle(Burst::Phase, kScreenCentre, 0.1f);
    // The burst stops every sound. On the burst's own timers, the line comes after it however long the frame is.
    bursts_->after(0.1f, announcePoolIsReady);
    after(3.0f, &Pool_Repair::Replace_Level);
}

}  // namespace game::pool_repair
