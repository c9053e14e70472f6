#pragma once

#include <functional>
#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture button in a Menu.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem* item)>;

    /// It shows the same picture when pressed, until told otherwise.
    MenuItem(const std::string& file, Callback callback, int tag = kNoTag);

    static std::shared_ptr<MenuItem> create(const std::string& file, Callback callback, int tag = kNoTag) {
        return std::make_shared<MenuItem>(file, std::move(callback), tag);
    }

    void setNormalPicture(const std::string& file);
    void setPressedPicture(const std::string& file);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// In the item's own space: the whole picture, unless part of that is padding.
    Rect touchArea() const { return touchArea_.value_or(contentBounds()); }
    void setTouchArea(Rect area) { touchArea_ = area; }

    void setPressed(bool pressed);
    void activate();

private:
    TexturePtr normalPicture_;
    TexturePtr pressedPicture_;
    Callback callback_;
    std::optional<Rect> touchArea_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// Buttons that fire on release. A menu takes its touches itself, whatever its layer's touch switch says, and keeps a
/// touch that hits an item from the layers. Items are its children and count from its position.
class Menu : public Node, public TouchTaker {
public:
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }

    MenuItem* addItem(const std::string& file, Vec2 position, MenuItem::Callback callback, int tag = kNoTag);
    /// A column centred on the menu's position, first item on top.
    void alignVertically(float gap);
    void setEnabled(bool enabled) { enabled_ = enabled; }

    int touchPriority() const override { return -128; }
    bool swallowsTouches() const override { return true; }
    bool takeTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;

protected:
    /// The finger was lifted on `item`, at a point of the canvas.
    virtual void release(MenuItem& item, Vec2 /*point*/) { item.activate(); }

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);

    bool enabled_ = true;
    bool tracking_ = false;
    std::weak_ptr<MenuItem> selected_;
};

}  // namespace engine
