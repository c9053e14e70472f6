#pragma once

#include "Classes/lunch/Lunch_Back_View.h"
#include "support/GameTest.h"

namespace test {

using lunch::Guest;
using lunch::Posture;
using lunch::Request;

inline constexpr Vec2 kLunchHomeButton{980, 725};
inline constexpr std::array<Vec2, 4> kSeatedChests{{{263, 480}, {412, 505}, {687, 510}, {830, 490}}};
inline constexpr std::array<float, 4> kPoolPlaces{310, 500, 680, 850};
/// Fingers that bring a tool to cat 4 on its chair, and to the two umbrella spots.
inline constexpr Vec2 kAtCat4{805, 480};
inline constexpr Vec2 kLeftSpot{315, 530};
inline constexpr Vec2 kRightSpot{795, 530};

/// The lunch break with its tools on the panel. Tests choose the cats' wishes, and meet them by touch.
struct Lunch : GameIn {
    explicit Lunch(int firstCatPresent = 4, std::uint32_t seed = 1)
        : GameIn(SceneId::Lunch, seed), view(dynamic_cast<lunch::Lunch_Back_View&>(*sceneLayer())) {
        for (int number = firstCatPresent; number < 4; ++number) cat(number).walkIn();
        wait(4);
    }

    Guest& cat(int number) { return view.cat(number); }

    void wish(int number, Request request) {
        cat(number).hideBubbles();
        cat(number).cat_request = request;
        if (cat(number).posture() != Posture::Away) cat(number).showRequest();
    }

    static Vec2 onPanel(Request tool) {
        return {100, std::array{640, 524, 427, 340, 230, 140}[static_cast<int>(tool) - 1]};
    }

    /// In one move, so that it passes no other cat.
    void flick(Vec2 from, Vec2 to) {
        hand.press(from);
        hand.slideTo(to, 0);
        hand.lift();
    }
    void bring(Request tool, Vec2 finger) { flick(onPanel(tool), finger); }
    void sendSwimming(int number) { flick(kSeatedChests[number - 1], {kPoolPlaces[number - 1], 180}); }
    void carryToChair(int number) { flick({kPoolPlaces[number - 1], 150}, {kSeatedChests[number - 1].x, 350}); }

    void tapSunCreamTwice() {
        for (int taps = 0; taps < 2; ++taps) {
            wait(0.6);
            tap(see("lunchback_panel_item_4.png")->centre());
        }
    }

    int newRequests() const { return timesHeard("POP UP.mp3"); }
    bool seesHomeButton() const { return see("Setting_menu.png").has_value(); }

    float progress() const {
        for (const auto& child : view.children()) {
            if (const auto* bar = dynamic_cast<ProgressTimer*>(child.get())) return bar->percentage();
        }
        return -1;
    }

    lunch::Lunch_Back_View& view;
};

}  // namespace test
