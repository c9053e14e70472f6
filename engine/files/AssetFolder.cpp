#include "engine/files/AssetFolder.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A line's fields: the file's name, its size and, for a picture, its width and height.
ListedAsset listedAsset(const std::vector<std::string_view>& fields) {
    const auto number = [&](std::size_t field) {
        const auto value = parseNumber<std::uintmax_t>(fields[field]);
        if (!value) throw BadFile(fmt::format("\"{}\" is not a number", fields[field]));
        return *value;
    };
    if (fields.size() == 2) return {number(1), {}};
    if (fields.size() == 4) return {number(1), {number(2), number(3)}};
    throw BadFile("a line is not a name, a size and perhaps a width and height");
}

}  // namespace

AssetFolder AssetFolder::check(std::string path, std::string_view advice) {
    const auto unusable = [&](const std::string& why) {
        return UnusableAssetFolder(fmt::format("{} is not a built asset folder ({}): {}.", path, why, advice));
    };
    if (!fs::is_directory(path)) throw unusable("there is no such folder");
    AssetFolder folder(path);
    const auto list = readFile(path + "/" + std::string(kListName));
    if (!list) throw unusable(fmt::format("it holds no {}", kListName));
    try {
        folder.listed_ = parseList(*list);
    } catch (const BadFile& error) {
        throw unusable(fmt::format("its {} is damaged: {}", kListName, error.what()));
    }
    // A build damaged here and there still plays, with a line for each fault. Without most of its files a folder cannot
    // show even the first screens: it is far more likely the wrong folder, or a copy cut short, than a damaged one.
    const std::size_t absent = folder.compareWithList();
    if (absent * 2 > folder.listed_.size()) {
        throw unusable(fmt::format("it lacks {} of the {} files on its {}", absent, folder.listed_.size(), kListName));
    }
    return folder;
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
