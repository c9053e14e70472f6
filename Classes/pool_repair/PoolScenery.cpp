/*
 * Builds the pool side and takes it from whole to broken and back to mended. The constructor makes
 * what is seen at the start, and addWaterAndDamage() adds the moving water, the ripples, the notes
 * and the hidden damage. The other functions mostly change the visibility, picture, scale or place
 * of those sprites. addWaterAndDamage() has to run before the functions for the speaker, the tiles
 * and the water, which use pointers that it sets.
 */
#include "Classes/pool_repair/PoolScenery.h"

#include "Classes/toolkit/PoolSide.h"

namespace game::pool_repair {
namespace {

constexpr const char* kSpeakerWhole = "poolRepair_speaker_fixed.png";
constexpr const char* kSpeakerBroken = "poolRepair_speaker_broken.png";
constexpr const char* kChairWhole = "poolRepair_lifeguardChair2.png";
constexpr const char* kChairBroken = "poolRepair_lifeguardChair1.png";
constexpr const char* kWaterLevels = "poolDesign_waterFilled%d.png";

constexpr Vec2 kSpeakerPlace{173, 491};
constexpr Vec2 kRedNotesPlace{158, 490};
constexpr Vec2 kBlueNotesPlace{215, 515};
// Water and ripples are hidden by a scale of zero, so their full scales are kept here to bring
// them back.
constexpr Vec2 kWaterScale{1, 1.1f};
constexpr Vec2 kRippleScale{0.65f, 0.8f};

constexpr Vec2 kCrackedTiles[] = {{719, 222}, {303, 221}, {542, 278}, {767, 297}};
constexpr Vec2 kLooseTiles[] = {{750, 288}, {681, 246}, {571, 258}, {258, 246}};
// A number counted from 1, not an index: it picks the loose tile at (571, 258).
constexpr int kTargetTile = 3;
constexpr Vec2 kDirt[] = {{258, 244}, {228, 202}, {379, 213}, {575, 263}, {681, 247}, {747, 243}, {750, 287}};

}  // namespace

PoolScenery::PoolScenery(Node& hub) : ScenePart(hub), background_(hub.add(Layer::create())) {
    addSprite(background_, "poolDesign_sky_ipad.png", {512, 634});
    addCloud(background_, "poolDesign_cloud2.png", {811, 734}, 23);
    addCloud(background_, "poolDesign_cloud1.png", {1275, 723}, 20);
    addSprite(background_, "poolDesign_backgrounds_ipad1.png", kScreenCentre);
    addSprite(background_, "poolDesign_flowers_ipad.png", {513, 549});
    addButterflies(background_);

    chair_ = addSprite(background_, kChairWhole, {912, 495});
    // The still sprite waits behind the dancing skeleton; breaking and mending swap the two.
    speaker_ = addHiddenSprite(background_, kSpeakerWhole, kSpeakerPlace);
    dancingSpeaker_ = addSkeleton(background_, "Speaker", {114, 454}, 2);
    dancingSpeaker_->setScale({0.37f, 0.33f});
    dancingSpeaker_->loop("Idle");

    waterLine_ = addSprite(background_, "line.png", {534, 274}, 3);
    waterLine_->setScale(0.7f);
    waterLine_->setOpacity(100);
    stillWater_ = addWater();
}

void PoolScenery::addWaterAndDamage() {
    water_ = addWater();
    wobble(water_);
    ripples_ = addRipples(background_, {527, 290}, kRippleScale);
    redmusic_particale = addParticles(layer(), "Speaker_Partical.plist", kRedNotesPlace, 100);
    bluemusic_particale = addParticles(layer(), "Speaker_Partical.plist", kBlueNotesPlace, 100);

    foreground_ = layer()->add(Layer::create());
    for (int number = 1; number <= 4; ++number) {
        // Within the layer the cracks lie lowest at z 1, the dirt at 2 and the loose tiles on top
        // at 3.
        addDamage(numbered("poolRepair_tiles0%d_demaged.png", number), kCrackedTiles[number - 1], 1);
        Sprite* loose = addDamage(numbered("poolRepair_tile_0%d.png", number), kLooseTiles[number - 1], 3);
        if (number == kTargetTile) tileTarget_ = loose;
    }
    for (Vec2 patch : kDirt) addDamage("poolRepair_tileDirt.png", patch, 2);
}

Sprite* PoolScenery::addWater() {
    Sprite* water = addSprite(background_, numbered(kWaterLevels, 8), {553, 282});
    water->setScale(kWaterScale);
    return water;
}

Sprite* PoolScenery::addDamage(const std::string& file, Vec2 position, int z) {
    // emplace_back returns the new element, so the sprite is listed for showTileDamage() and
    // handed to the caller in one step.
    return tileDamage_.emplace_back(addHiddenSprite(foreground_, file, position, z));
}

void PoolScenery::breakSpeaker() {
    puffSmoke(speaker_);
    playGentleMusic();
    speaker_->setVisible(true);
    dancingSpeaker_->setVisible(false);
    speaker_->run(frames({kSpeakerWhole, kSpeakerBroken}, 0.4f));
    // Each hop ends 10 higher than it began, so two take the speaker from y 491 to 511, and
    // place() sets it back down.
    speaker_->run(sequence(delay(0.5f), repeat(2, jumpBy(0.2f, {0, 10}, 15, 1)), place(kSpeakerPlace)));
    // The notes are moved far off to the left instead of being stopped; mendSpeaker() brings them
    // back.
    redmusic_particale->setPosition({-910, 474});
    bluemusic_particale->setPosition({-1550, 498});
    layer()->run(soundAfter(0.5f, "speaker break.mp3", 0.5f));
}

void PoolScenery::breakChair() {
    puffSmoke(chair_);
    chair_->run(frames({kChairWhole, kChairBroken}, 0.4f));
    // Both actions run together: the picture changes while the chair rocks twice and ends upright.
    chair_->run(sequence(delay(0.5f), repeat(2, sequence(rotateTo(0.2f, -5), rotateTo(0.2f, 5), rotateTo(0.2f, 0)))));
    layer()->run(soundAfter(0.5f, "chair break.mp3", 0.5f));
}

void PoolScenery::breakTiles() {
    // The tile is still hidden here, but the smoke needs just its position. The damage follows
    // half a second later.
    puffSmoke(tileTarget_);
    after(0.5f, &PoolScenery::BrokenTiles_Show);
}

void PoolScenery::BrokenTiles_Show() {
    audio().play("tiles break.mp3");
    showTileDamage(true);
}

void PoolScenery::Pool_EmptyEffect() {
    water_->run(sequence(frames(numbered(kWaterLevels, 8, 1), 0.2f), scaleTo(0.1f, 0)));
    ripples_->setScale(0);
    // Left visible, the still copy would go on showing level 8 while the other water sinks.
    stillWater_->setVisible(false);
    waterLine_->setVisible(false);
}

void PoolScenery::mendSpeaker() {
    speaker_->setVisible(false);
    speaker_->run(ImageChange::create(kSpeakerWhole));
    speaker_->run(pulse(0.5f, 1.1f, 1));
    dancingSpeaker_->setVisible(true);
    redmusic_particale->setPosition(kRedNotesPlace);
    bluemusic_particale->setPosition(kBlueNotesPlace);
    // The speaker comes back silent, with its notes in place but stopped, until it is switched on.
    setSpeakerPlaying(false);
}

void PoolScenery::mendChair() {
    chair_->run(ImageChange::create(kChairWhole));
}

void PoolScenery::setSpeakerPlaying(bool playing) {
    for (Particles* notes : {redmusic_particale, bluemusic_particale}) playing ? notes->reset() : notes->stop();
    playing ? dancingSpeaker_->loop("Idle") : dancingSpeaker_->clearTracks();
}

void PoolScenery::fill() {
    // Emptying left the scale at zero, so it is restored before the levels rise from 1 to 8, or
    // they would rise unseen.
    water_->run(sequence(delay(1), scaleTo(0.1f, kWaterScale), frames(numbered(kWaterLevels, 1, 8), 0.4f)));
    // Shown any sooner, this copy would give a full pool while the levels are still rising.
    stillWater_->run(sequence(delay(4.2f), show()));
    waterLine_->setVisible(true);
}

// Separate from fill(), which leaves the ripples at the zero scale that emptying gave them.
void PoolScenery::showRipples() {
    ripples_->setScale(kRippleScale);
}

void PoolScenery::showTileDamage(bool shown) {
    for (Sprite* damage : tileDamage_) damage->setVisible(shown);
}

// The position is relative to the thing's own parent while the smoke goes into layer(), so the two
// agree as long as the background and foreground layers stay at the origin.
void PoolScenery::puffSmoke(const Node* thing) {
    addParticles(layer(), "BombSmoke.plist", thing->position(), 10000)->removeWhenFinished();
}

}  // namespace game::pool_repair
