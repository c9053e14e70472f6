/*
 * Holds the parts of the scene and the state of the packing. A turn runs on timed calls:
 * set_character, bag1_come, then set_character_object and bag_set_tex. A touch that carries the
 * wanted thing to the bag leads to pack, which asks for another thing or goes on to closeBag and
 * bag1_gone.
 */
#pragma once

#include <set>

#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/ProgressBadge.h"
#include "Classes/trip/Bags.h"
#include "Classes/trip/Bedroom.h"
#include "Classes/trip/Travellers.h"
#include "Classes/trip/Voice.h"

namespace game::trip {

/// Four cats bring a bag each and think of three or four things, which the child finds in the bedroom and packs.
class trip final : public Level {
public:
    trip();

    static std::shared_ptr<trip> create() { return std::make_shared<trip>(); }
    static ScenePtr scene() { return Scene::holding<trip>("trip"); }

private:
    void showIntro();
    void addFoldedArrows();

    // One cat's turn.
    void set_character();
    void bag1_come();
    void set_character_object();
    void bag_set_tex();
    void first_indication_show();
    void pack(Sprite* thing);
    void closeBag();
    void bag1_gone();

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void settouch() { enableTouch(); }
    void setZorder() { objects.setZorder(); }

    ParticleSetup* particle_layer = add(ParticleSetup::create(), 100);
    Things objects = furnishBedroom(this);
    Bags bags{this};
    WishBubble bubble;
    Voice voice_{*this};
    // Has to be declared after `voice_`, whose channel it takes by reference.
    Travellers cats_{*this, voice_.channel()};
    ProgressBadge progress_ = ProgressBadge::behindFrame(this, {813, 706}, 13, {72, 67});
    Sprite* hint_hand = addDragHand(this);

    int wanted_object = 0;
    // Back to 0 when a bag closes. At 3 the bag closes if the size drawn just then is 3; at 4 it
    // closes whatever is drawn.
    int bag_count = 0;
    // Numbers drawn from outside this set are never wanted twice. Four bags of at most four things
    // use up 16 of the 51.
    std::set<int> packed;
};

}  // namespace game::trip
