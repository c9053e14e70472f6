#include "engine/files/Files.h"

#include <filesystem>
#include <fstream>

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

Files::Files(const std::string& assetFolder, const std::string& dataFolder)
    : assetFolder_(fs::absolute(assetFolder + "/")), dataFolder_(fs::absolute(dataFolder + "/")) {
    // Without a data folder the game still plays: it just keeps nothing.
    std::error_code ignored;
    fs::create_directories(dataFolder_, ignored);
}

std::string Files::assetPath(const std::string& name) const {
    return name.starts_with('/') ? name : assetFolder_ + name;
}

}  // namespace engine
