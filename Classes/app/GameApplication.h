#pragma once

#include "Classes/app/Host.h"
#include "engine/Application.h"

namespace game {

/// Launch, pause and resume. Its life is the process, as far as the game's globals and caches are concerned.
class GameApplication final : public engine::Application {
public:
    explicit GameApplication(Host& host);
    ~GameApplication() override;

    bool launch() override;
    void toBackground() override;
    void toForeground() override;

    static void ShowFullScreenAd();
    /// Both answer the language id of the device's language.
    static int currentLanguage();
    static int languageId() { return currentLanguage(); }
};

/// Sets both volumes from the music and effects switches.
void applySoundSwitches();

}  // namespace game
