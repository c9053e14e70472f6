#pragma once

#include <bitset>

#include "Classes/pool_decoration/Admirer.h"
#include "Classes/pool_decoration/Furniture.h"
#include "Classes/pool_decoration/ItemList.h"

namespace game::pool_decoration {

/// The panel of categories and, beside it, the list of one of them. A tap on a thumbnail furnishes the pool side.
class Catalogue : public ScenePart {
public:
    /// It appears after one second and takes choices after two. `onComplete` runs once, when every category has had
    /// one.
    Catalogue(Node& scene, Furniture& furniture, std::function<void()> onComplete);

    /// Where the next choice will fly from.
    void setTouchPoint(Vec2 point) { touchPoint_ = point; }
    void setVisible(bool visible);

private:
    void Create_All_Scrollview();
    void addCategoryPanel();
    void rest(float seconds);
    void reset_touch() { ready_ = true; }

    void Panel_Thumb_Panel_Touch(MenuItem* button);
    void On_OffManage();
    void Manage_NextPrevious();
    void NextPrevious_Action(MenuItem* arrow);

    void CenterPiece_Thumb_Panel_Touch(MenuItem* thumbnail) { choose(kCentrePieces, thumbnail); }
    void Chair_Thumb_Panel_Touch(MenuItem* thumbnail) { choose(kChairs, thumbnail); }
    void Decoration_Thumb_Panel_Touch(MenuItem* thumbnail) { choose(kDecorations, thumbnail); }
    void Drink_Thumb_Panel_Touch(MenuItem* thumbnail) { choose(kDrinks, thumbnail); }
    void FoodStand_Thumb_Panel_Touch(MenuItem* thumbnail) { choose(kFoodStands, thumbnail); }
    void Umbrella_Thumb_Panel_Touch(MenuItem* thumbnail) { choose(kUmbrellas, thumbnail); }
    void choose(Category category, MenuItem* thumbnail);
    void takeBack(Category category);
    void admire() { admirer_.Random_appreciation(current_); }
    void phase_complete();

    Furniture& furniture_;
    std::function<void()> onComplete_;
    Admirer admirer_;
    ItemPanel* categoryPanel_ = nullptr;
    PageArrows categoryArrows_;
    Menu* arrowMenu_ = nullptr;
    std::vector<ItemList> lists_;
    Category current_ = kCentrePieces;
    Vec2 touchPoint_;
    bool ready_ = false;
    std::bitset<kCategories.size()> tried_;
    bool complete_ = false;
};

}  // namespace game::pool_decoration
