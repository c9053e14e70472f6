#pragma once

#include <iosfwd>
#include <stdexcept>

#include "tools/harness/HeadlessGame.h"

namespace harness {

/// Its text names the line.
class MalformedScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a script, one command a line, and reports what the game did. docs/replay.md has both formats.
void replay(HeadlessGame& game, std::istream& script, std::ostream& report);

struct CommandLine;

/// What a replaying program does: runs the script that its command line names, or standard input, in a game launched
/// so, with its log printed, and reports on standard output.
int replayCommandLine(const CommandLine& line, Launch launch, const HeadlessGame::FrameWrapper& pace = {});

}  // namespace harness
