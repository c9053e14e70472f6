#pragma once

namespace game {

/// A scene whose buttons can be kept out of a screen capture.
class Navigation {
public:
    virtual void hideNextPrev() = 0;
    virtual void showNextPrev() = 0;

protected:
    ~Navigation() = default;
};

/// Sends the screen view, and tells the host that a play screen is up.
void announceScreen(const char* screenName);

}  // namespace game
