#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

// Parsed skeletons, kept for the whole process by atlas name. The bookkeeping lives in the settings store.
namespace engine::skeleton_cache {

/// The JSON name and the scale count only on a miss. Null, with nothing cached, if a file cannot be read or the
/// table is full.
std::shared_ptr<const SkeletonData> get(const std::string& jsonFile, const std::string& atlasFile, float scale);

/// Clears what an earlier process left in the settings. For before the first skeleton is built.
void resetBookkeeping();
/// Restarts the slot numbering if no skeleton has been built since the reset.
void noteSkeletonBuilt();
/// Empties the table, as the end of the process does.
void releaseAll();

}  // namespace engine::skeleton_cache
