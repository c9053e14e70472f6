/*
 * Looks up the player for a scene in a table from scene names to factories.
 */
#include "tools/autoplay/Player.h"

#include <map>

namespace autoplay {
namespace {

// Built on first use, because Plays objects in other source files register during static
// initialisation, in no fixed order.
std::map<std::string, PlayerFactory>& factories() {
    static std::map<std::string, PlayerFactory> table;
    return table;
}

}  // namespace

void registerPlayer(const std::string& scene, PlayerFactory factory) {
    factories()[scene] = factory;
}

std::unique_ptr<Player> playerFor(const std::string& scene, Hand& hand) {
    if (!factories().contains(scene)) throw Stuck("nobody knows how to play " + scene);
    return factories()[scene](hand);
}

}  // namespace autoplay
