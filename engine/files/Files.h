#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/AssetFolder.h"

namespace engine {

std::optional<std::string> readFile(const std::string& path);
/// Writes under a temporary name and renames, so that the file is always whole: the old one or the new.
bool writeFile(const std::string& path, std::string_view bytes);

/// The read-only asset folder and the writable data folder. Each fault is logged once a run, however often the file
/// is asked for: a damaged file, and a data folder that cannot be written, would otherwise fill the log.
///
/// What the data folder refuses goes to a temporary folder of the run's own, so that a photograph still reaches the
/// host when the data folder is read-only or is not a folder at all. That folder goes when the game ends.
class Files {
public:
    /// Logs each of the asset folder's faults.
    Files(AssetFolder assets, const std::string& dataFolder);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Where an asset lies. A full path stands for itself.
    std::string assetPath(const std::string& name) const;
    /// Where a file of the data folder lies: in the temporary folder if that is where it was last written. A full
    /// path stands for itself.
    std::string writablePath(const std::string& name) const;
    /// How a host is told of a written file: by its name while it lies in the data folder, else by its full path.
    std::string nameForHost(const std::string& name) const;
    /// What the asset build made of an asset; none for a file that it did not make.
    const ListedAsset* listed(const std::string& name) const { return assets_.listed(name); }

    /// Hands an asset's bytes to `parse`. If it is missing, its bytes are not those that were built, or `parse` throws
    /// BadFile: none, and the file's log line.
    template <class Parse>
    auto load(const std::string& name, Parse parse) const -> std::optional<decltype(parse(std::string()))> {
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
    bool isIntact(const std::string& name) const;
    /// Logs `line` unless a line has already been logged about the file `name`.
    void reportFault(const std::string& name, const std::string& line) const;

    /// Writes a file of the data folder, or failing that of the temporary folder, and says whether either worked.
    /// The first write of the run that the data folder refuses is logged, with what became of it.
    bool writeData(const std::string& name, std::string_view bytes) const;

private:
    bool writeElsewhere(const std::string& name, std::string_view bytes) const;
    void forgetSpareCopy(const std::string& name) const;
    const std::string& spareFolder() const;
    /// Whether the bytes have the checksum that the list gives the file; true where it gives none.
    bool isAsBuilt(const std::string& name, std::string_view bytes) const;

    AssetFolder assets_;
    std::string assetFolder_;
    std::string dataFolder_;
    mutable std::set<std::string, std::less<>> reported_;
    mutable std::map<std::string, bool, std::less<>> intact_;
    mutable bool writeHasFailed_ = false;
    /// Made at the first write that the data folder refuses; empty if it cannot be made.
    mutable std::optional<std::string> spareFolder_;
    /// The files whose last copy lies in the spare folder.
    mutable std::set<std::string, std::less<>> elsewhere_;
};

}  // namespace engine
