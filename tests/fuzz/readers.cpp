// One libFuzzer target for each file reader; READER says which. tools/fuzz builds and runs them.
#include <string_view>

#include "engine/base/Log.h"
#include "engine/files/AssetFolder.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/skeleton/Pose.h"

namespace readers {

using namespace engine;

/// The input is the atlas, a NUL, and the JSON. Whatever is accepted must also be safe to animate.
void skeleton(std::string_view input) {
    const auto border = input.find('\0');
    const SkeletonData data = SkeletonData::parse(input.substr(border + 1), Atlas::parse(input.substr(0, border)));
    Pose pose(data);
    for (const Animation& animation : data.animations) {
        for (float share : {0.0f, 0.37f, 1.0f}) pose.apply(animation, animation.duration * share);
        pose.placeBones();
    }
}

void atlas(std::string_view input) {
    Atlas::parse(input);
}

void particles(std::string_view input) {
    ParticleEffect::parse(input);
}

void texts(std::string_view input) {
    Property::parse(input)["Hospital"].item(13).text();
}

void settings(std::string_view input) {
    Settings::parse(input);
}

void assets(std::string_view input) {
    AssetFolder::parseList(input);
}

}  // namespace readers

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        readers::READER({reinterpret_cast<const char*>(bytes), size});
    } catch (const engine::BadFile&) {
        // Turning a file away is the right answer to most inputs.
    }
    return 0;
}
