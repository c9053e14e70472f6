#include "tools/autoplay/Wishes.h"

#include <algorithm>

namespace autoplay {

std::optional<harness::Sight> wishedThing(const harness::HeadlessGame& game, std::string_view bubble) {
    const auto all = game.inView("*");
    const auto cloud = std::ranges::find(all, bubble, &harness::Sight::name);
    if (cloud == all.end() || cloud + 1 == all.end()) return std::nullopt;

    // The wish is what is drawn next, on top of the cloud.
    const harness::Sight& wish = cloud[1];
    if (!cloud->box.contains(wish.position)) return std::nullopt;
    for (const harness::Sight& sight : all) {
        if (sight.name == wish.name && &sight != &wish) return sight;
    }
    return std::nullopt;
}

}  // namespace autoplay
