#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine/widgets/Menu.h"

namespace game {

/// A gear that drops a column of buttons: music, effects, share, and an unseen one back to the level screen.
/// Any scene may hold it; one that is a `Navigation` has its own buttons kept out of the shared picture.
class SettingPanel final : public Layer {
public:
    SettingPanel();

    static std::shared_ptr<SettingPanel> create() { return std::make_shared<SettingPanel>(); }
    static ScenePtr scene() { return Scene::holding<SettingPanel>("SettingPanel"); }

    void ActionOnSettingPanel(MenuItem* item);
    /// Opens the column with plain moves.
    void OpenSettingPanel();
    /// Open and usable, with no animation.
    void openAtOnce();

    /// These two leave the gear enabled.
    void EnabledPanel() { enableColumn(true); }
    void DisabledPanel() { enableColumn(false); }
    void ShowSettingPanel() { showItems(true); }
    void HideSettingPanel() { showItems(false); }
    static void Jelly_Effect(MenuItem* item) { item->run(squash()); }

    void Manage_Share() { globals.isShare = false; }
    void Navigation();
    void Redirect();

private:
    /// A share dies with its panel; left set, it would lock every later title screen.
    void onRemoved() override { Manage_Share(); }

    std::array<MenuItem*, 4> column() const { return {music_, effects_, share_, menu_}; }
    Vec2 openPlace(int row) const;
    void enableColumn(bool enabled);
    void showItems(bool shown);
    void click();

    void open(const Easing& easing);
    void close();
    void flip(MenuItem* item, bool& isOn, const char* (*picture)());
    void leaveForMenu();
    void share();
    bool captureParent();

    SoundChannel clicks_;
    bool isOpen_ = false;
    MenuItem* gear_;
    MenuItem* music_;
    MenuItem* effects_;
    MenuItem* share_;
    MenuItem* menu_;
};

}  // namespace game
