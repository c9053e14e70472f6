#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

enum class HostClass { MainActivity, Bridge, GlView, EngineActivity, Analytics, VideoAdActivity, MediaManager };

/// One static method of the host, by name and JNI signature.
struct HostCall {
    using Argument = std::variant<std::string, int, float, bool>;

    HostClass owner;
    std::string method;
    std::string signature;
    std::vector<Argument> arguments{};
    /// If not empty, a "()V" method to call on the object that the static one returns.
    std::string thenOnResult{};
};

/// Whatever the game runs inside: a Java activity, a desktop window or a recorder.
class Host {
public:
    virtual ~Host() = default;

    /// False if the host has no such method.
    virtual bool call(const HostCall& call) = 0;
    /// The device's two-letter language code.
    virtual std::string languageCode() { return "en"; }
};

/// The host of the running application.
Host& host();

}  // namespace game
