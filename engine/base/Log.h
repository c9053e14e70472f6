#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

enum class Severity { Debug, Warning, Error };

using LogSink = std::function<void(Severity, const std::string& line)>;

/// Sends the log to `sink`; an empty one restores the default: warnings and errors on standard error, and no debug
/// lines.
void setLogSink(LogSink sink);
void writeLog(Severity severity, const std::string& line);

/// What only someone looking into the game wants to read: the default sink drops it.
template <class... Args>
void logDebug(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(Severity::Debug, fmt::format(text, std::forward<Args>(args)...));
}

/// For what the machine denies the game, such as a folder that cannot be written or a settings file that is damaged.
/// Always shown, but it is no fault of the game or its assets.
template <class... Args>
void logWarning(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(Severity::Warning, fmt::format(text, std::forward<Args>(args)...));
}

/// For a missing or damaged asset, an unknown name or a failed check. The game always carries on.
template <class... Args>
void logError(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(Severity::Error, fmt::format(text, std::forward<Args>(args)...));
}

/// An assertion that only logs. Returns the condition, so that the caller can step round the trouble.
bool check(bool condition, const char* message, const char* function = __builtin_FUNCTION(),
           int line = __builtin_LINE());

/// What the file readers throw. Whoever asked for the file logs it and does without.
class BadFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
