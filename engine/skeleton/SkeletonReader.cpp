// The only file that includes the JSON library, which is slow to compile.
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kLargestNumber = 1e6;

/// Checks that `value` is an object with no field but those listed.
const Json& objectOf(const Json& value, std::initializer_list<std::string_view> fields) {
    for (const auto& [key, ignored] : value.get_ref<const Json::object_t&>()) {
        if (std::ranges::find(fields, key) == fields.end()) throw BadFile(fmt::format("unknown field \"{}\"", key));
    }
    return value;
}

/// An object's entries or an array's items under `key`; none if it is absent.
template <class Container>
const Container& optional(const Json& object, const char* key) {
    static const Container none;
    const auto found = object.find(key);
    return found == object.end() ? none : found->template get_ref<const Container&>();
}

float numberOf(const Json& value) {
    const auto number = value.get<double>();
    if (std::abs(number) > kLargestNumber) throw BadFile("a number is out of range");
    return static_cast<float>(number);
}

float numberOf(const Json& object, const char* key, float otherwise) {
    const auto found = object.find(key);
    return found == object.end() ? otherwise : numberOf(*found);
}

Colour colourOf(const Json& value) {
    const auto text = value.get<std::string>();
    std::uint32_t bits = 0;
    if (text.size() != 8 || std::from_chars(text.data(), text.data() + 8, bits, 16).ptr != text.data() + 8) {
        throw BadFile(fmt::format("\"{}\" is not a colour", text));
    }
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Curve curveOf(const Json& key) {
    const auto curve = key.find("curve");
    if (curve == key.end()) return {};
    if (*curve == "stepped") return {Curve::Kind::Stepped};
    if (!curve->is_array() || curve->size() != 4) throw BadFile("unknown kind of curve");
    const auto control = [&](int i) { return Vec2{numberOf(curve->at(i)), numberOf(curve->at(i + 1))}; };
    return {Curve::Kind::Bezier, {control(0), control(2)}};
}

int required(std::optional<int> index, const char* kind, const std::string& name) {
    if (!index) throw BadFile(fmt::format("unknown {} \"{}\"", kind, name));
    return *index;
}

class Reader {
public:
    Reader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale == 0 ? 1 : scale) {}

    SkeletonData read(const Json& file) {
        objectOf(file, {"bones", "slots", "attachments", "animations"});
        data_.pages = atlas_.pages;
        for (const Json& bone : optional<Json::array_t>(file, "bones")) readBone(bone);
        for (const Json& slot : optional<Json::array_t>(file, "slots")) readSlot(slot, file);
        for (const auto& [name, ignored] : optional<Json::object_t>(file, "attachments")) slotNamed(name);
        for (const auto& [name, animation] : optional<Json::object_t>(file, "animations"))
            readAnimation(name, animation);
        return std::move(data_);
    }

private:
    int boneNamed(const std::string& name) const { return required(data_.findBone(name), "bone", name); }
    int slotNamed(const std::string& name) const { return required(data_.findSlot(name), "slot", name); }

    static int attachmentNamed(const SlotData& slot, const Json& name) {
        if (name.is_null()) return kNoAttachment;
        const auto found = std::ranges::find(slot.attachments, name.get<std::string>(), &Attachment::name);
        if (found == slot.attachments.end()) throw BadFile(fmt::format("unknown attachment in slot \"{}\"", slot.name));
        return found - slot.attachments.begin();
    }

    Placement placementOf(const Json& object) const {
        return {Vec2{numberOf(object, "x", 0), numberOf(object, "y", 0)} * scale_,
                numberOf(object, "rotation", 0),
                {numberOf(object, "scaleX", 1), numberOf(object, "scaleY", 1)}};
    }

    void readBone(const Json& json) {
        objectOf(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone{json.at("name"), std::nullopt, placementOf(json)};
        if (json.contains("parent")) bone.parent = boneNamed(json.at("parent"));
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json, const Json& file) {
        objectOf(json, {"name", "bone", "attachment", "color"});
        SlotData slot{json.at("name"), boneNamed(json.at("bone")), kWhite, {}};
        if (data_.findSlot(slot.name)) throw BadFile(fmt::format("two slots are named \"{}\"", slot.name));
        if (json.contains("color")) slot.colour = colourOf(json.at("color"));
        if (file.contains("attachments")) {
            for (const auto& [name, attachment] : optional<Json::object_t>(file.at("attachments"), slot.name.c_str())) {
                slot.attachments.push_back(readAttachment(name, attachment));
            }
        }
        if (json.contains("attachment")) slot.setupAttachment = attachmentNamed(slot, json.at("attachment"));
        data_.slots.push_back(std::move(slot));
    }

    Attachment readAttachment(const std::string& name, const Json& json) const {
        objectOf(json, {"region", "x", "y", "rotation", "scaleX", "scaleY"});
        const auto region = atlas_.regions.find(json.at("region"));
        if (region == atlas_.regions.end()) throw BadFile(fmt::format("the atlas has no region for \"{}\"", name));
        Attachment attachment{name, region->second, placementOf(json)};
        attachment.placement.scale = attachment.placement.scale * scale_;
        return attachment;
    }

    void readAnimation(const std::string& name, const Json& json) {
        objectOf(json, {"bones", "slots", "drawOrder"});
        Animation& animation = data_.animations.emplace_back();
        animation.name = name;
        for (const auto& [bone, timelines] : optional<Json::object_t>(json, "bones")) {
            readBoneTimelines(animation, boneNamed(bone), objectOf(timelines, {"rotate", "translate", "scale"}));
        }
        for (const auto& [slot, timelines] : optional<Json::object_t>(json, "slots")) {
            readSlotTimelines(animation, slotNamed(slot), objectOf(timelines, {"attachment", "color"}));
        }
        animation.drawOrder = keysOf(json, "drawOrder", {"time", "offsets"}, [this](const Json& key) {
            std::map<int, int> offsets;
            for (const Json& entry : optional<Json::array_t>(key, "offsets")) {
                offsets[slotNamed(objectOf(entry, {"slot", "offset"}).at("slot"))] = numberOf(entry, "offset", 0);
            }
            return offsets;
        });
    }

    void readBoneTimelines(Animation& animation, int bone, const Json& json) {
        const auto angle = [](const Json& key) { return numberOf(key, "angle", 0); };
        const auto offset = [this](const Json& key) { return placementOf(key).position; };
        const auto factors = [](const Json& key) { return Vec2{numberOf(key, "x", 1), numberOf(key, "y", 1)}; };
        keep(animation.rotations, bone, keysOf(json, "rotate", {"time", "curve", "angle"}, angle));
        keep(animation.translations, bone, keysOf(json, "translate", {"time", "curve", "x", "y"}, offset));
        keep(animation.scales, bone, keysOf(json, "scale", {"time", "curve", "x", "y"}, factors));
    }

    void readSlotTimelines(Animation& animation, int slot, const Json& json) {
        const auto attachment = [&](const Json& key) { return attachmentNamed(data_.slots[slot], key.at("name")); };
        const auto colour = [](const Json& key) { return colourOf(key.at("color")); };
        keep(animation.attachments, slot, keysOf(json, "attachment", {"time", "name"}, attachment));
        keep(animation.colours, slot, keysOf(json, "color", {"time", "curve", "color"}, colour));
    }

    /// Also stretches the animation being read to its latest key.
    template <class ValueOf, class Value = std::invoke_result_t<ValueOf, const Json&>>
    std::vector<Key<Value>> keysOf(const Json& json, const char* kind, std::initializer_list<std::string_view> fields,
                                   ValueOf valueOf) {
        std::vector<Key<Value>> keys;
        for (const Json& key : optional<Json::array_t>(json, kind)) {
            const float time = numberOf(objectOf(key, fields), "time", 0);
            if (time < (keys.empty() ? 0 : keys.back().time)) throw BadFile("keys are out of order");
            keys.push_back({time, valueOf(key), curveOf(key)});
            data_.animations.back().duration = std::max(data_.animations.back().duration, time);
        }
        return keys;
    }

    template <class Value>
    static void keep(std::vector<Timeline<Value>>& timelines, int target, std::vector<Key<Value>> keys) {
        if (!keys.empty()) timelines.push_back({target, std::move(keys)});
    }

    const Atlas& atlas_;
    float scale_;
    SkeletonData data_;
};

}  // namespace

SkeletonData SkeletonData::parse(std::string_view json, const Atlas& atlas, float scale) {
    try {
        return Reader(atlas, scale).read(Json::parse(json));
    } catch (const Json::exception& error) {
        throw BadFile(error.what());
    }
}

}  // namespace engine
