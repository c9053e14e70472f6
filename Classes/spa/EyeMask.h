#pragma once

#include "Classes/spa/Treatment.h"

namespace game::spa {

/// In the close-up, a slice of cucumber is laid on each eye, left there while a clock runs, and tapped off again.
class EyeMask : public Treatment {
public:
    explicit EyeMask(SpaView& spa);

    void request() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded() override;
    void resetCucumber();

private:
    enum class Step { Closed, Laying, Resting, Clearing, Done };

    /// A slice is one sprite while it lies on the tray, and another once it is taken.
    struct Slice {
        Sprite* onTray;
        Sprite* eye_cucumber;

        bool isTaken() const { return !onTray->isVisible(); }
    };

    struct Eye {
        Sprite* marker;
        Vec2 point;
        Vec2 wayOut;
        Sprite* eye_slice = nullptr;
    };

    void open();
    void takeSlice(Vec2 point);
    void dragSlice(const Slice& slice, Vec2 finger);
    void lay(const Slice& slice, Eye& eye);
    void returnLooseSlice();
    void startClock();
    void playClockSnd();
    void stopClockSnd();
    void CucumberOutTime();
    void clear(Eye& eye);
    void complete();
    void showEyeMarkers(bool visible);
    int coveredEyes() const;

    std::array<Slice, 2> slices_;
    std::array<Eye, 2> eyes_;
    Sprite* popup_clock;
    Sprite* popup_clock_hand;
    Step step_ = Step::Closed;
    bool slice_in_hand = false;
};

}  // namespace game::spa
