#include "engine/files/Files.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include <zlib.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    std::error_code error;
    if (file) fs::rename(temporary, path, error);
    if (file && !error) return true;
    fs::remove(temporary, error);
    return false;
}

Files::Files(AssetFolder assets, const std::string& dataFolder)
    : assets_(std::move(assets)),
      assetFolder_(fs::absolute(assets_.path() + "/")),
      dataFolder_(fs::absolute(dataFolder + "/")) {
    for (const AssetFolder::Fault& fault : assets_.faults()) reportFault(fault.name, fault.line);
    // Without a data folder the game still plays: it just keeps nothing.
    std::error_code ignored;
    fs::create_directories(dataFolder_, ignored);
}

Files::~Files() {
    std::error_code ignored;
    if (spareFolder_ && !spareFolder_->empty()) fs::remove_all(*spareFolder_, ignored);
}

std::string Files::assetPath(const std::string& name) const {
    return name.starts_with('/') ? name : assetFolder_ + name;
}

std::string Files::writablePath(const std::string& name) const {
    if (name.starts_with('/')) return name;
    return (elsewhere_.contains(name) ? *spareFolder_ : dataFolder_) + name;
}

std::string Files::nameForHost(const std::string& name) const {
    return elsewhere_.contains(name) ? writablePath(name) : name;
}

bool Files::isAsBuilt(const std::string& name, std::string_view bytes) const {
    const ListedAsset* built = listed(name);
    if (!built || !built->checksum) return true;
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return checksum == *built->checksum;
}

bool Files::isIntact(const std::string& name) const {
    const auto known = intact_.find(name);
    if (known != intact_.end()) return known->second;
    const ListedAsset* built = listed(name);
    if (!built || !built->checksum) return intact_[name] = true;
    const auto bytes = readFile(assetPath(name));
    return intact_[name] = bytes && isAsBuilt(name, *bytes);
}

void Files::reportFault(const std::string& name, const std::string& line) const {
    if (reported_.insert(name).second) logError("{}", line);
}

bool Files::writeData(const std::string& name, std::string_view bytes) const {
    if (writeFile(dataFolder_ + name, bytes)) {
        forgetSpareCopy(name);
        return true;
    }
    const bool kept = writeElsewhere(name, bytes);
    // A folder that is full or read-only fails every write; once is enough to say so.
    if (!std::exchange(writeHasFailed_, true)) {
        if (kept) {
            logWarning("Cannot write {}: until the game ends, settings and photographs are kept in {} instead",
                       dataFolder_ + name, fs::path(*spareFolder_).parent_path().string());
        } else {
            logWarning(
                "Cannot write {}, nor anything in a temporary folder: settings last only until the game ends, "
                "and no photograph can be kept",
                dataFolder_ + name);
        }
    }
    return kept;
}

bool Files::writeElsewhere(const std::string& name, std::string_view bytes) const {
    const std::string& folder = spareFolder();
    if (!folder.empty() && writeFile(folder + name, bytes)) {
        elsewhere_.insert(name);
        return true;
    }
    // An older copy is no longer the file of that name.
    forgetSpareCopy(name);
    return false;
}

void Files::forgetSpareCopy(const std::string& name) const {
    std::error_code ignored;
    if (elsewhere_.erase(name)) fs::remove(*spareFolder_ + name, ignored);
}

const std::string& Files::spareFolder() const {
    if (spareFolder_) return *spareFolder_;
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "larkmeadow-XXXXXX").string();
    spareFolder_.emplace();
    if (!error && mkdtemp(pattern.data())) spareFolder_ = pattern + "/";
    return *spareFolder_;
}

}  // namespace engine
