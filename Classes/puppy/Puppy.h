#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine_additions/BoneSprite.h"

namespace game::puppy {

/// The patient and its moods. Each of them ends the one before.
class Puppy {
public:
    enum class Reaction { LookDown = 1, Beam, LookLeft, LookRight, LookUp, HoldStill };

    /// It starts out sad.
    explicit Puppy(Node& scene);

    /// These two go from one random pose to the next.
    void Sad_Animation();
    void Happy_Animation();
    void Idal_Animation() { keepUp("Idle"); }
    /// Reacts, and calms down again.
    void Ideal_ToHappy(Reaction reaction);
    void holdStill() { keepUp("Idle_X-Ray"); }
    void rejoice() { keepUp("Happy_Idle"); }

    /// A picture that stays on the puppy as it moves.
    BoneSprite* wear(const std::string& file, const char* bone, Vec2 offset);

private:
    void reset();
    void keepUp(const char* animation);
    void perform(const char* animation, const char* sound, void (Puppy::*next)());

    Skeleton* skeleton_;
};

}  // namespace game::puppy
