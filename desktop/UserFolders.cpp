#include "desktop/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace desktop {

namespace fs = std::filesystem;

namespace {

/// A folder that the environment names. As the desktop's own rules say, a relative one is no answer.
fs::path fromEnvironment(const char* variable, const fs::path& otherwise) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : otherwise;
}

/// Where HOME says, else where the password database says. Only if neither knows, the current folder.
fs::path home() {
    std::error_code unknown;
    if (const char* given = std::getenv("HOME"); given && *given) return fs::absolute(given, unknown);
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(16384);
    if (getpwuid_r(getuid(), &entry, text.data(), text.size(), &found) == 0 && found && *found->pw_dir) {
        return fs::absolute(found->pw_dir, unknown);
    }
    return fs::current_path(unknown);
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
