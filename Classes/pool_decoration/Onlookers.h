#pragma once

#include "Classes/toolkit/Toolkit.h"

namespace game::pool_decoration {

/// The two cats who sit at the table and chat. The white one is the first character, the brown one the second.
class Onlookers {
public:
    explicit Onlookers(Node* scene);
    Onlookers(const Onlookers&) = delete;
    Onlookers& operator=(const Onlookers&) = delete;

    /// A random gesture at every interval, for good.
    static void CharSequence(float interval, Skeleton* cat);
    static void randmAnimation(Skeleton* cat);

private:
    enum class Play { Once, Looped };

    void perform(Skeleton* cat, const char* animation, Play play, float seconds, void (Onlookers::*next)());

    void char1IdealEyeBlink() { perform(white_, "Idle_EB", Play::Looped, 7.0f, &Onlookers::char1RoundHand); }
    void char1RoundHand() { perform(white_, "Right_Speaking_3", Play::Once, 1.67f, &Onlookers::char1Speaking); }
    void char1Speaking() { perform(white_, "Left", Play::Looped, 1.67f, &Onlookers::char1IdealEyeBlink); }

    void char2IdealEyeBlink() { perform(brown_, "Idle_EB", Play::Looped, 7.0f, &Onlookers::char2LookAround); }
    void char2LookAround() { perform(brown_, "Right", Play::Once, 1.67f, &Onlookers::char2RoundHand); }
    void char2RoundHand() { perform(brown_, "Left_Spaeking_2", Play::Once, 1.67f, &Onlookers::char2Speaking); }
    void char2Speaking() { perform(brown_, "Speaking_EB", Play::Looped, 1.33f, &Onlookers::char2IdealEyeBlink); }

    Skeleton* brown_;
    Skeleton* white_;
};

}  // namespace game::pool_decoration
