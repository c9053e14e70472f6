/*
 * Carries the game's requests to static methods of the host and takes the host's reports back.
 * Requests go through callActivity(), sendText() or straight to host().call(), and the result of
 * the call is dropped. Reports change shared state: a banner number passes from ScaleMyView() into
 * globals.ScalePixels, then through squeezeRatio() to the running scene and the settings, while
 * the video ad reports set the flag that isAdcolonyAdAvailable() reads.
 */
#include "Classes/app/demoClass.h"

#include <climits>
#include <cstdlib>

#include "Classes/app/GameApplication.h"
#include "Classes/app/Globals.h"
#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/Settings.h"
#include "engine_additions/SceneSqueeze.h"

namespace game {
namespace {

constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kVideoAdKey = "isAdColonyAdAvailable";

// The signature says that the static method returns an object, and thenOnResult names a second
// method to call on it: Show_Banner() calls getAd, then adshow on what getAd returned. Left empty,
// it means there is no second call.
void callActivity(const char* method, const char* thenOnResult = "") {
    host().call({HostClass::MainActivity, method, "()Lcom/tovrane/dunwhistle/dunwhistle;", {}, thenOnResult});
}

void sendText(HostClass owner, const char* method, const std::string& text) {
    host().call({owner, method, kTakesText, {text}});
}

/// A banner at the top is reported as a negative number.
float squeezeRatio(float scalePixels) {
    // With the banner at the bottom, a report of 90 is stored as 91 and gives 0.91. At the top, a
    // report of -90 is stored as -89 and gives 0.01 + 0.89 = 0.90.
    return settings().getBool(kBannerAtBottomKey) ? scalePixels / 100 : static_cast<float>(0.01 - scalePixels / 100.0);
}

void reportVideoAd(const char* message, bool available) {
    showMessageBox(message, message);
    settings().setBool(kVideoAdKey, available);
}

}  // namespace

void demoClass::getInstance() {
    callActivity("getInstance");
}

void demoClass::QELPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::QELPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::QELPromotion_ShowHomeScreenPopup(bool show) {
    callActivity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int /*languageId*/) {
    sendText(HostClass::MainActivity, "call_multilang", "13");
}

void demoClass::Open_Share_Sheet(const std::string& file) {
    sendText(HostClass::Bridge, "SaveImageAndroidJNI", file);
}

void demoClass::saveToGallry(const std::string& file) {
    sendText(HostClass::Bridge, "SaveImageToGallery", file);
}

void demoClass::setMultiTouchOn(bool on) {
    host().call({HostClass::GlView, on ? "multitouchon" : "multitouchoff", "()V"});
}

void demoClass::ShowFullScreenAd() {
    GameApplication::ShowFullScreenAd();
}

void demoClass::ScaleMyView_Global() {
    const float ratio = squeezeRatio(globals.ScalePixels);
    logDebug("Scale : {:f}", ratio);
    if (Scene* scene = director().runningScene()) {
        // The anchor is the edge that stays in place: the top edge for a banner at the bottom, so
        // that the squeeze frees the strip on the banner's side.
        scene->setAnchor({0.5f, settings().getBool(kBannerAtBottomKey) ? 1 : 0});
        // A scene already at this ratio is left alone; otherwise a repeated report would make it
        // jump to full height and shrink again.
        if (ratio == scene->scale().y) return;
        scene->setScaleY(1);
        scene->run(scaleTo(0.5f, {1, ratio}));
    }
    // Reached without a running scene too, so the ratio is kept even when there is nothing to
    // squeeze yet.
    settings().setFloat(kScaleRatioKey, ratio);
}

void demoClass::ResumeGame() {
    logDebug("Setting ResumeGame");
    globals.isShare = false;
    director().resume();
}

void demoClass::Show_Banner() {
    callActivity("getAd", "adshow");
}

void demoClass::Hide_Banner() {
    callActivity("getAd", "adhide");
}

void demoClass::ShowAdColonyAd() {
    host().call({HostClass::VideoAdActivity, "showAdColonyVideoAd", "()V"});
}

bool demoClass::isAdcolonyAdAvailable() {
    return settings().getBool(kVideoAdKey);
}

void demoClass::startSound(const std::string& file) {
    sendText(HostClass::MediaManager, "startSound", file);
}

void demoClass::preLoadSound(const std::string& file) {
    sendText(HostClass::MediaManager, "preLoadSound", file);
}

void demoClass::stopSound(const std::string& file) {
    sendText(HostClass::MediaManager, "stopSound", file);
}

void demoClass::changeVolume(const std::string& file, float volume) {
    host().call({HostClass::MediaManager, "changeVolume", "(Ljava/lang/String;F)V", {file, volume}});
}

// Every later scene inherits the ratio, so a report that would flatten or flip the game is ignored.
void host_reports::ScaleMyView(const std::string& text) {
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    // If no number can be read, end stays at the start of the text. A number too large for long
    // long comes back clamped and fails the range test, which also runs before number + 1 is
    // formed. Text after the digits is ignored, so "80 px" counts as 80. With a bottom banner,
    // "-1" gives a ratio of 0 and is dropped.
    if (end == text.c_str() || number < INT_MIN || number >= INT_MAX || squeezeRatio(number + 1) <= 0) return;
    globals.IsScaleWithAnimation = true;
    globals.ScalePixels = number + 1;
    demoClass::ScaleMyView_Global();
    logDebug("{} View Scale", number);
}

void host_reports::isAdColonyAdAvailable() {
    reportVideoAd("AdColony ad Available", true);
}

void host_reports::AdColonyVideoShown() {
    reportVideoAd("AdColony Video Compelte", false);
}

void host_reports::saveShareCallback() {
    logDebug("Sharing Done");
}

}  // namespace game
