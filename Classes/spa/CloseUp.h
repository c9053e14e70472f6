#pragma once

#include "Classes/spa/Props.h"
#include "engine/scene/Layer.h"

namespace game::spa {

/// The pop-up that the pimples, the eye mask and the leg wax share.
///
/// Its layer hangs 70 low, and boxes ignore their parents: what is on it answers 70 above where it is drawn.
class CloseUp {
public:
    enum class Face { Worried = 1, Resting, Delighted };

    explicit CloseUp(Node& scene);

    Layer* layer() const { return popup_layer; }
    /// The small tray, which is on the scene's own layer.
    Sprite* tray() const { return popup_tray; }

    void openOnFace(int cat, float seconds);
    void openWithoutPanel(float seconds);
    void close(float seconds, float wait = 0);

    void showFace(int cat, Face face);
    void hideFace(int cat) { popup_face[cat - 1]->setVisible(false); }

    bool closeButtonHolds(Vec2 point) const;
    void pressCloseButton();

private:
    Layer* popup_layer;
    Sprite* popup_panel;
    std::array<Sprite*, 4> popup_face;
    Sprite* popup_close;
    Sprite* popup_tray;
};

}  // namespace game::spa
