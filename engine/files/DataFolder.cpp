#include "engine/files/DataFolder.h"

#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Writes over the file where it stands, as a file in memory cannot be renamed.
bool writeInPlace(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    return bool(file);
}

}  // namespace

DataFolder::MemoryFile::MemoryFile(const std::string& name) : descriptor_(memfd_create(name.c_str(), MFD_CLOEXEC)) {
    if (descriptor_ >= 0) path_ = fmt::format("/proc/self/fd/{}", descriptor_);
}

DataFolder::MemoryFile::~MemoryFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

DataFolder::DataFolder(const std::string& path) : path_(fs::absolute(path + "/")) {
    std::error_code ignored;
    fs::create_directories(path_, ignored);
}

std::string DataFolder::pathOf(const std::string& name) const {
    if (name.starts_with('/')) return name;
    if (inSpareFolder_.contains(name)) return spareFolder_->path() + "/" + name;
    const auto inMemory = inMemory_.find(name);
    return inMemory != inMemory_.end() ? inMemory->second.path() : path_ + name;
}

std::string DataFolder::nameForHost(const std::string& name) const {
    return inSpareFolder_.contains(name) || inMemory_.contains(name) ? pathOf(name) : name;
}

bool DataFolder::write(const std::string& name, std::string_view bytes) {
    if (writeFile(path_ + name, bytes)) {
        forgetCopy(name);
        return true;
    }
    const bool kept = writeCopy(name, bytes);
    // A folder that is full or read-only fails every write; once is enough to say so.
    if (!std::exchange(hasRefused_, true)) {
        if (kept) {
            logWarning("Cannot write {}: until the game ends, settings and photographs are kept in {} instead",
                       path_ + name, spareFolder_ ? spareFolder_->path() : "memory");
        } else {
            logWarning(
                "Cannot write {}, nor anything elsewhere: settings last only until the game ends, and no photograph "
                "can be kept",
                path_ + name);
        }
    }
    return kept;
}

bool DataFolder::writeCopy(const std::string& name, std::string_view bytes) {
    const TemporaryFolder* folder = spareFolder();
    // Where no folder can be made, a file in memory: a host runs in this process, and so can still read it.
    const bool written = folder ? writeFile(folder->path() + "/" + name, bytes)
                                : writeInPlace(inMemory_.try_emplace(name, name).first->second.path(), bytes);
    if (written && folder) inSpareFolder_.insert(name);
    // An older copy is no longer the file of that name.
    if (!written) forgetCopy(name);
    return written;
}

void DataFolder::forgetCopy(const std::string& name) {
    std::error_code ignored;
    if (inSpareFolder_.erase(name)) fs::remove(spareFolder_->path() + "/" + name, ignored);
    inMemory_.erase(name);
}

const TemporaryFolder* DataFolder::spareFolder() {
    if (!std::exchange(triedSpareFolder_, true)) {
        try {
            spareFolder_.emplace();
        } catch (const std::runtime_error&) {
            // Then what the data folder refuses is kept in memory.
        }
    }
    return spareFolder_ ? &*spareFolder_ : nullptr;
}

}  // namespace engine
