/*
 * Reads the atlas text, eases between keys and looks things up by name. The atlas is read line by
 * line, with tabs between fields, and each region belongs to the page line last seen before it.
 * Lookups scan the lists in order and give an index, or a pointer into the data that lasts as long
 * as its list is left unchanged.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

template <class Named>
std::optional<int> indexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional<int>(found - items.begin());
}

// Takes 0 to 65535; a sign, a fraction or a larger number does not fit the type and is refused.
int pixels(std::string_view field) {
    const auto value = parseNumber<std::uint16_t>(field);
    if (!value) throw BadFile(fmt::format("\"{}\" is not a number of pixels", field));
    return *value;
}

// One coordinate of a cubic curve whose ends are fixed at 0 and 1, so only the two middle controls
// are passed.
float bezier(float first, float second, float u) {
    return 3 * (1 - u) * u * ((1 - u) * first + u * second) + u * u * u;
}

}  // namespace

Atlas Atlas::parse(std::string_view text) {
    Atlas atlas;
    for (std::string_view line : split(text, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() == 2 && fields[0] == "page") {
            if (fields[1].find('/') != std::string_view::npos) throw BadFile("a page is not an asset name");
            atlas.pages.emplace_back(fields[1]);
        } else if (fields.size() == 6 && fields[0] == "region" && !atlas.pages.empty()) {
            const Rect rect = Rect::at({pixels(fields[2]), pixels(fields[3])}, {pixels(fields[4]), pixels(fields[5])});
            // After two page lines the index is 1. A repeated region name keeps the last entry.
            atlas.regions[std::string(fields[1])] = {static_cast<int>(atlas.pages.size()) - 1, rect};
        } else if (!line.empty()) {
            throw BadFile("a line is neither a page nor a region on one");
        }
    }
    if (atlas.pages.empty()) throw BadFile("no page picture");
    return atlas;
}

float Curve::operator()(float t) const {
    // A stepped curve stays at 0, which holds the earlier key's value until the next key.
    if (kind != Kind::Bezier) return kind == Kind::Linear ? t : 0;
    float low = 0;
    float high = 1;
    // Finds the u at which x reaches t by halving, which needs x to rise with u. Twelve halvings
    // narrow it to 1/4096.
    for (int halving = 0; halving < 12; ++halving) {
        const float middle = (low + high) / 2;
        (bezier(controls[0].x, controls[1].x, middle) < t ? low : high) = middle;
    }
    return bezier(controls[0].y, controls[1].y, low);
}

SkeletonData SkeletonData::standIn(std::string name, Rect bounds, std::vector<BoneData> bones) {
    // The pages stay empty, and that is what makes wasRead() false.
    SkeletonData data;
    data.name = std::move(name);
    data.standInBounds = bounds;
    data.bones = std::move(bones);
    return data;
}

std::optional<int> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<int> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexOf(animations, name);
    return index ? &animations[*index] : nullptr;
}

}  // namespace engine
