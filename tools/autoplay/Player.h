#pragma once

#include <memory>

#include "tools/autoplay/Hand.h"

namespace autoplay {

/// Knows how to play one scene. It must cope with whatever state a toddler has left the scene in, so it looks, does
/// the one thing that is called for, and returns to be asked again until the scene changes.
class Player {
public:
    explicit Player(Hand& hand) : hand(hand) {}
    virtual ~Player() = default;

    virtual void takeTurn() = 0;

protected:
    Hand& hand;
};

using PlayerFactory = std::unique_ptr<Player> (*)(Hand&);

void registerPlayer(const std::string& scene, PlayerFactory factory);
/// Throws Stuck if the scene has no player.
std::unique_ptr<Player> playerFor(const std::string& scene, Hand& hand);

/// A player's source file holds one of these: `const Plays<SpaPlayer> kSpa{"SpaView"};`.
template <class Kind>
struct Plays {
    explicit Plays(const std::string& scene) {
        registerPlayer(scene, [](Hand& hand) -> std::unique_ptr<Player> { return std::make_unique<Kind>(hand); });
    }
};

}  // namespace autoplay
