/*
 * Joins the cats, the shelves and the wish bubble in one scene, and keeps the little state that
 * the timers and touch handlers share: the door, the current wish and what has been handed over.
 */
#pragma once

#include <set>

#include "Classes/lost_and_found/Closet.h"
#include "Classes/lost_and_found/Owners.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/ProgressBadge.h"

namespace game::lost_and_found {

/// The lost-property office. The child answers the door, and hands eight cats the things that they are thinking of.
class HiddenObject final : public Level {
public:
    HiddenObject();

    static std::shared_ptr<HiddenObject> create() { return std::make_shared<HiddenObject>(); }
    static ScenePtr scene() { return Scene::holding<HiddenObject>("HiddenObject"); }

private:
    void furnishOffice();

    // One cat's turn.
    void set_charcter();
    void openDoor();
    void thinking_pop_generate();
    void showWish(float wait, float soundWait);
    void first_indication_show();
    void deliver(Sprite* thing);
    void refuse();
    void putBack();
    void progress_fun();

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void pick(Vec2 point);
    void settouch();
    void setZorder() { objects_.setZorder(); }

    void time_to_find();
    void appreciation_sound();
    void wrong_sound();

    // Members are built in the order of their declaration, before the constructor's body runs.
    // That also settles the order in which they join the scene; bubble_ comes after objects_
    // although the constructor names it.
    ParticleSetup* particles_ = add(ParticleSetup::create(), 100);
    HintAnimation* knocking_ = add(HintAnimation::create(), 100);
    Owners cats_{*this};
    Sprite* door_ = addSprite(this, "hidden_door_closed.png", {898, 429}, 6);
    // Never seen: it only marks the area that a carried thing has to meet.
    Sprite* drop_target = addHiddenSprite(this, "dumy_for_intersect.png", {768, 505}, 12);
    Sprite* hand_ = addDragHand(this);
    Things objects_ = stockCloset(this);
    WishBubble bubble_;
    ProgressBadge progress_ = ProgressBadge::stacked(this, {930, 75}, 13, "SpaView_Empty_outer_stageButton.png");
    Spacer comments_{*this};

    bool door_closed = true;
    // Zero until the first wish, as things are numbered from 1.
    int wanted_object = 0;
    int found_count = 0;
    // Numbers that may not be wished for again. It can hold one more than found_count, because of
    // the extra number added on delivery.
    std::set<int> found;
};

}  // namespace game::lost_and_found
