#pragma once

#include <set>
#include <string>

#include "engine/base/Log.h"

namespace jni {

/// A fault in a call that the host makes sixty times a second would fill the log: each is logged the first time that
/// a method meets it.
inline void logFault(const char* method, const std::string& fault) {
    static std::set<std::string> logged;
    std::string line = fmt::format("{}: {}", method, fault);
    if (logged.insert(line).second) engine::logError("{}", line);
}

/// An exception that reached the JVM would end the whole process: whatever goes wrong in a call is one line instead.
template <class Body>
void guarded(const char* method, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        logFault(method, error.what());
    } catch (...) {
        logFault(method, "an unknown fault");
    }
}

}  // namespace jni
