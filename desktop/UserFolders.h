#pragma once

#include <filesystem>

namespace desktop {

/// Where settings and captures are kept.
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace desktop
