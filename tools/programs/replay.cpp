#include "tools/harness/Replay.h"
#include "tools/harness/CommandLine.h"

using namespace harness;

int main(int argc, char** argv) {
    return runProgram(argc, argv, "replay [--seed N] [--assets DIR] [--data DIR] [SCRIPT]",
                      [](const CommandLine& line) { return replayCommandLine(line, line.launch()); });
}
