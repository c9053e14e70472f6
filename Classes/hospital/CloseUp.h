#pragma once

#include "Classes/hospital/Treatment.h"

namespace game::hospital {

/// A treatment given in a pop-up, which opens when its tool is carried from the tray to the patient.
///
/// The close button keeps the pop-up for next time, to be shown again from its start; after the back key it is built
/// anew.
class CloseUp : public Treatment {
public:
    void bringTools() final { rollTrayIn(tool_, setup_.onTray); }
    void removeTools() final { rollTrayOut(tool_, setup_.away); }

    void touchBegan(Vec2 point) final;
    bool isDragging() const final { return held_ != nullptr; }
    void drag(Vec2 point) final;
    void drop() final;
    bool takeBackKey() final;

protected:
    struct Setup {
        const char* toolPicture;
        Vec2 away;
        Vec2 onTray;
        /// Where on the patient the tool is wanted.
        Vec2 target;
        float aboveFinger;
        float secondsBackAfterMiss;
        float secondsBackAfterClosing;
        const char* backKeyLog;
    };

    CloseUp(Doctore_View& ward, const Setup& setup);

    Sprite* tool() const { return tool_; }
    /// What has to meet the target.
    virtual const Node* toolTip() { return tool_; }
    virtual void toolMissed() {}

    virtual void build() = 0;
    virtual void reopen() = 0;
    /// The child leaves before the end.
    virtual void breakOff() = 0;
    /// A touch in the open pop-up. Answers whether it hit something.
    virtual bool press(Vec2 point) = 0;
    virtual void carry(Vec2 point) = 0;
    virtual void letGo(Sprite* thing) = 0;

    /// An empty pop-up, with the ward dimmed behind it, springing open.
    Layer* newPopUp(int z);
    void addCloseButton(Vec2 position, int z = 0);
    void springOpen();
    void shrinkAway();
    void playClosingSound();

    Sprite* held() const { return held_; }
    void hold(Sprite* thing) { held_ = thing; }
    /// Points at something in the pop-up.
    void pointAt(Vec2 point);
    /// Ends whatever the thing was doing, and has it pulse to be picked up.
    static void beckon(Sprite* thing);

private:
    void pickTool();
    void open();
    void close();

    const Setup setup_;
    std::vector<TexturePtr> veil_ = picturesForLater({kDimmerPicture});
    Sprite* tool_;
    Layer* popUp_ = nullptr;
    Sprite* closeButton_ = nullptr;
    Sprite* held_ = nullptr;
    bool isBuilt_ = false;
    bool isOpen_ = false;
};

}  // namespace game::hospital
