#pragma once

#include "Classes/pool_decoration/Category.h"
#include "Classes/toolkit/Toolkit.h"

namespace game::pool_decoration {

/// What stands and floats at the pool side, and which item of each category it shows. Items count from 1.
class Furniture : public ScenePart {
public:
    static constexpr int kNothing = 0;

    explicit Furniture(Node& scene);

    /// The layer that most of it stands on, behind the cats and the table.
    Layer* floor() const { return floor_; }
    int chosen(Category category) const { return chosen_[category]; }
    void setChosen(Category category, int item) { chosen_[category] = item; }

    /// Copies of the chosen item fly from `finger` to their places, and the furniture changes as they land.
    void flyIn(Category category, Vec2 finger);
    /// Chairs, food stands and umbrellas are always there; the rest can be taken back.
    static bool isOptional(Category category);
    void takeBack(Category category);

private:
    struct Piece {
        Sprite* sprite;
        Sprite* copy;
        const char* pictures;
        Vec2 copyScale;
    };

    Piece& addPiece(Category category, Node* parent, const char* pictures, Vec2 position, int z = 0);
    void furnishDeck();
    void furnishWater();
    void change(Category category);
    void showExtraDecoration(int item);

    void change_centerpiece() { change(kCentrePieces); }
    void change_chair() { change(kChairs); }
    void change_decoration();
    void change_drink() { change(kDrinks); }
    void change_foodstand() { change(kFoodStands); }
    void change_umbrella() { change(kUmbrellas); }

    Layer* floor_;
    PerCategory<std::vector<Piece>> pieces_;
    PerCategory<int> chosen_{};
    std::vector<Sprite*> extraDecorations_;
    /// One for each piece of a category, since a player shows one burst at a time.
    std::array<ParticleSetup*, 4> bursts_{};
};

}  // namespace game::pool_decoration
