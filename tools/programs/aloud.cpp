#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/mixer/MixerOutput.h"
#include "tools/harness/CommandLine.h"
#include "tools/harness/Replay.h"

using namespace harness;

namespace {

using Clock = std::chrono::steady_clock;

/// Holds each frame back until its time has come, and after a slow one lets the next ones run until the game has
/// caught up, so that the sound device hears each sound start and stop at its time in the game.
HeadlessGame::FrameWrapper atThePaceOfLife() {
    return [due = Clock::now()](const std::function<void()>& update) mutable {
        std::this_thread::sleep_until(due);
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
        update();
    };
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv,
                      "aloud [--seed N] [--assets DIR] [--data DIR] [--verbose] [SCRIPT]\n"
                      "  --verbose also prints the debug lines of the log",
                      [](const CommandLine& line) {
                          Launch launch = line.launch();
                          launch.speakers = engine::openMixerOutput;
                          return replayCommandLine(line, std::move(launch), atThePaceOfLife());
                      });
}
