#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_repair {

/// The pool and the three things beside it that break: how each looks whole, breaks, and is whole again.
class PoolScenery : public ScenePart {
public:
    explicit PoolScenery(Node& hub);

    /// The cats by the water stand between its two copies, so the hub adds them before it calls this.
    void addWaterAndDamage();

    void breakSpeaker();
    void breakChair();
    void breakTiles();
    void BrokenTiles_Show();
    void Pool_EmptyEffect();

    void mendSpeaker();
    void mendChair();
    void mendTiles() { showTileDamage(false); }
    void setSpeakerPlaying(bool playing);
    void fill();
    void showRipples();

    Node* background() const { return background_; }
    Node* foreground() const { return foreground_; }
    /// Each is its object's hit box, seen or not.
    Sprite* speaker() const { return speaker_; }
    Sprite* chair() const { return chair_; }
    Sprite* tileTarget() const { return tileTarget_; }

private:
    Sprite* addWater();
    Sprite* addDamage(const std::string& file, Vec2 position, int z);
    void showTileDamage(bool shown);
    void puffSmoke(const Node* thing);

    Node* background_;
    Node* foreground_ = nullptr;
    Sprite* chair_;
    Sprite* speaker_;
    Skeleton* dancingSpeaker_;
    Particles* redmusic_particale = nullptr;
    Particles* bluemusic_particale = nullptr;
    Sprite* waterLine_;
    Sprite* stillWater_;
    Sprite* water_ = nullptr;
    Sprite* ripples_ = nullptr;
    Sprite* tileTarget_ = nullptr;
    std::vector<Sprite*> tileDamage_;
};

}  // namespace game::pool_repair
