/*
 * Builds a dimmer, a banner, a close button and a wrapped label as children of one layer, so that
 * moving the layer takes them all away. Both exits clear `open_` before the slide starts, so the
 * close button stops answering at once.
 */
#include "Classes/toolkit/TextPopup.h"

#include "Classes/app/TextLookup.h"
#include "engine_additions/LabelFitting.h"

namespace game {
namespace {

constexpr Vec2 kOffStage{1220, 0};
constexpr Vec2 kRoomForText{780, 100};

}  // namespace

TextPopup::TextPopup(const std::string& textKey, float fontSize) {
    addDimmer(this);
    addSprite(this, "DressUP_PopUp1.png", kScreenCentre)->setScaleX(1.3f);
    closeButton_ = addSprite(this, "Paint_Close.png", {930, 450});
    label_ = addText(this, QelMultiLanguageString(textKey), fontSize, {520, 391});
    wrapText(label_, kRoomForText);
}

TextPopup* TextPopup::addTo(Node* scene, const std::string& textKey, float fontSize) {
    return scene->add(std::make_shared<TextPopup>(textKey, fontSize), 100);
}

void TextPopup::slideOut() {
    open_ = false;
    run(moveTo(0.5f, kOffStage));
}

void TextPopup::close() {
    open_ = false;
    run(eased(ease::backInOut, moveTo(0.5f, kOffStage)));
    audio().stopAllEffects();
    // Comes after the stop, so that the stop cannot cut it short.
    TapButtonSound();
}

}  // namespace game
