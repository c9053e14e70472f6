#pragma once

#include <functional>
#include <vector>

#include "Classes/toolkit/Toolkit.h"

// For levels in which a cat thinks of a thing, and the child finds it in the room and carries it over.
// Things are numbered from 1, as their pictures are; 0 is none.
namespace game {

inline constexpr std::array kWrongThingLines = {"A AA NOT THAT 1 .mp3", "HAVE TO TRY AGAIN .mp3",
                                                "UMMM THAT'S A WRONG PIC .mp3"};
/// The least time between two of a cat's comments.
inline constexpr float kCommentGap = 2.6f;

/// The things in the room, one of which may be under the finger.
class Things {
public:
    explicit Things(float glideSeconds) : glideSeconds_(glideSeconds) {}

    /// The next number's thing.
    Sprite* add(Node* parent, const std::string& pattern, Vec2 home, int z);
    Sprite* at(int number) const { return things_.at(number - 1).sprite; }
    /// The one that follows the finger or is gliding home.
    int dragged() const { return dragged_object; }

    /// Takes the thing under the point and answers its number. Where several overlap, the wanted one wins, and else
    /// the highest number.
    int pick(Vec2 point, int wanted, const char* wantedSound);
    /// Holds the dragged thing above the finger, where the child can see it.
    Sprite* carry(Vec2 finger) const;
    void sendHome() const;
    /// The dragged thing has been given away.
    void handOver() { dragged_object = 0; }
    /// Lets go, and puts every thing back at its own depth.
    void setZorder();

private:
    struct Thing {
        Sprite* sprite;
        Vec2 home;
        int z;
    };

    float glideSeconds_;
    std::vector<Thing> things_;
    int dragged_object = 0;
};

/// A thought bubble with a clear copy of every thing, of which the wished one is faded in and out with it.
class WishBubble {
public:
    WishBubble(Node* parent, const std::string& file, Vec2 position, const std::string& thingPattern, int things);

    bool isShowing() const { return bubble_->opacity() > 0; }
    Sprite* copyOf(int number) const { return bubble_copies.at(number - 1); }
    /// These three act on the bubble and on the wished thing's copy alike.
    void run(int wish, const std::function<ActionPtr()>& action) const;
    void stopActions(int wish) const;
    void hide(int wish) const;

private:
    Sprite* bubble_;
    std::vector<Sprite*> bubble_copies;
};

/// The small hand that shows the first drag. It starts out clear.
Sprite* addDragHand(Node* parent);
void showDrag(Sprite* hand, Vec2 from, Vec2 to);
void dismissHand(Sprite* hand);

}  // namespace game
