/*
 * Turns each analytics request into a call of a static host method through send(), which adds the
 * owning class. Callers get no result, so a call that the host refuses shows only in the debug
 * log.
 */
#include "Classes/app/GoogleAnalytics.h"

#include "Classes/app/Host.h"
#include "engine/base/Log.h"

namespace game {
namespace {

// The signature must list the arguments' types in their order. setCustomDimension() passes an int
// and a string, so its signature has I, then String, and V for no result.
void send(const char* method, const char* signature, std::vector<HostCall::Argument> arguments) {
    if (!host().call({HostClass::Analytics, method, signature, std::move(arguments)})) {
        engine::logDebug("GoogleAnalyticsJni: Failed to find static method of {}", method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    send("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    send("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
    send("setTrackUncaughtExceptions", "(Z)V", {track});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    send("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    send("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    send("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {category, action, label, value});
}

}  // namespace game
