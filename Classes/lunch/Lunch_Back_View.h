/*
 * Ties the lunch scene together: it owns the terrace, the party of cats, the swimming and the six
 * tools, and passes touches and named calls on to them. A new touch is tried against the home
 * button, then the cats and the tools; moves and releases go to the swimming and to every tool.
 * The parts share one terrace and one party, so whatever a tool does to a cat is seen by the
 * others. The public one-line methods hold no logic and only forward, the Char_ ones with a cat's
 * number filled in.
 */
#pragma once

#include "Classes/lunch/Garments.h"
#include "Classes/lunch/Refreshments.h"
#include "Classes/lunch/SunCream.h"
#include "Classes/lunch/Swimming.h"
#include "Classes/lunch/Umbrellas.h"

namespace game::lunch {

/// The lunch break. Four cats come to lie by the pool and wish for one thing after another: something from the panel,
/// a swim, or their chair again.
class Lunch_Back_View final : public Level {
public:
    Lunch_Back_View();

    static std::shared_ptr<Lunch_Back_View> create() { return std::make_shared<Lunch_Back_View>(); }
    static ScenePtr scene() { return Scene::holding<Lunch_Back_View>("Lunch_Back_View"); }

    // Takes 1 to 4, counted from the left; any other number makes the deque's at() throw
    // std::out_of_range.
    Guest& cat(int number) { return party_.cat(number); }

    // Arriving and idling.
    void Char_1_Check_Enter() { cat(1).walkIn(); }
    void Char_2_Check_Enter() { cat(2).walkIn(); }
    // Cat 4 has no such method: Party's constructor sends it in. Each of the others is sent by the
    // neighbour with the next higher number, 4 seconds after that one's second regenerate.
    void Char_3_Check_Enter() { cat(3).walkIn(); }
    void Char_1_Enter_Into_Scene() { cat(1).enter(); }
    void Char_2_Enter_Into_Scene() { cat(2).enter(); }
    void Char_3_Enter_Into_Scene() { cat(3).enter(); }
    void Char_4_Enter_Into_Scene() { cat(4).enter(); }
    void Char_1_Sitting_Random_Animation() { cat(1).seatedIdle(); }
    void Char_2_Sitting_Random_Animation() { cat(2).seatedIdle(); }
    void Char_3_Sitting_Random_Animation() { cat(3).seatedIdle(); }
    void Char_4_Sitting_Random_Animation() { cat(4).seatedIdle(); }
    void Char_1_Stand_Random_Animation() { cat(1).standingIdle(); }
    void Char_2_Stand_Random_Animation() { cat(2).standingIdle(); }
    void Char_3_Stand_Random_Animation() { cat(3).standingIdle(); }
    void Char_4_Stand_Random_Animation() { cat(4).standingIdle(); }

    // The next request.
    void Character_1_Popup_Regenerate() { party_.regenerate(1); }
    // Acts at once, without the 3.2 seconds that Party::satisfy waits, and counts as a request
    // met: the bar may grow by 5 and the countdown to the neighbour's arrival drops by one.
    void Character_2_Popup_Regenerate() { party_.regenerate(2); }
    void Character_3_Popup_Regenerate() { party_.regenerate(3); }
    void Character_4_Popup_Regenerate() { party_.regenerate(4); }

    // Into the pool and back.
    void Animation_set() { swimming_.Animation_set(); }
    void water_jump_Animation() { swimming_.water_jump_Animation(); }
    void Water_inside_Sound() { swimming_.Water_inside_Sound(); }
    void char_1_stand_visible() { swimming_.standUp(1); }
    void char_2_stand_visible() { swimming_.standUp(2); }
    void char_3_stand_visible() { swimming_.standUp(3); }
    void char_4_stand_visible() { swimming_.standUp(4); }
    void char_1_sitting_visible() { swimming_.sitDown(1); }
    void char_2_sitting_visible() { swimming_.sitDown(2); }
    void char_3_sitting_visible() { swimming_.sitDown(3); }
    void char_4_sitting_visible() { swimming_.sitDown(4); }
    void Touch_End_Char_1_Sitting_Stand_True_False() { swimming_.sitDownPlainly(1); }
    void Touch_End_Char_2_Sitting_Stand_True_False() { swimming_.sitDownPlainly(2); }
    void Touch_End_Char_3_Sitting_Stand_True_False() { swimming_.sitDownPlainly(3); }
    void Touch_End_Char_4_Sitting_Stand_True_False() { swimming_.sitDownPlainly(4); }

