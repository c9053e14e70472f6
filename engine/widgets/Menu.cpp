/*
 * Turns a touch on a picture button into a call of that button's callback. `takeTouch` selects the
 * item under the finger and starts tracking, `followTouch` moves the selection along with the
 * finger, and a touch that ends on an item releases it. The selection is a weak handle, so an item
 * destroyed in mid-touch simply drops out.
 */
#include "engine/widgets/Menu.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

MenuItem::MenuItem(const std::string& file, Callback callback, int tag)
    : Sprite(file), normalPicture_(texture()), pressedPicture_(texture()), callback_(std::move(callback)) {
    setTag(tag);
}

void MenuItem::setNormalPicture(const std::string& file) {
    normalPicture_ = textures().get(file);
    // Applying the present state again makes the new picture show at once if it is the one in use.
    setPressed(pressed_);
}

void MenuItem::setPressedPicture(const std::string& file) {
    pressedPicture_ = textures().get(file);
    setPressed(pressed_);
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    // An item with one picture keeps whatever region of it it shows.
    const TexturePtr& picture = pressed ? pressedPicture_ : normalPicture_;
    if (picture != texture()) setPicture(picture);
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

MenuItem* Menu::addItem(const std::string& file, Vec2 position, MenuItem::Callback callback, int tag) {
    MenuItem* item = add(MenuItem::create(file, std::move(callback), tag));
    item->setPosition(position);
    return item;
}

void Menu::alignVertically(float gap) {
    const auto heightOf = [](const Node& item) { return item.size().y * item.scale().y; };
    // Ends up as half the column's height. Two items 40 high with a gap of 10 give -5 + 25 + 25 =
    // 45, so their centres lie at 25 and -25.
    float top = -gap / 2;
    for (const auto& item : children()) top += (heightOf(*item) + gap) / 2;
    for (const auto& item : children()) {
        item->setPosition({0, top - heightOf(*item) / 2});
        top -= heightOf(*item) + gap;
    }
}

bool Menu::takeTouch(const Touch& touch) {
    if (tracking_ || !enabled_) return false;
    MenuItem* item = itemAt(touch.point);
    select(item);
    tracking_ = item != nullptr;
    return tracking_;
}

void Menu::followTouch(TouchPhase phase, const Touch& touch) {
    check(tracking_, "Menu touch in an invalid state");
    // Off every item nothing is selected, but tracking goes on, so sliding back onto an item
    // presses it again.
    if (phase == TouchPhase::Moved) return select(itemAt(touch.point));

    // Holding the item here keeps it alive through its callback, even if that removes it from the
    // menu. Selection and tracking are cleared before the callback runs.
    const auto item = selected_.lock();
    select(nullptr);
    tracking_ = false;
    if (item && enabled_ && item->isShown() && phase == TouchPhase::Ended) release(*item, touch.point);
}

MenuItem* Menu::itemAt(Vec2 point) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShown() && item->touchArea().contains(item->fromCanvas(point))) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (const auto previous = selected_.lock()) previous->setPressed(false);
    selected_.reset();
    if (!item) return;
    selected_ = weakHandle(item);
    item->setPressed(true);
}

}  // namespace engine
