/*
 * Runs the settings column: every menu item reports to ActionOnSettingPanel, which picks the
 * action by tag. The four column items rest on the gear's place and slide out below it. isOpen_
 * changes at the tap, while the items become usable only when a timer ends the slide. The sound
 * flags and isShare live in globals; while isShare is set, both this panel and the title ignore
 * taps.
 */
#include "Classes/shell/SettingPanel.h"

#include "Classes/app/GameApplication.h"
#include "Classes/toolkit/Level.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/RenderTexture.h"

namespace game {
namespace {

enum Tag { kGearTag = 1000, kMenuTag, kMusicTag, kEffectsTag, kShareTag };

constexpr Vec2 kGearPlace{199, 711};
constexpr float kSlideSeconds = 1.0f;

const char* musicPicture() {
    return globals.isBackground_SoundOn ? "Setting_sound-on.png" : "Setting_sound-off.png";
}

const char* effectsPicture() {
    return globals.isEffect_SoundOn ? "Setting_sfx_on.png" : "Setting_sfx_off.png";
}

// Matches by texture name rather than by node, so every sprite showing that picture becomes
// visible; sprites without a texture are skipped.
void showSpritesOf(Node& scene, std::string_view picture) {
    scene.walk([picture](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->texture() && sprite->texture()->name() == picture) node.setVisible(true);
    });
}

}  // namespace

SettingPanel::SettingPanel() {
    Menu* items = add(Menu::create());
    const auto addItem = [&](const char* picture, Tag tag) {
        return items->addItem(picture, kGearPlace, std::bind_front(&SettingPanel::ActionOnSettingPanel, this), tag);
    };
    music_ = addItem(musicPicture(), kMusicTag);
    effects_ = addItem(effectsPicture(), kEffectsTag);
    share_ = addItem("Setting_share.png", kShareTag);
    menu_ = addItem("Setting_menu.png", kMenuTag);
    // Zero scale hides the item but keeps it as the fourth entry of the column.
    menu_->setScale(0);
    // Last, so that it covers the closed column.
    gear_ = addItem("Setting_setting.png", kGearTag);
    // The closed column lies under the gear, so its items must not take taps.
    DisabledPanel();
    textures().clear();
}

void SettingPanel::ActionOnSettingPanel(MenuItem* item) {
    logDebug("touch in");
    if (globals.isShare) return;

    // The gear is not part of column(), so the slide that open or close starts does not cut its
    // squash short.
    Jelly_Effect(item);
    switch (item->tag()) {
        case kGearTag: return isOpen_ ? close() : open(ease::backOut);
        case kMenuTag: return leaveForMenu();
        case kMusicTag: return flip(music_, globals.isBackground_SoundOn, musicPicture);
        case kEffectsTag: return flip(effects_, globals.isEffect_SoundOn, effectsPicture);
        case kShareTag: return share();
    }
}

void SettingPanel::OpenSettingPanel() {
    open(std::identity{});
}

void SettingPanel::openAtOnce() {
    EnabledPanel();
    isOpen_ = true;
    for (int row = 0; MenuItem * item : column()) item->setPosition(openPlace(row++));
}

void SettingPanel::open(const Easing& easing) {
    click();
    isOpen_ = true;
    DisabledPanel();
    // Items stay disabled while they move and are enabled after 1 s, when the slide ends.
    // Restarting the timer keeps it in step with the latest opening.
    restart(kSlideSeconds, &SettingPanel::EnabledPanel);
    for (int row = 0; MenuItem * item : column()) {
        runInstead(item, eased(easing, moveTo(kSlideSeconds, openPlace(row++))));
    }
}

void SettingPanel::close() {
    // Without this, closing 0.4 s after opening would still let the timer enable the items 0.6 s
    // later, on a closed column.
    cancel(&SettingPanel::EnabledPanel);
    click();
    isOpen_ = false;
    DisabledPanel();
    for (MenuItem* item : column()) {
        runInstead(item, moveTo(kSlideSeconds, kGearPlace));
    }
}

Vec2 SettingPanel::openPlace(int row) const {
    // Each row is offset by its own item's height. With a height of 80, row 0 sits 80 below the
    // gear and row 2 sits 3 * 80 = 240 below it.
    return gear_->position() - Vec2{0, (row + 1) * column()[row]->box().height()};
}

void SettingPanel::enableColumn(bool enabled) {
    for (MenuItem* item : column()) item->setEnabled(enabled);
}

void SettingPanel::showItems(bool shown) {
    gear_->setVisible(shown);
    for (MenuItem* item : column()) item->setVisible(shown);
}

void SettingPanel::click() {
    clicks_.play("Other button.mp3");
}

// Takes a function, not a file name, because the picture depends on the flag and must be looked up
// after the flip. With music on, the flag turns false first and musicPicture then returns the off
// picture.
void SettingPanel::flip(MenuItem* item, bool& isOn, const char* (*picture)()) {
    click();
    isOn = !isOn;
    applySoundSwitches();
    item->setNormalPicture(picture());
}

void SettingPanel::leaveForMenu() {
    DisabledPanel();
    if (globals.isSelectedLevel == chainNumberOf(SceneId::PoolDecoration)) {
        audio().stopMusic();
        playGentleMusic();
        showSpritesOf(*parent(), "img_panel_decoration.png");
    }
    // Silencing comes before TapSound, or the tap itself would be cut off.
    audio().stopAllEffects();
    TapSound();
    after(0.5f, &SettingPanel::Navigation);
}

void SettingPanel::Navigation() {
    audio().stopAllEffects();
    roundFadeTo(SceneId::LevelScreen, 0.9f);
}

void SettingPanel::Redirect() {
    audio().stopAllEffects();
    after(3.0f, &SettingPanel::Navigation);
}

void SettingPanel::share() {
    globals.isShare = true;
    // Scheduled before the capture, so the share lock ends after 3 s even when no picture could be
    // saved.
    after(3.0f, &SettingPanel::Manage_Share);
    click();
    textures().clear();
    // Without a new picture the sheet would offer nothing, or an older one of the same name. The files have already
    // said, once, that nothing can be written.
    if (captureParent()) demoClass::Open_Share_Sheet(files().nameForHost(kCaptureFile));
}

bool SettingPanel::captureParent() {
    Node* screen = parent();
    // The qualifier is needed because this class has a method called Navigation that hides the
    // type. The cast gives null for a parent without such buttons, and the hiding and showing of
    // them is then skipped.
    auto* navigation = dynamic_cast<game::Navigation*>(screen);
    HideSettingPanel();
    if (navigation) navigation->hideNextPrev();
    setVisible(false);

    // At the scales on screen, so that the picture is what the child sees: the title draws its widened pool narrowed.
    RenderTexture picture(My_ScreenSize);
    picture.paint([screen](Painter& painter) { painter.draw(screen); });

    // Everything hidden above must be shown again on every path, so this comes before the save,
    // whose failure is only reported through the result.
    setVisible(true);
    ShowSettingPanel();
    if (navigation) navigation->showNextPrev();
    return picture.save(kCaptureFile, RenderTexture::Alpha::Drop);
}

}  // namespace game
