/*
 * Answers the game's platform calls on a desktop. A call is told apart by its method first and by
 * its owner only after that. Bridge calls end in copyToPictures, which reads the capture from the
 * writable folder and writes it under an unused name in Pictures.
 */
#include "desktop/DesktopHost.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Classes/app/demoClass.h"
#include "desktop/UserFolders.h"
#include "engine/Services.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path unusedPictureName(const fs::path& folder) {
    const std::string stem = fmt::format("Larkmeadow {:%Y-%m-%d %H.%M.%S}", fmt::localtime(std::time(nullptr)));
    fs::path path = folder / (stem + ".png");
    std::error_code ignored;
    // Pictures saved within the same second share a stem, so the second one ends in " (2).png". If
    // the check itself fails, exists gives false and the name is taken as free.
    for (int copy = 2; fs::exists(path, ignored); ++copy) path = folder / fmt::format("{} ({}).png", stem, copy);
    return path;
}

}  // namespace

void DesktopHost::copyToPictures(const std::string& capture) {
    const std::string from = engine::files().writablePath(capture);
    const auto picture = engine::readFile(from);
    if (!picture) {
        engine::logWarning("Cannot read the picture {}, so it is not in Pictures", from);
        return;
    }
    const fs::path folder = userPicturesFolder();
    std::error_code ignored;
    // A failure here is left to show itself in the write below.
    fs::create_directories(folder, ignored);
    const std::string path = unusedPictureName(folder);
    if (engine::writeFile(path, *picture)) {
        fmt::print("{}\n", path);
        std::fflush(stdout);
    } else if (!std::exchange(copyHasFailed_, true)) {
        // A folder that refuses one picture most likely refuses the next too. Each is tried; once is enough to say so.
        engine::logWarning("Cannot save the picture as {}", path);
    }
}

bool DesktopHost::call(const game::HostCall& call) {
    if (call.method == "getInstance") {
        engine::director().end();
    } else if (call.method == "multitouchon" || call.method == "multitouchoff") {
        multiTouch_ = call.method == "multitouchon";
    } else if (call.owner == game::HostClass::Bridge) {
        // A Bridge call has to carry the capture's name as a string in first place, or this
        // throws.
        copyToPictures(std::get<std::string>(call.arguments.at(0)));
        // The report follows whether or not the copy succeeded.
        if (call.method == "SaveImageAndroidJNI") game::host_reports::saveShareCallback();
    }
    return true;
}

std::string DesktopHost::languageCode() {
    const char* locale = std::getenv("LANG");
    // "de_DE.UTF-8" gives "de".
    return locale ? std::string(locale).substr(0, 2) : Host::languageCode();
}

}  // namespace desktop
