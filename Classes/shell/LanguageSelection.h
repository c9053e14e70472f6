#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine/widgets/Menu.h"

namespace game {

/// While the game has only English texts, the buttons that open the pop-up wait this far above their places.
inline constexpr int kLanguageButtonLift = 10000;

/// A pop-up of flags. Choosing one stores its language and starts again from the title.
class LanguageSelection final : public Layer {
public:
    LanguageSelection();

    static std::shared_ptr<LanguageSelection> create() { return std::make_shared<LanguageSelection>(); }
    static ScenePtr scene() { return Scene::holding<LanguageSelection>("LanguageSelection"); }

    /// What a tap on a screen's language button does.
    static LanguageSelection* openFrom(Node* button);
    /// What the back key does to it.
    static void dismiss(const std::weak_ptr<LanguageSelection>& popup);

    void Button_TouchMethod(MenuItem* item);
    void navigate() { cutTo(SceneId::Title); }

private:
    MenuItem* addItem(const std::string& file, Vec2 position, int tag, int z = 0);
    void onTouches(TouchPhase phase, Touches touches) override;
    void close();
    void choose(int languageId);
};

}  // namespace game
