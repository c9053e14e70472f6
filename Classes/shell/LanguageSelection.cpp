/*
 * Shows a pop-up of flags over the screen whose button opened it, and turns a tapped flag into the
 * game's language. It can end in three ways: the close button and the back key remove it and leave
 * the screen as it was, while a flag stores the language and goes to the title. All three clear
 * the global flag that marks the pop-up as open.
 */
#include "Classes/shell/LanguageSelection.h"

#include "Classes/app/TextLookup.h"
#include "engine/base/Log.h"
#include "engine/files/Settings.h"

namespace game {
namespace {

// Flags use their index, 0 to 10, as tag, so these two must stay outside that range.
constexpr int kBackgroundTag = 1000;
constexpr int kCloseTag = 1001;
/// Where a pop-up that has done its work waits for its scene to go.
constexpr Vec2 kOutOfTheWay{564654592, 56456456};

struct Flag {
    const char* languageCode;
    Vec2 position;
};

/// A flag's place here is its tag and its picture's number.
constexpr Flag kFlags[] = {
    {"zh", {269, 594}}, {"fr", {440, 594}}, {"de", {605, 594}}, {"es", {765, 594}},
    {"ru", {269, 393}}, {"ko", {440, 393}}, {"ja", {605, 393}}, {"nl", {765, 393}},
    {"ar", {269, 201}}, {"hi", {440, 201}}, {"en", {605, 201}},
};

}  // namespace

LanguageSelection::LanguageSelection() {
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    globals.isMultiLanguagePopupOpen = true;
    demoClass::QELPromotion_HideMoreButton();
    setTouchEnabled(true);

    // A menu item, so that it swallows the taps that miss the buttons.
    MenuItem* background = addItem("Complete_PopupBg.png", kScreenCentre, kBackgroundTag);
    background->setScaleX(1.2f * scaleX);
    addSprite(background, "PopUp_Box.png", background->size() / 2)->setRotation(90);

    addItem("PopUp_Close.png", {880, 691}, kCloseTag, 10);
    for (int tag = 0; tag < std::ssize(kFlags); ++tag) {
        addItem(numbered("Language_%d.png", tag), kFlags[tag].position, tag)->setScale(0.6f);
    }
}

MenuItem* LanguageSelection::addItem(const std::string& file, Vec2 position, int tag, int z) {
    // Each item gets a menu of its own, so `z` orders it against the pop-up's other children.
    return add(Menu::create(), z)
        ->addItem(file, position, std::bind_front(&LanguageSelection::Button_TouchMethod, this), tag);
}

LanguageSelection* LanguageSelection::openFrom(Node* button) {
    EntryEffects::EntryAction(button, 0.2f, PressScale);
    TapSound();
    demoClass::QELPromotion_HideMoreButton();
    // The pop-up becomes a sibling of the button, which must therefore have a parent.
    return button->parent()->add(create(), 10000);
}

void LanguageSelection::dismiss(const std::weak_ptr<LanguageSelection>& popup) {
    globals.isMultiLanguagePopupOpen = false;
    // The pop-up may be gone already; the lock then yields null and the rest is still done.
    if (const auto open = popup.lock()) open->removeFromParent();
    demoClass::QELPromotion_ShowMoreButton();
}

void LanguageSelection::onTouches(TouchPhase phase, Touches touches) {
    if (phase == TouchPhase::Ended) logDebug("X=={:f} ,{:f}", touches.front().point.x, touches.front().point.y);
}

void LanguageSelection::Button_TouchMethod(MenuItem* item) {
    // Read before close(), which may destroy the pop-up. The background's tag, 1000, fits neither
    // test, so a tap there does nothing.
    const int tag = item->tag();
    if (tag == kCloseTag) close();
    if (tag >= 0 && tag < std::ssize(kFlags)) choose(languageIdOf(kFlags[tag].languageCode));
}

void LanguageSelection::close() {
    demoClass::QELPromotion_ShowMoreButton();
    globals.isMultiLanguagePopupOpen = false;
    TapSound();
    if (globals.isMainScreen) demoClass::QELPromotion_ShowHomeScreenPopup(true);
    // Comes last, since the parent may hold the last reference to this object.
    removeFromParent();
}

void LanguageSelection::choose(int languageId) {
    globals.isMultiLanguagePopupOpen = false;
    TapSound();
    globals.LanguageID = languageId;
    settings().setBool(kLanguageChosenKey, true);
    settings().setInt(kChosenLanguageKey, languageId);

    // Moved away rather than removed, because the lines below still need the pop-up and its
    // parent.
    setPosition(kOutOfTheWay);
    demoClass::QELPromotion_HideMoreButton();
    parent()->stopActions();
    demoClass::My_LanguageCodeIs(languageId);
    navigate();
    setTouchEnabled(false);
}

}  // namespace game
