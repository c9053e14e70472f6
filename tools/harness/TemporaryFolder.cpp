/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#include "tools/harness/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace harness {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "larkmeadow-XXXXXX") {
    // mkdtemp writes the final name over the X's in path_.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make a temporary folder: check TMPDIR.");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace harness
