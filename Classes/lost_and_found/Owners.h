#pragma once

#include "Classes/toolkit/Customers.h"

namespace game::lost_and_found {

/// The cats who come to ask for what they have lost, and their moods. The same cat may come again.
class Owners final : public Customers {
public:
    explicit Owners(Node& layer);

    void walkToDoor();
    /// The one waiting outside steps in; from now on all are in front of the shelves.
    void comeIn();
    void walkToDesk();
    void thankAndLeave();
    /// Until the chain's next step.
    void lookDisappointed() { cat()->loop("Sad"); }
    void enter(MoodStep step) override;

private:
    void walkNextTo(Vec2 place);
};

}  // namespace game::lost_and_found
