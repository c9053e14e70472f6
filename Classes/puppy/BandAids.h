#pragma once

#include "Classes/puppy/ChoicePanel.h"
#include "Classes/puppy/Treatment.h"

namespace game::puppy {

/// Covers six scratches, one for each time it is taken, with band-aids that the child chooses.
class BandAids final : public Treatment {
public:
    static constexpr int kScratchCount = 6;

    explicit BandAids(Rescue& rescue);

    void drag(Vec2 finger) override;

private:
    struct Scratch {
        BoneSprite* mark;
        BoneSprite* patch;
        Sprite* probe;
        bool scratch_covered = false;
    };

    void onTaken() override;
    void onReleased() override;

    void reach(int scratch);
    void Open_Bandaid();
    void Bandaid_Action(MenuItem* item);
    void Close_Bandaid();
    void hideHints();

    ChoicePanel panel_;
    std::array<Scratch, kScratchCount> scratches_{};
    Scratch* current_scratch = nullptr;
    bool bandaid_prompt_pending = true;
};

}  // namespace game::puppy
