/*
 * Runs an automated soak of a headless game, then prints the time spent in each scene and any
 * complaints. A single complaint makes the exit code 1.
 */
#include "tools/autoplay/Soak.h"

#include <fmt/core.h>

#include "engine/files/Files.h"
#include "tools/autoplay/Hand.h"
#include "tools/harness/CommandLine.h"

using namespace harness;

namespace {

constexpr const char* kUsage =
    "soak [--seed N] [--minutes GAME_TIME] [--script FILE] [--assets DIR] [--data DIR]\n"
    "  Lets the monkey loose on the whole game. --script keeps what it did, for replay.";

int abuse(const CommandLine& line) {
    HeadlessGame game(line.launch());
    autoplay::SoakReport report;
    try {
        // The option is in minutes and the argument in seconds: the default of 60 becomes 3600.
        report = autoplay::soak(game, line.launch().seed, line.number("--minutes", 60) * 60);
    } catch (const autoplay::Stuck& stuck) {
        // The throw skips the assignment above, so this is the only complaint and no scene times
        // are printed.
        report.complaints.push_back(fmt::format("stuck in {} at {:.1f} s: {}", game.scene(), game.now(), stuck.what()));
    }
    for (const auto& [scene, seconds] : report.secondsByScene) fmt::print("{:8.1f} min  {}\n", seconds / 60, scene);
    for (const std::string& complaint : report.complaints) fmt::print(stderr, "{}\n", complaint);
    // Reached after a Stuck too, so that run can also be replayed.
    if (line.options.contains("--script")) engine::writeFile(line.text("--script"), game.script());
    return report.complaints.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv, kUsage, abuse);
}
