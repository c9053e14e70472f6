#pragma once

#include <algorithm>
#include <filesystem>

#include "engine/files/Files.h"
#include "engine/files/TemporaryFolder.h"
#include "tools/harness/HeadlessGame.h"

namespace test {

/// The built asset folder, its list included, as links in a folder of its own, where files can be damaged.
class AssetCopy {
public:
    AssetCopy() {
        for (const auto& file : std::filesystem::directory_iterator(harness::builtAssetFolder())) {
            std::filesystem::create_symlink(file, pathOf(file.path().filename()));
        }
    }

    const std::string& path() const { return folder_.path(); }

    /// As an interrupted copy would leave it: shorter than the list says.
    void cutShort(const std::string& name) { cutTo(name, 40); }
    void cutTo(const std::string& name, std::size_t length) {
        damage(name, [length](std::string& bytes) { bytes.resize(length); });
    }
    /// Nonsense of the same size, which only reading it shows.
    void overwrite(const std::string& name) {
        damage(name, [](std::string& bytes) { std::fill(bytes.begin(), bytes.end(), 'x'); });
    }
    /// The same size, and whole but for a stretch in its middle.
    void overwriteMiddle(const std::string& name) {
        damage(name,
               [](std::string& bytes) { std::fill_n(bytes.begin() + bytes.size() / 2, bytes.size() / 100, 'x'); });
    }
    void remove(const std::string& name) { std::filesystem::remove(pathOf(name)); }
    void restore(const std::string& name) {
        remove(name);
        std::filesystem::create_symlink(harness::builtAssetFolder() + "/" + name, pathOf(name));
    }

private:
    std::string pathOf(const std::string& name) const { return folder_.path() + "/" + name; }

    template <class Change>
    void damage(const std::string& name, Change change) {
        std::string bytes = engine::readFile(harness::builtAssetFolder() + "/" + name).value();
        change(bytes);
        remove(name);
        engine::writeFile(pathOf(name), bytes);
    }

    engine::TemporaryFolder folder_;
};

}  // namespace test
