/*
 * Keeps a menu of numbered thumbnails on a panel shrunk to nothing, which open() grows and close()
 * shrinks again; the owner has to call close(), as a choice alone does not.
 */
#include "Classes/puppy/ChoicePanel.h"

namespace game::puppy {

ChoicePanel::ChoicePanel(Rescue& rescue, const std::string& thumbnails, std::span<const Vec2> places,
                         const MenuItem::Callback& onChosen)
    : rescue_(rescue), panel_(rescue.scene.add(Layer::create(), 100)), menu_(panel_->add(Menu::create(), 10)) {
    panel_->setPosition({I5_Width, 0});
    panel_->setScale(0);
    addSprite(panel_, "Puppy_panal.png", {526, 412});

    // Disabling the menu first keeps a second tap from counting until the next open(). onChosen is
    // copied, because the reference may not outlive the constructor.
    const auto choose = [menu = menu_, onChosen](MenuItem* item) {
        menu->setEnabled(false);
        TapButtonSound();
        item->run(throb(0.3f, 0.8f, 1));
        onChosen(item);
    };
    for (int number = 1; const Vec2 place : places) {
        menu_->addItem(numbered(thumbnails, number), place, choose, number);
        ++number;
    }
}

void ChoicePanel::open() {
    rescue_.openOverlay();
    menu_->setEnabled(true);
    panel_->run(scaleTo(0.5f, 1));
}

void ChoicePanel::close() {
    rescue_.closeOverlay();
    rescue_.showButtons();
    panel_->run(scaleTo(0.3f, 0));
}

}  // namespace game::puppy
