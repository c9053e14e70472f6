#pragma once

#include "Classes/spa/Props.h"

namespace game::spa {

/// The tray that brings each tool in from the left, and the hand that points at it.
class ToolTray : public ScenePart {
public:
    explicit ToolTray(Node& layer);

    Sprite* tool(Tool number) const { return tools_[number - 1]; }
    /// Off the canvas.
    static Vec2 tool_home(Tool number);
    static Vec2 tool_slot(Tool number);

    /// For a new cat: the tool of the last one is put away.
    void serve(Tool number);
    /// Both set off after two seconds.
    void bringIn(Tool number, float toolSeconds, float traySeconds);
    void takeAway(Tool number, float seconds);
    void withdraw(float seconds);

    void hintAfter(float wait) { after(wait, &ToolTray::displayHandIndi); }
    void displayHandIndi();
    void stopHint();

private:
    Sprite* hint_hand;
    Sprite* hand_tray;
    std::array<Sprite*, kShower> tools_;
};

}  // namespace game::spa
