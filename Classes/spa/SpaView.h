#pragma once

#include <set>

#include "Classes/spa/Blower.h"
#include "Classes/spa/BodyCream.h"
#include "Classes/spa/CloseUp.h"
#include "Classes/spa/EyeMask.h"
#include "Classes/spa/LegWax.h"
#include "Classes/spa/Pedicure.h"
#include "Classes/spa/Pimples.h"
#include "Classes/spa/ThinkingBubble.h"
#include "Classes/spa/ToolTray.h"
#include "Classes/spa/Voice.h"
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/ProgressBadge.h"

namespace game::spa {

/// The close-up that the close button and the back key would undo.
enum class Popup { None, Pimples, EyeMask, Wax };

/// The spa: four cats come in turn, and each asks for a different one of six treatments.
class SpaView final : public Level {
public:
    SpaView();

    static std::shared_ptr<SpaView> create() { return std::make_shared<SpaView>(); }
    static ScenePtr scene();

    void backKey() override;
    void hideUI() override;
    void showUI() override;

    // What the treatments work with.

    ToolTray& tray() { return tray_; }
    ThinkingBubble& bubble() { return bubble_; }
    CloseUp& closeUp() { return closeUp_; }
    Voice& voice() { return voice_; }
    Sprite* dropMarker() const { return drop_marker; }
    int currentCat() const { return current_cat; }
    Skeleton* cat() const { return cats_[current_cat - 1]; }

    void showThinkingPop();
    void hideThinkingPop() { bubble_.close(); }
    /// A sound that leaves the voice alone, and does not make the layer busy.
    void playAside(float wait, const std::string& file, float seconds);
    /// The sound of rubbing, which starts at most twice a second.
    void playToolSound(const std::string& file);

    void setOpenPopup(Popup popup) { open_popup = popup; }
    void enterCloseUp(Popup popup);
    void leaveCloseUp();

    Particles* tool_finish_prtcl() { return burst("SpaToolCompleteParticle.plist", {500, 471}); }
    Particles* popup_prtcl() { return burst("ToolCompleteParticle1.plist", {539, 447}); }
    Particles* LegWaxPrtcl() { return burst("pop.plist", {}); }
    void ClapAnim();
    void clapAfter(float wait) { after(wait, &SpaView::CallClappingMethod); }
    /// The cat leaves after `wait`, unless it is the last: then the level ends.
    void finishTreatment(float wait);
    /// How both close-ups of the face end.
    void finishFacial(Line praise);

private:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void pressCloseButton();
    void undoCloseUp();

    void generateRandmCharacter();
    void generateRandmThinking();
    void CallClappingMethod() { ClapAnim(); }
    void NextToolnChar();
    void checkPhaseComplete();
    void ResetSound() { tool_sound_busy = false; }
    Particles* burst(const std::string& file, Vec2 position);
    Treatment& treatmentFor(Tool tool);

    Sprite* background;
    Sprite* basket;
    ProgressBadge progress_;
    Sprite* drop_marker;
    std::array<Skeleton*, 4> cats_;
    ToolTray tray_{*this};
    CloseUp closeUp_{*this};
    Voice voice_{*this};

    Pimples pimples_{*this};
    EyeMask eyeMask_{*this};
    Pedicure pedicure_{*this};
    LegWax legWax_{*this};
    Blower blower_{*this};
    BodyCream bodyCream_{*this};
    ThinkingBubble bubble_{*this};

    int current_cat = 0;
    /// Empty until the first cat has asked.
    std::optional<Tool> current_treatment;
    std::set<int> cat_served;
    std::set<int> treatment_used;
    int cats_arrived = 0;
    Popup open_popup = Popup::None;
    bool ui_idle = true;
    bool tool_sound_busy = false;
};

}  // namespace game::spa
