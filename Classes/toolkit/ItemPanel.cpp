/*
 * Builds a tray whose buttons sit in a container behind a clipping window, with optional arrows on
 * the tray itself. Moving the container pages the buttons, while the arrows stay put because they
 * are not inside it. An arrow's opacity is also its state, so dimming one marks it as unusable.
 */
#include "Classes/toolkit/ItemPanel.h"

#include "engine/widgets/ScrollView.h"

namespace game {

PageArrows PageArrows::addTo(Menu* menu, const MenuItem::Callback& callback, int upTag, int downTag) {
    return {menu->addItem("poolDesign_arrow_up.png", {}, callback, upTag),
            menu->addItem("poolDesign_arrow_down.png", {}, callback, downTag)};
}

// Both arrows must exist. Passing null matches neither of them and so makes both usable.
void PageArrows::dimOnly(const MenuItem* arrow) const {
    for (MenuItem* each : {up, down}) setUsable(each, each != arrow);
}

ItemPanel::ItemPanel(const Layout& layout, const MenuPanel::Items& items) : Sprite(layout.picture) {
    ScrollView* window = add(ScrollView::create(layout.window.size()), 1);
    window->setPosition(layout.window.min);
    container_ = window->container();
    container_->setPosition(layout.containerStart);

    MenuPanel* column = container_->add(MenuPanel::createWithArray(items));
    column->alignVertically(layout.gap);
    column->setPosition(layout.column);
    // Plain pointers, kept in the order given. The column holds the items, so they are valid as
    // long as it keeps them.
    for (const auto& item : items) items_.push_back(item.get());
}

ItemPanel* ItemPanel::addTo(Node* parent, const Layout& layout, const MenuPanel::Items& items, Vec2 position, int z) {
    ItemPanel* panel = parent->add(std::make_shared<ItemPanel>(layout, items), z);
    panel->setPosition(position);
    return panel;
}

void ItemPanel::addArrows(const MenuItem::Callback& callback, int upTag, int downTag) {
    Menu* menu = add(Menu::create());
    arrows_ = PageArrows::addTo(menu, callback, upTag, downTag);
    menu->alignVertically(610);
    menu->setPosition({87, 320});
}

}  // namespace game
