/*
 * Passes each line to one program-wide sink or, with none set, prints all but debug lines to
 * standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

void writeLog(Severity severity, const std::string& line) {
    if (currentSink) {
        currentSink(severity, line);
    } else if (severity != Severity::Debug) {
        // The line is an argument, not the format, so a % in it prints as it stands.
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool check(bool condition, const char* message, const char* function, int line) {
    if (!condition) logError("{} function:{} line:{}", message, function, line);
    return condition;
}

}  // namespace engine
