#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {

std::optional<std::string> readFile(const std::string& path);
/// Writes under a temporary name and renames, so that the file is always whole: the old one or the new.
bool writeFile(const std::string& path, std::string_view bytes);

/// The read-only asset folder and the writable data folder.
class Files {
public:
    Files(const std::string& assetFolder, const std::string& dataFolder);

    /// Where an asset lies. A full path stands for itself.
    std::string assetPath(const std::string& name) const;
    std::string writablePath(const std::string& name) const { return dataFolder_ + name; }

    /// Hands an asset's bytes to `parse`. If it is missing, or `parse` throws BadFile: one log line, and none.
    template <class Parse>
    auto load(const std::string& name, Parse parse) const -> std::optional<decltype(parse(std::string()))> {
        try {
            auto bytes = readFile(assetPath(name));
            if (!bytes) throw BadFile("no such file");
            return parse(std::move(*bytes));
        } catch (const BadFile& error) {
            logError("Cannot load \"{}\": {}", name, error.what());
            return std::nullopt;
        }
    }

private:
    std::string assetFolder_;
    std::string dataFolder_;
};

}  // namespace engine
