/*
 * Reads whole files, replaces them by way of a rename, and compares an asset's bytes with the
 * CRC-32 that the asset list holds for it. Two records last as long as the object: the verdicts of
 * isIntact, and the names whose fault has been logged. The constructor logs the asset folder's own
 * faults through the same record, so a later failure to load one of those assets adds no second
 * line.
 */
#include "engine/files/Files.h"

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
    // A read that stops short fails the stream, so a file that shrank since it was measured gives
    // none. An empty file gives an empty string, not none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a disk that fills up shows in the stream's state before the
    // rename replaces the old file.
    file.close();
    std::error_code error;
    if (file) fs::rename(temporary, path, error);
    if (file && !error) return true;
    fs::remove(temporary, error);
    return false;
}

Files::Files(AssetFolder assets, const std::string& dataFolder)
    : assets_(std::move(assets)), assetFolder_(fs::absolute(assets_.path() + "/")), data_(dataFolder) {
    for (const AssetFolder::Fault& fault : assets_.faults()) reportFault(fault.name, fault.line);
}

std::string Files::assetPath(const std::string& name) const {
    return name.starts_with('/') ? name : assetFolder_ + name;
}

bool Files::isAsBuilt(const std::string& name, std::string_view bytes) const {
    const ListedAsset* built = listed(name);
    if (!built || !built->checksum) return true;
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return checksum == *built->checksum;
}

bool Files::isIntact(const std::string& name) {
    const auto known = intact_.find(name);
    if (known != intact_.end()) return known->second;
    const ListedAsset* built = listed(name);
    // A file without a checksum counts as intact, and so is not read at all.
    if (!built || !built->checksum) return intact_[name] = true;
    const auto bytes = readFile(assetPath(name));
    // A file that cannot be read counts as not intact, and that verdict is kept too.
    return intact_[name] = bytes && isAsBuilt(name, *bytes);
}

void Files::reportFault(const std::string& name, const std::string& line) {
    if (reported_.insert(name).second) logError("{}", line);
}

}  // namespace engine
