#include "Classes/spa/CloseUp.h"

namespace game::spa {
namespace {

/// Times the veil's blue, it gives an even grey.
constexpr Colour kNeutralShade{255, 70, 43};
constexpr Vec2 kFacePlaces[] = {{560, 462}, {542, 461}, {556, 463}, {543, 462}};

std::string faceFile(int cat, CloseUp::Face face) {
    return numbered(numbered("Spaview_char%d_%d.png", cat), static_cast<int>(face));
}

}  // namespace

CloseUp::CloseUp(Node& scene) : popup_layer(scene.add(Layer::create(), kCloseUpZ)) {
    popup_layer->setPosition({0, -70});
    popup_layer->setScale(0);
    // The shared veil is a blue wash, and a white or brown cat seen through it would pass for the blue one. Tinted to
    // a grey shade, it leaves the cat in the chair its own coat.
    addDimmer(popup_layer, {1, 2.7f}, kCloseUpZ)->setColour(kNeutralShade);
    popup_panel = addSprite(popup_layer, "SpaView_Popup_panel.png", {515, 488}, kCloseUpZ);
    for (int i = 0; i < 4; ++i) {
        popup_face[i] = addHiddenSprite(popup_layer, faceFile(i + 1, Face::Worried), kFacePlaces[i], kCloseUpZ);
    }
    addShrunkSprite(popup_layer, "SpaView_panelBorder.png", {516, 464}, kCloseUpZ);
    popup_close = addSprite(popup_layer, "SpaView_Close.png", {857, 690}, 20);
    popup_tray = addSprite(&scene, "SpaView_PannelTray.png", {-219, 254}, kCloseUpZ);
}

void CloseUp::openOnFace(int cat, float seconds) {
    popup_panel->setVisible(true);
    popup_face[cat - 1]->setVisible(true);
    popup_layer->run(scaleTo(seconds, 1));
}

void CloseUp::openWithoutPanel(float seconds) {
    popup_panel->setVisible(false);
    popup_layer->run(scaleTo(seconds, 1));
}

void CloseUp::close(float seconds, float wait) {
    popup_layer->run(sequence(delay(wait), scaleTo(seconds, 0)));
}

void CloseUp::showFace(int cat, Face face) {
    popup_face[cat - 1]->setPicture(faceFile(cat, face));
}

bool CloseUp::closeButtonHolds(Vec2 point) const {
    return popup_layer->scale().x > 0 && popup_close->holds(point + Vec2{0, 50});
}

void CloseUp::pressCloseButton() {
    TapButtonSound();
    popup_close->run(throb(0.2f, 1.1f, 1));
}

}  // namespace game::spa
