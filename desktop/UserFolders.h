#pragma once

#include <filesystem>

namespace desktop {

/// Where settings and captures are kept, and where photographs go. Full paths, from the environment where it names
/// full ones, else from the password database.
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace desktop
