/*
 * Checks a development program's arguments against its own usage text, runs the program, and turns
 * what it throws into a message and an exit status. The program reads its values and defaults
 * through the CommandLine that runProgram fills. Numbers are parsed only at that point, so a
 * malformed one ends as BadUsage while the program is already running.
 */
#include "tools/harness/CommandLine.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/files/AssetFolder.h"

namespace harness {

// Without --data the folder is empty, which makes HeadlessGame use a temporary one.
Launch CommandLine::launch() const {
    return {.seed = engine::numberIn<std::uint32_t, BadUsage>(text("--seed", "1")),
            .assetFolder = text("--assets", builtAssetFolder()),
            .dataFolder = text("--data"),
            .printsDebugLog = switches.contains("--verbose")};
}

std::string CommandLine::text(const std::string& option, const std::string& otherwise) const {
    return options.contains(option) ? options.at(option) : otherwise;
}

double CommandLine::number(const std::string& option, double otherwise) const {
    return options.contains(option) ? engine::numberIn<double, BadUsage>(options.at(option)) : otherwise;
}

int runProgram(int argc, char** argv, const std::string& usage, const std::function<int(const CommandLine&)>& program) {
    try {
        CommandLine line;
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            if (word == "--help") {
                fmt::print("usage: {}\n", usage);
                return 0;
            }
            if (!word.starts_with("--")) {
                line.words.push_back(word);
            } else if (usage.find("[" + word + "]") != std::string::npos) {
                line.switches.insert(word);
            } else if (++i < argc && usage.find("[" + word + " ") != std::string::npos) {
                // With "[--seed N]" in the usage, --seed takes the next word whatever it looks
                // like, and a repeat replaces it. As the last word it is BadUsage.
                line.options[word] = argv[i];
            } else {
                throw BadUsage{};
            }
        }
        return program(line);
    } catch (const BadUsage&) {
        fmt::print(stderr, "usage: {}\n", usage);
    } catch (const engine::UnusableAssetFolder& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 2;
}

}  // namespace harness
