#include "desktop/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace desktop {

namespace fs = std::filesystem;

namespace {

fs::path fromEnvironment(const char* variable, const fs::path& otherwise) {
    const char* value = std::getenv(variable);
    return value && *value ? fs::path(value) : otherwise;
}

fs::path home() {
    return fromEnvironment("HOME", ".");
}

}  // namespace

fs::path userDataFolder() {
    return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "larkmeadow";
}

// The folder's name depends on the user's language, and the desktop records it as XDG_PICTURES_DIR="$HOME/Name".
fs::path userPicturesFolder() {
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream folders(fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(kEntry) || !line.ends_with('"')) continue;
        const std::string folder = line.substr(kEntry.size(), line.size() - kEntry.size() - 1);
        return home() / folder.substr(folder.starts_with(kHome) ? kHome.size() : 0);
    }
    return home() / "Pictures";
}

}  // namespace desktop
