#pragma once

#include <string>

namespace game {

/// Analytics, through the host. A method that the host lacks is only logged.
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int seconds);
    static void setCustomDimension(int index, const std::string& value);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
};

}  // namespace game
