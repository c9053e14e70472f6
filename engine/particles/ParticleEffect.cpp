/*
 * Builds a ParticleEffect from a property list and refuses values that the emitter could not work
 * with. Entries read by file[...] are required and throw BadFile if absent; endSize and offset may
 * be left out. Since any fault throws, a caller gets either a complete effect or none.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestNumber = 1e6;

float within(const Property& property, float least, float most) {
    const float value = property.number();
    // Both ends are allowed. NaN cannot get this far, as number() refuses it.
    if (value < least || value > most) throw BadFile(fmt::format("{} is out of range", value));
    return value;
}

template <class Pair>
Pair pairOf(const Property& property) {
    return {within(property.item(0), -kLargestNumber, kLargestNumber),
            within(property.item(1), -kLargestNumber, kLargestNumber)};
}

}  // namespace

ParticleEffect ParticleEffect::parse(std::string_view propertyList) {
    const Property file = Property::parse(propertyList);
    ParticleEffect effect;
    effect.picture = file["picture"].text();
    // Files::assetPath lets a name that starts with a slash stand for a full path, so any slash is
    // refused here.
    if (effect.picture.find('/') != std::string::npos) throw BadFile("the picture is not an asset name");
    // The conversion to int drops a fraction, so 1.5 becomes 1; the lower limit of 1 leaves room
    // for at least one particle.
    effect.capacity = within(file["capacity"], 1, kMostParticles);
    // No range is checked, because a negative duration is how an effect is marked endless.
    effect.duration = file["duration"].number();
    effect.rate = within(file["rate"], 0, kLargestNumber);
    effect.life = pairOf<Range>(file["life"]);
    effect.startSize = pairOf<Range>(file["startSize"]);
    // Without this entry each particle keeps the size it started with.
    if (const Property* endSize = file.find("endSize")) effect.endSize = pairOf<Range>(*endSize);
    effect.speed = pairOf<Range>(file["speed"]);
    effect.direction = pairOf<Range>(file["direction"]);
    effect.rotation = pairOf<Range>(file["rotation"]);
    effect.spin = pairOf<Range>(file["spin"]);
    if (const Property* offset = file.find("offset")) effect.offset = pairOf<Vec2>(*offset);
    effect.area = pairOf<Vec2>(file["area"]);
    effect.gravity = pairOf<Vec2>(file["gravity"]);
    effect.drag = within(file["drag"], 0, kLargestNumber);
    for (const Property& colour : file["colours"].items()) {
        effect.colours.push_back(
            Colour::fromFractions(colour.item(0).number(), colour.item(1).number(), colour.item(2).number()));
    }
    // Particles::newParticle takes a remainder by the number of colours, which must not be zero.
    // An entry that is not an array has no items, and is caught here too.
    if (effect.colours.empty()) throw BadFile("no colours");
    effect.opacity = within(file["opacity"], 0, 1);
    effect.fade = within(file["fade"], 0, 1);
    effect.additive = file["additive"].isTrue();
    return effect;
}

}  // namespace engine
