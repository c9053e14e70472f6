#pragma once

#include <string>

namespace engine {

/// A new, empty folder of the run's own in the machine's temporary folder (TMPDIR, else /tmp). It goes, with all that
/// is in it, when this object does.
class TemporaryFolder {
public:
    /// Throws std::runtime_error if the folder cannot be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// A full path, whatever TMPDIR says, so that it still holds once the current folder has changed.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
