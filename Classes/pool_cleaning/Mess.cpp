/*
 * Lays out the sprites to be cleaned away, each paired with the place it was put. Weeds are added
 * to the pool side and the rest to the scene. Members are built in the order Mess declares them,
 * whatever the order of the initialisers, so moving a declaration changes the order in which
 * sprites are added.
 */
#include "Classes/pool_cleaning/Mess.h"

#include "Classes/toolkit/PoolSide.h"

namespace game::pool_cleaning {
namespace {

/// The pictures are numbered from `firstPicture`, and come round again if there are fewer than places.
Items strew(Node* parent, const char* pattern, std::initializer_list<Vec2> places, int firstPicture = 1,
            int pictureCount = 7) {
    Items items;
    for (const Vec2 place : places) {
        // The size is read before the new item goes in, so it counts from 0. Dirt, with first
        // picture 4 and three pictures, gets 4, 5, 6, 4, 5, 6.
        const int picture = firstPicture + static_cast<int>(items.size()) % pictureCount;
        items.push_back({addSprite(parent, numbered(pattern, picture), place), place});
    }
    return items;
}

}  // namespace

Mess::Mess(Node* scene, Node* poolSide)
    : algae(strew(scene, "Clean_algae_%d.png", {{429, 120}, {617, 434}, {929, 289}, {365, 427}})),
      dirt(strew(scene, "Clean_dirt_%d.png", {{235, 486}, {452, 489}, {590, 473}, {598, 522}, {705, 512}, {798, 517}},
                 4, 3)),
      towels(strew(scene, "Clean_dirtyTowel_%d.png", {{368, 501}, {928, 372}, {769, 114}, {509, 530}})),
      leaves(strew(scene, "Clean_leaves_%d.png", {{800, 354}, {356, 362}, {352, 232}})),
      trash(strew(scene, "Clean_trash_%d.png", {{551, 442}, {662, 487}, {473, 54}, {592, 47}, {945, 130}})),
      weeds(strew(poolSide, "Clean_treeCut_%d.png",
                  {{422, 554}, {784, 551}, {873, 609}, {551, 618}, {680, 606}, {808, 552}, {271, 612}})) {
    for (const Item& leaf : leaves) wobble(leaf.sprite);
}

}  // namespace game::pool_cleaning
