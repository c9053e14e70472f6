#pragma once

#include "Classes/pool_cleaning/Tool.h"

namespace game::pool_cleaning {

/// Carries its items one by one to a container, which is on stage only while it is needed.
class Picker : public Tool {
public:
    void drag(Vec2 finger) override;

protected:
    struct Errand {
        const char* prompt;
        const char* holdingPictures;
        /// Where the picker is from the finger until that first moves.
        Vec2 firstOffset;
        Vec2 opening;
        float openingScale;
    };

    Picker(const Workplace& workplace, const Design& design, const Errand& errand, Items items);

    /// Drops the item's copy in, and sees to it that `containerBusy_` is cleared.
    virtual void dropIn(Sprite* copy) = 0;
    void addContainer(const char* back, const char* front, Vec2 position, const char* itemPictures);
    void onReleased() override;

    std::vector<Sprite*> copies_;
    bool containerBusy_ = false;

private:
    void onTaken(Vec2 finger) override;
    void pickUp(int item);
    void deliver(int item);

    Errand errand_;
    Layer* container_;
    Sprite* opening_;
    std::optional<int> held_;
};

class LaundryPicker final : public Picker {
public:
    LaundryPicker(const Workplace& workplace, Items towels);

private:
    void dropIn(Sprite* copy) override;
    void onReleased() override;
    void DustBeenCom() { containerBusy_ = false; }
};

class GarbagePicker final : public Picker {
public:
    GarbagePicker(const Workplace& workplace, Items trash);

private:
    void dropIn(Sprite* copy) override;
    void GarDuatCom() { containerBusy_ = false; }
};

}  // namespace game::pool_cleaning
