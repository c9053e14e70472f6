/*
 * Ties each garment to its request and its spoken lines, and leaves the rest of the tool's
 * behaviour to the base class; only offer() differs in substance.
 */
#pragma once

#include "Classes/lunch/Tool.h"

// The two things that a cat wears for a few seconds.
namespace game::lunch {

class Towel final : public Tool {
public:
    Towel(Terrace& terrace, Party& party) : Tool(terrace, party, Request::Towel) {}

    void Sound_Towel();
    // Needs the number because the towel serves several cats.
    void takeOff(int catNumber);

private:
    void remark() override { sayByChance("AHA NEED A TOWEL.mp3", 2, 5); }
    void offer(const Rect& box) override;
};

class Cap final : public Tool {
public:
    Cap(Terrace& terrace, Party& party) : Tool(terrace, party, Request::Cap) {}

    void Cap_Sound();

private:
    void remark() override { sayByChance("AW IT'S SO HOT NEED A CAP.mp3", 3, 5); }
    void offer(const Rect& box) override;
};

}  // namespace game::lunch
