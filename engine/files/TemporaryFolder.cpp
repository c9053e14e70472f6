/*
 * Makes a uniquely named folder that lasts as long as its object, and deletes it with its contents
 * in the destructor.
 */
#include "engine/files/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string newFolderPattern() {
    std::error_code error;
    fs::path machines = fs::temp_directory_path(error);
    if (!error) machines = fs::absolute(machines, error);
    return error ? "" : (machines / "larkmeadow-XXXXXX").string();
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(newFolderPattern()) {
    // An empty pattern means that no temporary path was found. Otherwise mkdtemp replaces the X's
    // inside path_ itself, which then names the folder made.
    if (path_.empty() || !mkdtemp(path_.data()))
        throw std::runtime_error("Cannot make a temporary folder: check TMPDIR.");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace engine
