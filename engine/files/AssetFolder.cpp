#include "engine/files/AssetFolder.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A list takes about 50 bytes a file. This is far more than any build writes, and little enough to read whole.
constexpr std::uintmax_t kLargestList = 16 << 20;

/// The seven fields from `first` on, for the bone numbered `number`.
ListedBone listedBone(const std::vector<std::string_view>& fields, std::size_t first, int number) {
    const auto at = [&](std::size_t field) { return numberIn<float>(fields[first + field]); };
    const int parent = numberIn<int>(fields[first + 1]);
    // Bones are placed in order, so a parent must already have its place.
    if (parent < -1 || parent >= number)
        throw BadFile(fmt::format("bone \"{}\" has no parent {}", fields[first], parent));
    return {std::string(fields[first]),
            parent == -1 ? std::nullopt : std::optional(parent),
            {at(2), at(3)},
            at(4),
            {at(5), at(6)}};
}

/// A line's fields: the file's name, its size, perhaps a picture's width and height, and then what is named.
ListedAsset listedAsset(const std::vector<std::string_view>& fields) {
    if (fields.size() < 2) throw BadFile("a line is not a name and a size");
    ListedAsset asset;
    asset.bytes = numberIn<std::uintmax_t>(fields[1]);
    std::size_t next = 2;
    if (fields.size() >= 4 && parseNumber<std::uintmax_t>(fields[2])) {
        asset.pixels = {numberIn<std::uintmax_t>(fields[2]), numberIn<std::uintmax_t>(fields[3])};
        next = 4;
    }
    while (next < fields.size()) {
        const std::string_view word = fields[next];
        if (word == "crc32" && next + 1 < fields.size()) {
            asset.checksum = numberIn<std::uint32_t>(fields[next + 1]);
            next += 2;
        } else if (word == "bounds" && next + 4 < fields.size()) {
            const auto at = [&](std::size_t field) { return numberIn<float>(fields[next + field]); };
            asset.bounds = Rect{{at(1), at(2)}, {at(3), at(4)}};
            next += 5;
        } else if (word == "bone" && next + 7 < fields.size()) {
            asset.bones.push_back(listedBone(fields, next + 1, static_cast<int>(asset.bones.size())));
            next += 8;
        } else {
            throw BadFile(fmt::format("\"{}\" is not \"crc32\", \"bounds\" or \"bone\" with their fields", word));
        }
    }
    return asset;
}

/// Whether the two paths lead to the same place; false where either cannot be worked out.
bool isSameFolder(const std::string& first, const std::string& second) {
    std::error_code error;
    const fs::path one = fs::weakly_canonical(first, error);
    if (error) return false;
    const fs::path other = fs::weakly_canonical(second, error);
    return !error && one == other;
}

/// Why a path that the system would not look into is no folder to play from.
std::string whyUnusable(const std::error_code& error) {
    if (error == std::errc::filename_too_long) return "its name is too long";
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return "there is no such folder";
    }
    if (error == std::errc::permission_denied) return "it cannot be read";
    return fmt::format("it cannot be read: {}", error.message());
}

/// The list's bytes, or why there are none. Everything here reports rather than throws.
std::optional<std::string> readList(const std::string& path, std::string& why) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error == std::errc::no_such_file_or_directory) {
        why = fmt::format("it holds no {}", AssetFolder::kListName);
    } else if (error) {
        why = whyUnusable(error);
    } else if (!fs::is_regular_file(status)) {
        why = fmt::format("its {} is not a file", AssetFolder::kListName);
    } else if (const auto size = fs::file_size(path, error); !error) {
        if (size > kLargestList) {
            why = fmt::format("its {} has {} bytes, far more than a list of assets", AssetFolder::kListName, size);
            return std::nullopt;
        }
        std::string bytes(size, '\0');
        if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
    }
    if (why.empty()) why = fmt::format("its {} cannot be read", AssetFolder::kListName);
    return std::nullopt;
}

}  // namespace

CheckedAssetFolder AssetFolder::examine(std::string path, std::string_view advice) {
    const auto refuse = [&](const std::string& why) {
        return CheckedAssetFolder{std::nullopt,
                                  fmt::format("{} is not a built asset folder ({}): {}.", path, why, advice)};
    };
    if (path.empty()) return {std::nullopt, fmt::format("An empty name is no asset folder: {}.", advice)};
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return refuse(whyUnusable(error));
    if (!fs::is_directory(status)) return refuse("it is a file, not a folder");

    AssetFolder folder(path);
    std::string why;
    const auto list = readList(path + "/" + std::string(kListName), why);
    if (!list) return refuse(why);
    try {
        folder.listed_ = parseList(*list);
    } catch (const BadFile& damage) {
        return refuse(fmt::format("its {} is damaged: {}", kListName, printable(damage.what())));
    }
    if (folder.listed_.empty()) return refuse(fmt::format("its {} lists no files", kListName));
    // A build damaged here and there still plays, with a line for each fault. Without most of its files a folder cannot
    // show even the first screens: it is far more likely the wrong folder, or a copy cut short, than a damaged one.
    const std::size_t absent = folder.compareWithList();
    if (absent * 2 > folder.listed_.size()) {
        return refuse(fmt::format("it lacks {} of the {} files on its {}", absent, folder.listed_.size(), kListName));
    }
    return {std::move(folder), {}};
}

AssetFolder AssetFolder::check(std::string path, std::string_view advice) {
    CheckedAssetFolder checked = examine(std::move(path), advice);
    if (!checked.folder) throw UnusableAssetFolder(checked.refusal);
    return std::move(*checked.folder);
}

std::string AssetFolder::adviceFor(const std::string& path, const std::string& built, std::string_view builder) {
    return isSameFolder(path, built)
               ? fmt::format("run {}, which builds it", builder)
               : fmt::format("give --assets {}, which {} builds, or leave it out", built, builder);
}

AssetFolder::List AssetFolder::parseList(std::string_view text) {
    List list;
    for (const std::string_view line : split(text, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto fields = split(line, '\t');
        if (fields[0].empty()) throw BadFile("a line has no name");
        list.insert_or_assign(std::string(fields[0]), listedAsset(fields));
    }
    return list;
}

const ListedAsset* AssetFolder::listed(std::string_view name) const {
    const auto found = listed_.find(name);
    return found == listed_.end() ? nullptr : &found->second;
}

std::size_t AssetFolder::compareWithList() {
    std::size_t absent = 0;
    for (const auto& [name, asset] : listed_) {
        std::error_code missing;
        const auto bytes = fs::file_size(path_ + "/" + name, missing);
        if (missing) {
            ++absent;
            faults_.push_back({name, fmt::format("\"{}\" is missing from the asset folder", name)});
        } else if (bytes != asset.bytes) {
            faults_.push_back(
                {name, fmt::format("\"{}\" has {} bytes, not the {} that were built", name, bytes, asset.bytes)});
        }
    }
    return absent;
}

}  // namespace engine
