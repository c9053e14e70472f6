/*
 * Plays one level through without a window and prints the session's replay script. The level is
 * entered, the monkey has its time, and then the level is finished. Errors go to standard error,
 * which keeps them out of a script saved from standard output.
 */
#include <fmt/core.h>

#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Playthrough.h"
#include "tools/harness/CommandLine.h"

using namespace harness;
using namespace autoplay;

namespace {

constexpr const char* kUsage =
    "autoplay LEVEL [--seed N] [--assets DIR] [--data DIR] [--monkey SECONDS] [--shots DIR] [--every SECONDS]\n"
    "         [--listen SECONDS]\n"
    "  LEVEL is trip, hospital, cleaning, repair, lost-and-found, spa, smoothie, lunch, puppy or dress-up.\n"
    "  --monkey lets a toddler loose in the level first; --shots saves a screenshot every 2 seconds, or --every.\n"
    "  --listen lets each sound that ends by itself, a spoken line say, end before a turn, waiting up to SECONDS.";

int play(const CommandLine& line) {
    // No word, several words and an unknown level all end in null, and so in the usage error.
    const LevelEntry* level = line.words.size() == 1 ? findLevel(line.words[0]) : nullptr;
    if (!level) throw BadUsage{};
    HeadlessGame game(line.launch());
    Hand hand(game);
    hand.listen(line.number("--listen", 0));
    if (line.options.contains("--shots")) hand.takeScreenshots(line.text("--shots"), line.number("--every", 2));

    int status = 0;
    try {
        enterLevel(hand, *level);
        Monkey(game, line.launch().seed, Monkey::Exits::LeftAlone).play(line.number("--monkey", 0));
        finishLevel(hand);
    } catch (const Stuck& stuck) {
        fmt::print(stderr, "Stuck in {} at {:.1f} s: {}\n", game.scene(), game.now(), stuck.what());
        // Being stuck does not end the program here: the errors and the script up to that point
        // are still printed. Errors in the journal do not change the status.
        status = 1;
    }
    for (const std::string& error : game.errors()) fmt::print(stderr, "error: {}\n", error);
    fmt::print("{}", game.script());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv, kUsage, play);
}
