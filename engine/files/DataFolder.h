#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/files/TemporaryFolder.h"

namespace engine {

/// The writable folder, where settings and captures are kept. What it refuses goes to a temporary folder of the run's
/// own, or to a file in memory where no such folder can be made, so that a photograph still reaches the host when the
/// data folder is read-only or is not a folder at all. Those copies go when this object does.
class DataFolder {
public:
    /// Makes the folder if it can. Without it the game still plays: it just keeps nothing from one run to the next.
    explicit DataFolder(const std::string& path);

    /// Where a file lies: elsewhere if that is where it was last written. A full path stands for itself.
    std::string pathOf(const std::string& name) const;
    /// How a host is told of a written file: by its name while it lies in the data folder, else by its full path.
    std::string nameForHost(const std::string& name) const;

    /// Writes a file of the folder, or failing that a copy elsewhere, and says whether either worked. The first write
    /// of the run that the folder refuses is logged, with what became of it.
    bool write(const std::string& name, std::string_view bytes);

private:
    /// A file that lives in memory, and that this process can open by a path of its own until it is closed.
    class MemoryFile {
    public:
        explicit MemoryFile(const std::string& name);
        ~MemoryFile();
        MemoryFile(const MemoryFile&) = delete;
        MemoryFile& operator=(const MemoryFile&) = delete;

        /// Empty if the file could not be made.
        const std::string& path() const { return path_; }

    private:
        int descriptor_;
        std::string path_;
    };

    bool writeCopy(const std::string& name, std::string_view bytes);
    void forgetCopy(const std::string& name);
    /// Made at the first write that the folder refuses; null if it cannot be made, and then copies are kept in memory.
    const TemporaryFolder* spareFolder();

    std::string path_;
    bool hasRefused_ = false;
    bool triedSpareFolder_ = false;
    std::optional<TemporaryFolder> spareFolder_;
    /// The files whose last copy lies in the spare folder, and those whose last copy lies in memory.
    std::set<std::string, std::less<>> inSpareFolder_;
    std::map<std::string, MemoryFile, std::less<>> inMemory_;
};

}  // namespace engine
