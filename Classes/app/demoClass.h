#pragma once

#include <string>

namespace game {

inline constexpr const char* kBannerAtBottomKey = "Ad_Gravity_Bottom";
/// The screen capture that the share sheet and the gallery are handed.
inline constexpr const char* kCaptureFile = "Image_Save.png";

/// The bridge to the host. A method that the host lacks is skipped.
class demoClass {
public:
    /// Hands the back key to the host.
    static void getInstance();
    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    static void QELPromotion_ShowHomeScreenPopup(bool show);
    /// The host is always told "13".
    static void My_LanguageCodeIs(int languageId);
    /// Both hand over a picture of the writable folder by name, or by its full path where that folder would not take
    /// it (`Files::nameForHost`).
    static void Open_Share_Sheet(const std::string& file = kCaptureFile);
    static void saveToGallry(const std::string& file);
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();
    /// Applies the last banner number to the running scene.
    static void ScaleMyView_Global();

    static void ResumeGame();
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    static void startSound(const std::string& file);
    static void preLoadSound(const std::string& file);
    static void stopSound(const std::string& file);
    static void changeVolume(const std::string& file, float volume);

    // Hooks for services that no host offers.
    static void Initialize_AdmobBanner() {}
    static void LoadQELPromotion() {}
    static void isAdVisible() {}
    static void getDurationOfEffect() {}
    static void GetSoundDuration() {}
    static void pauseAllEffects() {}
    static void resumeAllEffects() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static void isValidForAdColonyAd() {}
    static void CheckInternetConnection() {}
};

/// What the host reports back, on the game's thread.
namespace host_reports {

/// `text` holds the banner number n: the running scene keeps (n + 1) % of its height.
void ScaleMyView(const std::string& text);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

}  // namespace host_reports
}  // namespace game
