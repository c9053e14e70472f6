/*
 * Checks which folders the desktop build picks for the player's data and pictures, and how its
 * host deals with pictures that cannot be saved. Both tests set HOME and the XDG variables through
 * Environment, which puts the old values back at the end of its scope. The first goes through a
 * table of settings, and the second sends the same picture four times under changing conditions
 * and reads what was printed. The environment and the current folder belong to the whole process,
 * so nothing else in it should depend on them meanwhile.
 */
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "Classes/app/demoClass.h"
#include "desktop/DesktopHost.h"
#include "desktop/UserFolders.h"
#include "engine/files/Files.h"
#include "engine/files/TemporaryFolder.h"
#include "support/GameTest.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// Gives variables of the environment these values while it lives; a null one is unset.
class Environment {
public:
    // Each name may be listed only once: a second entry would save the value set by the first and
    // restore that one last.
    explicit Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            // Copied before the change, because setenv may invalidate the pointer that getenv
            // gave. An empty optional remembers that the variable was unset, which differs from
            // empty.
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : before_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // A copy would put the old values back a second time, at a moment of its own.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

TEST(UserFolders, AreFullPathsFromTheEnvironmentWhereItNamesFullOnesElseFromThePasswordDatabase) {
    const TemporaryFolder folder;
    const std::string config = folder.path() + "/config";
    fs::create_directory(config);
    // With HOME at /home/ann, the quoted $HOME has to come out as /home/ann/Bilder.
    writeFile(config + "/user-dirs.dirs", "# the desktop's\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // The row with the relative HOME "ann" is resolved against the current folder, so the test
    // moves to one that it knows.
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    const std::string account = getpwuid(getuid())->pw_dir;
    struct Case {
        const char* home;
        const char* dataHome;
        const char* configHome;
        std::string data, pictures;
    };
    // An unset HOME and an empty one both fall back to the account. In the last row "config" would
    // lead from the current folder to the real user-dirs.dirs, so an answer of Bilder there would
    // show that a relative path had been followed.
    const Case cases[] = {
        {"/home/ann", nullptr, nullptr, "/home/ann/.local/share/larkmeadow", "/home/ann/Pictures"},
        {nullptr, nullptr, nullptr, account + "/.local/share/larkmeadow", account + "/Pictures"},
        {"", nullptr, nullptr, account + "/.local/share/larkmeadow", account + "/Pictures"},
        {"ann", nullptr, nullptr, folder.path() + "/ann/.local/share/larkmeadow", folder.path() + "/ann/Pictures"},
        {"/home/ann", "/data", config.c_str(), "/data/larkmeadow", "/home/ann/Bilder"},
        // The desktop's rules make a relative one no answer.
        {"/home/ann", "data", "config", "/home/ann/.local/share/larkmeadow", "/home/ann/Pictures"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(fmt::format("HOME {}, XDG_DATA_HOME {}, XDG_CONFIG_HOME {}", given.home ? given.home : "unset",
                                 given.dataHome ? given.dataHome : "unset",
                                 given.configHome ? given.configHome : "unset"));
        const Environment environment(
            {{"HOME", given.home}, {"XDG_DATA_HOME", given.dataHome}, {"XDG_CONFIG_HOME", given.configHome}});
        EXPECT_EQ(desktop::userDataFolder(), given.data);
        EXPECT_EQ(desktop::userPicturesFolder(), given.pictures);
    }
    // Leaves the temporary folder before it is removed at the end of the test.
    fs::current_path(before);
}

TEST(DesktopHost, SaysWhyAPictureDidNotReachPicturesAndTriesEachOne) {
    const TemporaryFolder home;
    // Unset, so that a configuration folder of the account running the test cannot send the
    // pictures elsewhere.
    const Environment environment({{"HOME", home.path().c_str()}, {"XDG_CONFIG_HOME", nullptr}});
    EmptyStage stage;
    desktop::DesktopHost host;
    const auto toGallery = [&host] {
        host.call({HostClass::Bridge, "SaveImageToGallery", "(Ljava/lang/String;)V", {std::string(kCaptureFile)}});
    };
    const std::string pictures = home.path() + "/Pictures";
    // A plain file where the folder should be refuses every picture.
    writeFile(pictures, "");
    files().writeData(kCaptureFile, "picture");
    const std::string capture = files().writablePath(kCaptureFile);
    // Written and then removed, so the first attempt finds no picture to read.
    fs::remove(capture);

    internal::CaptureStderr();
    internal::CaptureStdout();
    toGallery();
    files().writeData(kCaptureFile, "picture");
    toGallery();
    toGallery();
    fs::remove(pictures);
    toGallery();
    const std::string said = internal::GetCapturedStderr(), printed = internal::GetCapturedStdout();

    // Three attempts fail but only two lines are expected: the third fails just as the second did
    // and adds nothing. The pattern must match the whole output, so a repeated line would break
    // it.
    EXPECT_THAT(said, MatchesRegex(fmt::format("Cannot read the picture {}, so it is not in Pictures\n"
                                               "Cannot save the picture as {}/Larkmeadow [-0-9 .]+\\.png\n",
                                               capture, pictures)));
    // One file only, so the failed attempts left nothing behind, and the last was still made after
    // the failures before it.
    const std::vector<fs::path> kept(fs::directory_iterator(pictures), {});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(printed, kept[0].string() + "\n");
    EXPECT_EQ(readFile(kept[0]), "picture");
}

}  // namespace
}  // namespace test
