#include "tools/harness/Replay.h"

#include <fstream>
#include <iostream>

#include "tools/harness/CommandLine.h"

using namespace harness;

int main(int argc, char** argv) {
    return runProgram(argc, argv, "replay [--seed N] [--assets DIR] [--data DIR] [SCRIPT]",
                      [](const CommandLine& line) {
                          if (line.words.size() > 1) throw BadUsage{};
                          std::ifstream file;
                          if (!line.words.empty()) {
                              file.open(line.words[0]);
                              if (!file) throw std::runtime_error("Cannot read " + line.words[0]);
                          }
                          Launch launch = line.launch();
                          launch.printsLog = true;
                          HeadlessGame game(launch);
                          replay(game, file.is_open() ? file : std::cin, std::cout);
                          return 0;
                      });
}
