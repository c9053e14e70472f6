#pragma once

#include "Classes/pool_repair/PartyCats.h"
#include "Classes/pool_repair/PoolScenery.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/SpeakerSwitch.h"

namespace game::pool_repair {

/// The repair hub. The party breaks the speaker, the chair and the tiles; a tap on each opens its repair layer on top
/// of the hub; when all three are whole, the hose refills the pool.
class Pool_Repair final : public Level {
public:
    Pool_Repair();

    static ScenePtr scene() { return Scene::holding<Pool_Repair>("Pool_Repair"); }

    /// Puts the ring back on everything that is still broken. A repair layer calls it as it closes.
    void hintBrokenThings();
    void showPrtclWater();

private:
    /// One of the three things that break.
    struct Job {
        Repair& state;
        Sprite* target;
        HintAnimation* hint;
        Step<Pool_Repair> open;
        Step<PoolScenery> mend;
    };

    void touchBegan(Vec2 point) override;
    void backKey() override;
    void level_redirect(MenuItem* arrow) override;
    void TouchOn() { enableTouch(); }

    void breakEverything();
    void damage_action1() { pool_.breakSpeaker(); }
    void damage_action2() { pool_.breakChair(); }
    void damage_action3();
    void Touch_Manage();

    void choose(const Job& job);
    void open_speaker();
    void open_chair();
    void open_tiles();
    void open(std::shared_ptr<Layer> repairLayer);
    Node* openLayer() const;
    void takeOverRepairs();

    void turnOnHose();
    void Pool_FullEffect();
    void phase_complete();

    std::vector<TexturePtr> popUpPictures_ =
        picturesForLater({"Complete_PopupBg.png", kDimmerPicture, "poolRepair_panal.png"});
    ParticleSetup* bursts_;
    PoolScenery pool_{*this};
    PartyCats cats_;
    /// Speaker, chair, tiles: the order in which they are tested and taken over.
    std::vector<Job> jobs_;
    Sprite* constructionSign_;
    Sprite* hosePanel_;
    Particles* particle1;
    bool hoseIsUsed_ = false;
    SoundChannel pouring_;
    SpeakerSwitch music_{*this, [this](bool dancing) { pool_.setSpeakerPlaying(dancing); }};
};

}  // namespace game::pool_repair
