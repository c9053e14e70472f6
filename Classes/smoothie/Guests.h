#pragma once

#include "Classes/smoothie/Voice.h"
#include "Classes/toolkit/Customers.h"

namespace game::smoothie {

/// The cats who come up to the bar, and their moods.
class Guests final : public Customers {
public:
    Guests(Node& layer, Voice& voice);

    void walkIn();
    void walkOff();
    /// The next cat to speak says what it has come for.
    void expectOrder() { order_line_pending = true; }
    bool areAllServed() const { return customers_served >= kCount; }
    void enter(MoodStep step) override;

private:
    void sayOrder();
    void takeLeave();

    Voice& voice_;
    bool order_line_pending = true;
    int customers_served = 0;
};

}  // namespace game::smoothie
