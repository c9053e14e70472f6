/*
 * Holds the steps that treatments share: the tray and a tool slide together in half a second, a
 * complaint is spoken after a wait, and finish() hands control back to the ward.
 */
#include "Classes/hospital/Treatment.h"

#include "Classes/hospital/Doctore_View.h"

namespace game::hospital {

ActionPtr walkIn(Vec2 place) {
    return eased(ease::backOut, moveTo(1.5f, place));
}

ActionPtr walkOut() {
    return eased(ease::backInOut, moveTo(0.5f, Vec2{-1200, 0} + kLowered));
}

Treatment::Treatment(Doctore_View& ward) : ScenePart(ward), ward(ward) {}

void Treatment::rollTrayIn(Sprite* tool, Vec2 toolPlace, Vec2 trayPlace) {
    ward.tray()->run(moveTo(0.5f, trayPlace));
    tool->run(moveTo(0.5f, toolPlace));
    ward.pointAtTray();
}

void Treatment::rollTrayOut(Sprite* tool, Vec2 toolPlace) {
    ward.tray()->run(moveTo(0.5f, kTrayAway));
    tool->run(moveTo(0.5f, toolPlace));
}

void Treatment::complain(const char* line, float seconds, float wait) {
    ward.run(soundAfter(wait, line, seconds));
}

void Treatment::finish(float wait) {
    // Set before the wait, so isDone() is already true while the patient winks; by default the
    // ward is called 0.6 s later.
    markDone();
    ward.patient()->play("Wink");
    audio().play("Character 1_Wink.mp3");
    ward.after(wait, &Doctore_View::Done_Individual_Tool);
}

}  // namespace game::hospital
