#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/harness/HeadlessGame.h"

namespace harness {

/// A development program's arguments: plain words, options that each take one value, and switches that take none.
struct CommandLine {
    /// From --seed, --assets, --data and --verbose.
    Launch launch() const;
    std::string text(const std::string& option, const std::string& otherwise = "") const;
    double number(const std::string& option, double otherwise) const;

    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::set<std::string> switches;
};

/// Thrown for arguments that make no sense. The usage is all that is said.
struct BadUsage {
    BadUsage() = default;
    /// As engine::numberIn throws it, with a sentence that the usage makes needless.
    explicit BadUsage(const std::string& /*why*/) {}
};

/// Runs `program`, turning what it throws into a message and status 2, or 1 for an asset folder that it cannot use.
/// It takes the options that `usage` names, "[--name VALUE]", and the switches, "[--name]".
int runProgram(int argc, char** argv, const std::string& usage, const std::function<int(const CommandLine&)>& program);

}  // namespace harness
