#pragma once

#include <optional>

#include "Classes/painting/Brush.h"
#include "Classes/painting/Paintbox.h"
#include "Classes/painting/Stickers.h"

namespace game::painting {

/// Colouring the plaster. The hospital pushes this scene over itself, and gets the result back as a picture file.
class Paint_View final : public Layer {
public:
    Paint_View();

    static std::shared_ptr<Paint_View> create() { return std::make_shared<Paint_View>(); }
    static ScenePtr scene() { return Scene::holding<Paint_View>("Paint_View"); }

    void onTouches(TouchPhase phase, Touches touches) override;
    void backKey() override;

private:
    /// The tool buttons' tags. The camera never stays chosen; after a reset nothing draws.
    enum Tool { kBrush, kFill, kStickers, kCamera, kReset };

    void addToolStrip();
    void addArm();
    void AllScroll();

    void Menu_Action(MenuItem* button);
    void Color_Action(MenuItem* item);
    void ColorDoll_Action(MenuItem* item);
    void Sticker_Action(MenuItem* item);
    void choose(Tool tool);
    void turnPage(Drawer& drawer, MenuItem* arrow, float lockSeconds);
    /// Keeps the tool buttons and the arrows from answering for a while.
    void lock(float seconds);
    void ManageTouch() { isLocked_ = false; }

    void takePhoto(MenuItem* button);
    void wipe();
    void pressDone();
    void finish();
    std::shared_ptr<RenderTexture> capture();
    /// Cuts the picture to the mask's shape, saves that for the hospital, and leaves.
    std::shared_ptr<Sprite> maskedSpriteWithSprite(Sprite* picture, Sprite* mask, float offsetX, float offsetY);

    Sprite* stripBacking_ = nullptr;
    MenuPanel* strip_ = nullptr;
    std::vector<MenuItem*> toolButtons_;
    Sprite* plaster_ = nullptr;
    Sprite* doneButton_ = nullptr;
    std::optional<Brush> brush_;
    std::optional<Stickers> stickers_;
    /// For the first three tools.
    std::array<Drawer, 3> drawers_;
    Tool tool_ = kBrush;
    bool isLocked_ = false;
};

}  // namespace game::painting
