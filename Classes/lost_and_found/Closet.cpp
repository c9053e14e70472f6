/*
 * Stocks the shelves from a single table and fits the matching copies into the wish bubble. A
 * row's place in the table, counted from 1, is the number of the thing, so reordering rows changes
 * which thing a number means. stockCloset() gives each thing a tagged shadow as its child, and
 * shadowOf() finds it again by that tag.
 */
#include "Classes/lost_and_found/Closet.h"

namespace game::lost_and_found {
namespace {

// One row per thing. The home is a place in the layer, while the shadow's height is measured
// inside the thing's own sprite, so the shadow moves along with it. The last two fields concern
// only the copy in the bubble.
struct LostThing {
    Vec2 home;
    int z;
    const char* shadow;
    float shadowHeight;
    float popDelay;
    float scaleInBubble;
    float heightInBubble;
};

// The array size is fixed by kThingCount: a row too many does not compile, but a row too few
// leaves a zeroed entry with a null shadow name. Where neighbours have different z values, the
// higher one is drawn in front.
constexpr LostThing kThings[kThingCount] = {
    {{119, 703}, 10, "tube_sedow.png", 10, 1.1f, 0.6f, 693},
    {{196, 703}, 9, "tube_sedow.png", 10, 1.1f, 0.6f, 693},
    {{275, 704}, 8, "tube_sedow.png", 10, 1.1f, 0.6f, 693},
    {{507, 610}, 10, "umbrela _sedow.png", 5, 1.0f, 0.8f, 693},
    {{571, 607}, 9, "umbrela _sedow.png", 5, 1.0f, 0.8f, 693},
    {{639, 607}, 8, "umbrela _sedow.png", 5, 1.0f, 0.8f, 693},
    {{698, 607}, 10, "umbrela _sedow.png", 5, 0.7f, 0.6f, 693},
    {{111, 396}, 9, "ball_01 sedow.png", 10, 0.7f, 0.6f, 693},
    {{173, 397}, 8, "ball_01 sedow.png", 10, 0.7f, 0.8f, 693},
    {{236, 398}, 7, "ball_01 sedow.png", 10, 0.7f, 1.0f, 693},
    {{298, 399}, 6, "ball_01 sedow.png", 10, 0.7f, 1.0f, 693},
    {{114, 502}, 10, "camra_sedow.png", 15, 0.4f, 0.8f, 693},
    {{200, 500}, 10, "camra_sedow.png", 15, 0.4f, 0.8f, 693},
    {{283, 501}, 10, "camra_sedow.png", 15, 0.4f, 0.8f, 693},
    {{523, 698}, 10, "glasses_01_sedow.png", 10, 0.4f, 0.8f, 693},
    {{614, 699}, 9, "glasses_02_sedow.png", 10, 0.4f, 0.8f, 693},
    {{694, 698}, 10, "glasses_03_sedow.png", 5, 0.1f, 0.6f, 693},
    {{108, 593}, 10, "towel_sedow.png", 5, 0.1f, 0.6f, 693},
    {{172, 592}, 10, "towel_sedow.png", 5, 0.1f, 0.6f, 693},
    {{236, 590}, 10, "towel_sedow.png", 5, 1.2f, 1.0f, 693},
    {{298, 591}, 10, "towel_sedow.png", 5, 1.2f, 1.0f, 693},
    {{489, 503}, 10, "Shampoo_01_sedow.png", 0, 1.2f, 0.8f, 693},
    {{525, 504}, 10, "Shampoo_01_sedow.png", 0, 0.9f, 0.9f, 693},
    {{563, 504}, 10, "Shampoo_01_sedow.png", 0, 0.9f, 0.9f, 693},
    {{610, 490}, 10, "maskGreen_sedow.png", 10, 0.9f, 0.9f, 693},
    {{664, 493}, 10, "maskGreen_sedow.png", 10, 0.8f, 1.0f, 696},
    {{709, 489}, 10, "maskGreen_sedow.png", 10, 0.8f, 1.0f, 696},
    {{514, 404}, 10, "bag_01_sedow.png", 10, 0.8f, 1.0f, 696},
    {{599, 402}, 10, "bag_02_sedow.png", 10, 0.8f, 1.0f, 696},
    {{678, 401}, 10, "bag_03_sedow.png", 10, 0.8f, 1.0f, 696},
    {{507, 296}, 10, "bag_03_sedow.png", 10, 0.8f, 1.0f, 696},
    {{562, 281}, 10, "bag_03_sedow.png", 10, 0.3f, 0.9f, 696},
    {{617, 299}, 9, "bag_03_sedow.png", 10, 0.3f, 0.9f, 696},
    {{634, 272}, 10, "bag_03_sedow.png", 10, 0.3f, 0.9f, 696},
    {{169, 287}, 10, "bag_03_sedow.png", 10, 0.3f, 1.0f, 696},
    {{223, 287}, 10, "bag_03_sedow.png", 10, 0.2f, 1.0f, 696},
    {{276, 284}, 10, "bag_03_sedow.png", 10, 0.2f, 1.0f, 696},
    {{108, 289}, 10, "bag_03_sedow.png", 10, 0.2f, 1.0f, 696},
};

// Things 31 to 38 have their homes at heights 272 to 299, below all the others.
constexpr int kFirstOnBottomShelf = 31;
constexpr int kShadowTag = 1;

}  // namespace

Things stockCloset(Node* layer) {
    addSprite(layer, "hidden_closetipad.png", kScreenCentre, 3);
    Things things(kGlideSeconds);
    int number = 0;
    for (const LostThing& lost : kThings) {
        Sprite* thing = things.add(layer, kThingPictures, lost.home, lost.z);
        Sprite* shadow = addSprite(thing, lost.shadow, {thing->size().x / 2, lost.shadowHeight}, -1);
        shadow->setTag(kShadowTag);
        // The count goes up before the comparison, so the first row is number 1 and the row at
        // index 30 is the first with an unseen shadow. The shadow is made transparent rather than
        // left out, because callers of shadowOf() use the result without a null check.
        if (++number >= kFirstOnBottomShelf) shadow->setOpacity(0);
        EntryEffects::EntryAction(thing, 0.5f, lost.popDelay, PopScale);
    }
    // These three have a pop delay of 0.1 s. The shrinking waits 1.2 s, so that it does not
    // compete with the entry effect over the scale.
    for (int shrinking : {17, 18, 19}) things.at(shrinking)->run(sequence(delay(1.2f), scaleTo(0.2f, 0.9f)));
    return things;
}

Node* shadowOf(const Sprite* thing) {
    return thing->childWithTag(kShadowTag);
}

void fitIntoBubble(const WishBubble& bubble) {
    int number = 0;
    for (const LostThing& lost : kThings) {
        Sprite* copy = bubble.copyOf(++number);
        // The copies share one horizontal place, and the values are absolute, so repeating the
        // call before each wish does not shift them.
        copy->setPosition({957, lost.heightInBubble});
        copy->setScale(lost.scaleInBubble);
    }
}

}  // namespace game::lost_and_found
