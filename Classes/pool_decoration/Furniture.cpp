/*
 * Places the furniture and swaps its pictures when a choice is made. Each piece has a sprite that
 * stays in place and a copy that does the flying: flyIn() sends the copies from the finger, and
 * when they arrive change() hides them and gives the sprites the new picture. The item number in
 * chosen_ links these steps, so it has to be set before flyIn().
 */
#include "Classes/pool_decoration/Furniture.h"

namespace game::pool_decoration {
namespace {

constexpr float kFlightSeconds = 0.3f;

// The two moves cancel out, so the sprite doesn't drift from its place however long it bobs.
void bob(Sprite* sprite) {
    sprite->run(forever(moveBy(1.5f, {0, 5}), moveBy(1.5f, {0, -5})));
}

}  // namespace

Furniture::Furniture(Node& scene) : ScenePart(scene), floor_(scene.add(Layer::create(), 1)) {
    for (ParticleSetup*& player : bursts_) player = scene.add(ParticleSetup::create(), 40);
    furnishDeck();
    furnishWater();
}

// The reference points into a vector and is good only until the next piece of the same category is
// added. The copy goes on the floor whatever the parent is, so both must share an origin for the
// flight to end at the sprite.
Furniture::Piece& Furniture::addPiece(Category category, Node* parent, const char* pictures, Vec2 position, int z) {
    Sprite* sprite = addSprite(parent, numbered(pictures, 1), position, z);
    sprite->setVisible(!isOptional(category));
    Sprite* copy = addShrunkSprite(floor_, numbered(pictures, 1), position, 5);
    return pieces_[category].emplace_back(Piece{sprite, copy, pictures, {1, 1}});
}

void Furniture::furnishDeck() {
    Sprite* foodStand = addPiece(kFoodStands, floor_, "poolDesign_foodStands%d.png", {927, 569}).sprite;
    EntryEffects::EntryAction(foodStand, 2.0f, EnterFromRight);
    layer()->run(soundAfter(0.2f, "entry effect.mp3", 1.0f));

    for (const Vec2 place : {Vec2{723, 616}, Vec2{320, 616}}) {
        Piece& umbrella = addPiece(kUmbrellas, floor_, "poolDesign_umbrellas%d.png", place);
        // Copy and sprite get the same scale, so an umbrella doesn't change size as it lands.
        umbrella.copyScale = {1, 1.1f};
        umbrella.sprite->setScale(umbrella.copyScale);
        EntryEffects::EntryAction(umbrella.sprite, 3.0f, EnterFromTop);
    }
    for (const Vec2 place : {Vec2{786, 553}, Vec2{657, 559}, Vec2{382, 560}, Vec2{258, 510}}) {
        const Piece& chair = addPiece(kChairs, floor_, "poolDesign_chairs%d.png", place);
        // The copy is flipped as well, or a chair on the left would turn round on landing.
        for (Sprite* sprite : {chair.sprite, chair.copy}) sprite->setFlippedX(place.x < kScreenCentre.x);
    }
    EntryEffects::EntryAction(addSprite(layer(), "poolDesign_table.png", {526, 505}, 4), 2.0f, EnterFromTop);
    for (const Vec2 place : {Vec2{490, 544}, Vec2{570, 546}}) {
        Piece& drink = addPiece(kDrinks, layer(), "poolDesign_drinks%d.png", place, 5);
        drink.sprite->setScale(1.1f);
        drink.copyScale = {0.8f, 0.8f};
    }
}

void Furniture::furnishWater() {
    bob(addPiece(kDecorations, floor_, "poolDesign_decorations0%d.png", {558, 350}).sprite);
    addPiece(kCentrePieces, floor_, "poolDesign_centerPieces%d.png", {520, 301});
    for (const auto& picture : numbered("ExtraDecoration%d.png", 1, 8)) {
        bob(extraDecorations_.emplace_back(addHiddenSprite(floor_, picture, {765, 267})));
    }
    bob(addPiece(kDecorations, floor_, "poolDesign_decorations%d.png", {583, 203}).sprite);
}

// The target is the sprite's position at take-off. A bobbing sprite moves 5 units in 1.5 s, so in
// 0.3 s it is at most 1 unit away from it.
void Furniture::flyIn(Category category, Vec2 finger) {
    for (const Piece& piece : pieces_[category]) {
        piece.copy->setPosition(finger);
        piece.copy->setPicture(numbered(piece.pictures, chosen_[category]));
        piece.copy->run(
            spawn(moveTo(kFlightSeconds, piece.sprite->position()), scaleTo(kFlightSeconds, piece.copyScale)));
    }
    // Follows the order of the Category enum, since it is indexed by category.
    constexpr PerCategory<Step<Furniture>> kChanges{&Furniture::change_centerpiece, &Furniture::change_chair,
                                                    &Furniture::change_decoration,  &Furniture::change_drink,
                                                    &Furniture::change_foodstand,   &Furniture::change_umbrella};
    after(kFlightSeconds, kChanges[category]);
}

void Furniture::change(Category category) {
    for (std::size_t index = 0; index < pieces_[category].size(); ++index) {
        const Piece& piece = pieces_[category][index];
        // The flight's last step may still be due, and its scaleTo would bring the copy back after
        // it has been shrunk.
        piece.copy->stopActions();
        piece.copy->setScale(0);
        // Pieces of optional categories are hidden at first and after takeBack(), so they have to
        // be shown here.
        piece.sprite->setVisible(true);
        piece.sprite->setPicture(numbered(piece.pictures, chosen_[category]));
        // One chime is enough for all the pieces.
        if (index == 0) {
            // The index picks the player too, so a category may have at most as many pieces as
            // there are players. The four chairs use them all.
            bursts_[index]->ResetParticle(Burst::Tool, piece.sprite->position(), 0.1f);
        } else {
            bursts_[index]->ResetParticle1(Burst::Tool, piece.sprite->position(), 0.1f);
        }
    }
}

void Furniture::change_decoration() {
    showExtraDecoration(chosen_[kDecorations]);
    change(kDecorations);
}

// Shows one extra at most: item 3 shows the third, and kNothing, being 0, matches none because the
// count starts at 1.
void Furniture::showExtraDecoration(int item) {
    int number = 0;
    for (Sprite* extra : extraDecorations_) extra->setVisible(++number == item);
}

// Decides both which pieces start out hidden and which choices a second tap can undo.
bool Furniture::isOptional(Category category) {
    return category == kCentrePieces || category == kDrinks || category == kDecorations;
}

void Furniture::takeBack(Category category) {
    chosen_[category] = kNothing;
    for (const Piece& piece : pieces_[category]) piece.sprite->setVisible(false);
    if (category == kDecorations) showExtraDecoration(kNothing);
}

}  // namespace game::pool_decoration
