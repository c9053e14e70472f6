#pragma once

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the game up and runs its first scene.
    virtual bool launch() = 0;
    virtual void toBackground() = 0;
    virtual void toForeground() = 0;
};

}  // namespace engine
