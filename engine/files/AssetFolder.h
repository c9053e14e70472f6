#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// What the asset build made of one file.
struct ListedAsset {
    std::uintmax_t bytes = 0;
    /// A picture's size; none for any other file.
    Vec2 pixels;
    /// The CRC-32 of the file's bytes, where the list gives one.
    std::optional<std::uint32_t> checksum;
    /// A rig's box in its setup pose, at scale 1; none for any other file.
    std::optional<Rect> bounds;
};

/// Thrown for a folder that is no built asset folder at all, with one sentence for whoever gave it.
class UnusableAssetFolder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CheckedAssetFolder;

/// The asset folder, with the list of its files that the asset build writes into it.
class AssetFolder {
public:
    using List = std::map<std::string, ListedAsset, std::less<>>;
    /// A listed file that is absent or has another size, and the line that says so.
    struct Fault {
        std::string name;
        std::string line;
    };

    static constexpr std::string_view kListName = "asset-list.txt";

    /// A folder taken as it is, with nothing listed: for whatever needs only the data folder.
    explicit AssetFolder(std::string path) : path_(std::move(path)) {}
    /// Reads the folder's list and compares the folder with it, and never throws for what it finds. It refuses a
    /// folder that cannot be read, that is not a folder, that has no list that can be read or one that lists nothing,
    /// or that lacks most of the files on its list. The refusal names the folder, says what is wrong, and then gives
    /// the `advice`: which folder to give instead.
    static CheckedAssetFolder examine(std::string path, std::string_view advice);
    /// The same, for whoever would rather catch: throws UnusableAssetFolder with the refusal.
    static AssetFolder check(std::string path, std::string_view advice);
    /// Whether the two paths lead to the same place; false where either cannot be worked out.
    static bool isSameFolder(const std::string& first, const std::string& second);
    /// One line a file, its fields separated by tabs: its name, its size in bytes and, for a picture, its width and
    /// height; then "crc32" and the CRC-32 of its bytes; then for a rig, "bounds" and its setup pose's left, bottom,
    /// right and top. Either of the last two may be missing. Blank lines and lines starting with `#` are skipped.
    /// Throws BadFile.
    static List parseList(std::string_view text);

    const std::string& path() const { return path_; }
    /// None for a file that is not on the list.
    const ListedAsset* listed(std::string_view name) const;
    const std::vector<Fault>& faults() const { return faults_; }

private:
    /// Notes each listed file that is absent or has another size, and returns how many are absent.
    std::size_t compareWithList();

    std::string path_;
    List listed_;
    std::vector<Fault> faults_;
};

/// A folder that passed the check, or the one sentence that turned it away.
struct CheckedAssetFolder {
    std::optional<AssetFolder> folder;
    std::string refusal;
};

}  // namespace engine
