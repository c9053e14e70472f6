/*
 * Passes the parsed command line and the launch settings made from it to replayCommandLine, whose
 * result goes back through runProgram.
 */
#include "tools/harness/Replay.h"
#include "tools/harness/CommandLine.h"

using namespace harness;

int main(int argc, char** argv) {
    return runProgram(argc, argv,
                      "replay [--seed N] [--assets DIR] [--data DIR] [--verbose] [SCRIPT]\n"
                      "  --verbose also prints the debug lines of the log",
                      [](const CommandLine& line) { return replayCommandLine(line, line.launch()); });
}
