/*
 * Links the trays to the cat's outfit. The one-line functions come in pairs, a tap handler and a
 * delayed change for each category, because the calls that reach them carry no category; they add
 * it and pass on to tap() and react(), which serve all six.
 */
#pragma once

#include "Classes/dress_up/Models.h"
#include "Classes/dress_up/Trays.h"
#include "Classes/toolkit/ParticleCommon.h"

namespace game::dress_up {

/// What a tap on a garment does: the outfit, the cat's delight, the praise, and the celebration of a whole outfit.
class Wardrobe : public ScenePart {
public:
    Wardrobe(Node& layer, const Vec2& touchPoint, Models& models, ParticleCommon* particles, Sprite* doneButton);

    Trays& trays() { return trays_; }

private:
    // What sets one category apart. A row without ownLine goes to All_Vocal() every time.
    struct Kind {
        void (Wardrobe::*tap)(MenuItem*);
        Models::Setter setter;
        void (Wardrobe::*change)();
        Vec2 reactionPoint;
        /// The others sparkle with the cat's reaction.
        bool sparklesAtOnce;
        /// Said in place of praise, the first time.
        const char* ownLine = nullptr;
    };

    struct Record {
        // The place in the tray from 0, or empty when nothing is worn. The models count the same
        // garment from 1.
        std::optional<int> worn;
        bool tapped = false;
        bool saidOwnLine = false;
    };

    static const std::array<Kind, kCategoryCount> kKinds;

    void Skirt2_Action(MenuItem* item) { tap(kSwimsuits, item); }
    void Skirt_Action(MenuItem* item) { tap(kSkirts, item); }
    void Shirt_Action(MenuItem* item) { tap(kTops, item); }
    void Glasses_Action(MenuItem* item) { tap(kGlasses, item); }
    void Beg_Action(MenuItem* item) { tap(kBags, item); }
    void Shoose_Action(MenuItem* item) { tap(kShoes, item); }

    void SwimingDressChange() { react(kSwimsuits); }
    void SkirtChange() { react(kSkirts); }
    void ShurtChnage() { react(kTops); }
    void glassChange() { react(kGlasses); }
    void BagChange() { react(kBags); }
    void shoseChange() { react(kShoes); }

    Trays::ItemCallbacks itemCallbacks();
    void tap(Category category, MenuItem* item);
    void takeOff(Category category, MenuItem* item);
    void putOn(Category category, MenuItem* item);
    void react(Category category);
    void All_Vocal();
    void reset_vocal() { praiseMuted_ = false; }
    void phase_complete();

    // Held by reference, like the touch point inside trays_, so both must outlive the wardrobe.
    Models& models_;
    ParticleCommon* ParticleDressUp;
    Sprite* doneButton_;
    // Its callbacks are bound to this object's address, so the wardrobe can't be copied or moved
    // and still work.
    Trays trays_;
    std::array<Record, kCategoryCount> records_{};
    bool praiseMuted_ = false;
    bool celebrated_ = false;
};

}  // namespace game::dress_up
