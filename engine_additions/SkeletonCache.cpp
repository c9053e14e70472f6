/*
 * Hands out parsed skeletons by atlas name, from a table in memory or else from the files. The
 * table dies with the process, while the flags, slot numbers and counters sit in the settings and
 * can outlive it, so a hit needs both sides to agree. A miss claims the next slot, reads the atlas
 * and then the JSON, and records the result. The names of inserted atlases are also listed under
 * numbered keys, which is how the reset finds the flags to clear.
 */
#include "engine_additions/SkeletonCache.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"

namespace engine::skeleton_cache {
namespace {

constexpr int kSlotCount = 200;
constexpr int kFirstNameKey = 1000;
// 1000 + 200 - 1 = 1199, the last key that the reset visits.
constexpr int kLastNameKey = kFirstNameKey + kSlotCount - 1;

constexpr const char* kFlagPrefix = "SpineDataFlag_";
constexpr const char* kSlotPrefix = "SpineDataIndexNumber_";
constexpr const char* kNextSlot = "SpineIndex";
constexpr const char* kNextNameKey = "SpineResetData";
constexpr const char* kBuiltSinceReset = "IsAppOpenFirsTime_Spine";

struct Entry {
    std::string atlasFile;
    std::shared_ptr<const SkeletonData> data;
};

// Slot 0 is never used.
std::array<Entry, kSlotCount> mydata;

// Slot numbers come from the settings and may hold anything, so they are checked here before they
// index the table. Slots 1 to 199 pass.
bool isUsable(int slot) {
    return slot >= 1 && slot < kSlotCount;
}

void restartNumbering(bool built) {
    settings().setInt(kNextSlot, 1);
    settings().setBool(kBuiltSinceReset, built);
    settings().setInt(kNextNameKey, kFirstNameKey);
}

void logSlot(const std::string& atlasFile, int slot) {
    logDebug("FileName ==> {}", atlasFile);
    logDebug("IndexNumber ==> {}", slot);
}

// A process killed in the middle of an insertion leaves a flag that no reset clears, so the flag alone is no hit.
std::shared_ptr<const SkeletonData> find(const std::string& atlasFile) {
    const int slot = settings().getInt(kSlotPrefix + atlasFile);
    // The range test must stand before the table lookup, which would otherwise index out of
    // bounds. The name test catches a stale slot number: a flag for one atlas with slot 1 is a
    // miss while slot 1 holds another.
    if (!settings().getBool(kFlagPrefix + atlasFile) || !isUsable(slot) || mydata[slot].atlasFile != atlasFile) {
        return nullptr;
    }
    logDebug("{} Created From Cache Animations ", atlasFile);
    logSlot(atlasFile, slot);
    logDebug("ownsSkeletonData====0");
    return mydata[slot].data;
}

std::shared_ptr<const SkeletonData> read(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    const auto atlas = files().load(atlasFile, Atlas::parse);
    if (!atlas) {
        logDebug("Error reading atlas file.");
        return nullptr;
    }
    auto data =
        files().load(jsonFile, [&](const std::string& json) { return SkeletonData::parse(json, *atlas, scale); });
    if (!data) {
        logDebug("Error reading skeleton data file.");
        return nullptr;
    }
    data->name = jsonFile;
    logDebug("{} Created From File ", atlasFile);
    return std::make_shared<const SkeletonData>(std::move(*data));
}

void insert(int slot, const std::string& atlasFile, std::shared_ptr<const SkeletonData> data) {
    settings().setBool(kFlagPrefix + atlasFile, true);
    mydata[slot] = {atlasFile, std::move(data)};
    settings().setInt(kSlotPrefix + atlasFile, slot);
    logSlot(atlasFile, slot);
    // After slot 199 the counter becomes 200, which isUsable refuses, so a full table stays full
    // until the numbering restarts.
    settings().setInt(kNextSlot, slot + 1);
    const int nameKey = settings().getInt(kNextNameKey);
    settings().setText(std::to_string(nameKey), atlasFile);
    settings().setInt(kNextNameKey, nameKey + 1);
}

}  // namespace

std::shared_ptr<const SkeletonData> get(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    noteSkeletonBuilt();
    if (auto data = find(atlasFile)) return data;

    // Tested after the lookup, so that a full table still serves what it holds, and before the
    // read, so that no file is parsed in vain.
    const int slot = settings().getInt(kNextSlot);
    if (!isUsable(slot)) {
        logError("Cannot load \"{}\": the skeleton cache is full", atlasFile);
        return nullptr;
    }
    auto data = read(jsonFile, atlasFile, scale);
    if (data) insert(slot, atlasFile, data);
    return data;
}

void resetBookkeeping() {
    // The stored counter may be damaged. Capped, a value of 2147483647 ends the loop at 1199;
    // uncapped, the key would overflow.
    const int lastKey = std::min(settings().getInt(kNextNameKey), kLastNameKey);
    for (int key = kFirstNameKey; key <= lastKey; ++key) {
        const std::string atlasFile = settings().getText(std::to_string(key));
        // The key after the last one used is read too, and holds no name.
        if (!atlasFile.empty()) logDebug("{} is forgotten by the skeleton cache", atlasFile);
        settings().setBool(kFlagPrefix + atlasFile, false);
    }
    restartNumbering(false);
}

void noteSkeletonBuilt() {
    // The reset leaves this flag false, so the first call afterwards restarts at slot 1 and key
    // 1000, and later calls leave the counters alone.
    if (!settings().getBool(kBuiltSinceReset)) restartNumbering(true);
}

void releaseAll() {
    // The settings keep their flags, but the emptied names no longer match, so later lookups miss.
    // Skeletons already handed out live on through their shared pointers.
    mydata = {};
}

}  // namespace engine::skeleton_cache