    // Eating and drinking.
    void Char_1_Stand_Eating_Animation() { food_.eat(cat(1)); }
    // Whatever its posture, the cat goes through its meal, but the crumbs and the food's own
    // movement belong to Food::offer and do not come with it.
    void Char_2_Stand_Eating_Animation() { food_.eat(cat(2)); }
    void Char_3_Stand_Eating_Animation() { food_.eat(cat(3)); }
    void Char_4_Stand_Eating_Animation() { food_.eat(cat(4)); }
    void Eating_Particle() { food_.Eating_Particle(); }
    void Char_1_Stand_Drinking_Animation() { juice_.drink(cat(1), Posture::Standing); }
    void Char_2_Stand_Drinking_Animation() { juice_.drink(cat(2), Posture::Standing); }
    void Char_3_Stand_Drinking_Animation() { juice_.drink(cat(3), Posture::Standing); }
    void Char_4_Stand_Drinking_Animation() { juice_.drink(cat(4), Posture::Standing); }
    void Char_1_Sit_Drinking_Animation() { juice_.drink(cat(1), Posture::Seated); }
    void Char_2_Sit_Drinking_Animation() { juice_.drink(cat(2), Posture::Seated); }
    void Char_3_Sit_Drinking_Animation() { juice_.drink(cat(3), Posture::Seated); }
    void Char_4_Sit_Drinking_Animation() { juice_.drink(cat(4), Posture::Seated); }
    void Juice_Animation() { juice_.Juice_Animation(); }
    void Tool_2_set_Original_Place() { juice_.Tool_2_set_Original_Place(); }
    static void Appreciation_Sound_1st_2nd_Tool() { praiseRefreshment(); }

    // The other tools.
    void Sound_Towel() { towel_.Sound_Towel(); }
    void towel_False_char_1() { towel_.takeOff(1); }
    void towel_False_char_2() { towel_.takeOff(2); }
    void towel_False_char_3() { towel_.takeOff(3); }
    void towel_False_char_4() { towel_.takeOff(4); }
    void Cap_Sound() { cap_.Cap_Sound(); }
    void char_1_cap_False() { cat(1).takeOffCap(); }
    void char_2_cap_False() { cat(2).takeOffCap(); }
    void char_3_cap_False() { cat(3).takeOffCap(); }
    void char_4_cap_False() { cat(4).takeOffCap(); }
    void Sun_Spreay_Particle() { sunCream_.Sun_Spreay_Particle(); }
    void Umbreall_False() { umbrellas_.Umbreall_False(); }

private:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    // Does nothing for an arrow; the constructor also scales the arrows to zero.
    void level_redirect(MenuItem* /*arrow*/) override {}

    // For what every tool must hear: drags and releases. touchBegan keeps lists of its own,
    // because there the order decides which tool gets the finger.
    std::array<Tool*, 6> tools() { return {&food_, &juice_, &towel_, &sunCream_, &cap_, &umbrellas_}; }

    // Declaration order matters: Party's constructor already reads the terrace's level, and the
    // later parts are given references to both. With party_ moved above terrace_, it would read a
    // terrace that has not been built.
    Terrace terrace_{*this};
    Party party_{terrace_};
    Swimming swimming_{terrace_, party_};
    Food food_{terrace_, party_};
    Juice juice_{terrace_, party_};
    Towel towel_{terrace_, party_};
    SunCream sunCream_{terrace_, party_};
    Cap cap_{terrace_, party_};
    Umbrellas umbrellas_{terrace_, party_};
};

}  // namespace game::lunch
