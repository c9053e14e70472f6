#pragma once

#include <cstdint>
#include <map>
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
};

/// Thrown for a folder that is no built asset folder at all, with one sentence for whoever gave it.
class UnusableAssetFolder : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    /// Reads the folder's list and compares the folder with it. Throws UnusableAssetFolder if there is no such folder,
    /// or it has no list that can be read, or it lacks most of the files on its list. The message says what is wrong,
    /// and then gives the `advice`: which folder to give instead.
    static AssetFolder check(std::string path, std::string_view advice);
    /// One line a file: its name, its size in bytes and, for a picture, its width and height, separated by tabs.
    /// Blank lines and lines starting with `#` are skipped. Throws BadFile.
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

}  // namespace engine
