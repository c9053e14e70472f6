#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/AssetFolder.h"
#include "engine/files/DataFolder.h"

namespace engine {

std::optional<std::string> readFile(const std::string& path);
/// Writes under a temporary name and renames, so that the file is always whole: the old one or the new.
bool writeFile(const std::string& path, std::string_view bytes);

/// The read-only asset folder and the writable data folder. Each fault is logged once a run, however often the file
/// is asked for: a damaged file, and a data folder that cannot be written, would otherwise fill the log.
class Files {
public:
    /// Logs each of the asset folder's faults.
    Files(AssetFolder assets, const std::string& dataFolder);

    /// Where an asset lies. A full path stands for itself.
    std::string assetPath(const std::string& name) const;
    /// Where a file of the data folder lies (`DataFolder::pathOf`).
    std::string writablePath(const std::string& name) const { return data_.pathOf(name); }
    /// How a host is told of a written file (`DataFolder::nameForHost`).
    std::string nameForHost(const std::string& name) const { return data_.nameForHost(name); }
    /// What the asset build made of an asset; none for a file that it did not make.
    const ListedAsset* listed(const std::string& name) const { return assets_.listed(name); }

    /// Hands an asset's bytes to `parse`. If it is missing, its bytes are not those that were built, or `parse` throws
    /// BadFile: none, and the file's log line.
    template <class Parse>
    auto load(const std::string& name, Parse parse) -> std::optional<decltype(parse(std::string()))> {
        try {
            auto bytes = readFile(assetPath(name));
            if (!bytes) throw BadFile("no such file");
            // A file overwritten where it stood keeps its size, and may even parse: only its bytes tell.
            if (!isAsBuilt(name, *bytes)) throw BadFile("it is not the file that was built");
            return parse(std::move(*bytes));
        } catch (const BadFile& error) {
            reportFault(name, fmt::format("Cannot load \"{}\": {}", name, printable(error.what())));
            return std::nullopt;
        }
    }
    /// For a file that is read by name elsewhere, as sounds are: whether its bytes are those that were built, as far as
    /// the list tells. The file is read once a run.
    bool isIntact(const std::string& name);
    /// Logs `line` unless a line has already been logged about the file `name`.
    void reportFault(const std::string& name, const std::string& line);

    /// Writes a file of the data folder (`DataFolder::write`).
    bool writeData(const std::string& name, std::string_view bytes) { return data_.write(name, bytes); }

private:
    /// Whether the bytes have the checksum that the list gives the file; true where it gives none.
    bool isAsBuilt(const std::string& name, std::string_view bytes) const;

    AssetFolder assets_;
    std::string assetFolder_;
    DataFolder data_;
    std::set<std::string, std::less<>> reported_;
    std::map<std::string, bool, std::less<>> intact_;
};

}  // namespace engine
