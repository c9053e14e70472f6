/*
 * Runs the demoClass and GoogleAnalytics operations against a host that only records, and checks
 * what would cross over to Java. Building a GameApplication around the recording host comes first,
 * because the operations are static and are handed no host of their own. One test goes through a
 * table of operations and compares the single call that each makes with its row. The other has the
 * host refuse everything and checks which refusals reach the log.
 */
#include <functional>

#include "Classes/app/GameApplication.h"
#include "Classes/app/GoogleAnalytics.h"
#include "Classes/app/demoClass.h"
#include "engine/base/Log.h"
#include "support/GameTest.h"

namespace test {
namespace {

/// Keeps every call whole, signature and all, and can play a host that lacks them all.
class CapturingHost final : public Host {
public:
    // Records before it answers, so a refused call is counted like any other.
    bool call(const HostCall& call) override {
        calls.push_back(call);
        return hasMethods;
    }

    // In order of arrival. The table test empties it before each row, so a size of 1 means that
    // this row alone made one call.
    std::vector<HostCall> calls;
    bool hasMethods = true;
};

// One row: `run` is carried out, then the fields after it are compared with the recorded call. The
// last two have defaults, so a row can stop at its signature.
struct Expected {
    const char* operation;
    std::function<void()> run;
    HostClass owner;
    const char* method;
    const char* signature;
    // In the order of the signature's parameters, as {2, "cat"} is for (ILjava/lang/String;)V.
    // Left empty, it demands a call without arguments.
    std::vector<HostCall::Argument> arguments{};
    // The only difference between the two banner rows, which expect the same getAd call and then
    // adshow or adhide. Rows that leave it out demand an empty one.
    const char* thenOnResult = "";
};

// No parameters, and an object of the named class as the result. A method that returned nothing
// would end in V and would not match.
constexpr const char* kActivityGetter = "()Lcom/tovrane/dunwhistle/dunwhistle;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// The Java side finds each method only by these names and signatures, so one wrong letter loses the call unseen.
TEST(Bridge, EachOperationCallsOneHostMethodByItsExactNameAndSignature) {
    using enum HostClass;
    // clang-format off
    const std::vector<Expected> table = {
        {"back key", demoClass::getInstance, MainActivity, "getInstance", kActivityGetter},
        {"show more", demoClass::QELPromotion_ShowMoreButton, MainActivity, "showMore", kActivityGetter},
        {"hide more", demoClass::QELPromotion_HideMoreButton, MainActivity, "hideMore", kActivityGetter},
        {"pop-up on", [] { demoClass::QELPromotion_ShowHomeScreenPopup(true); },
            MainActivity, "mainScreenTrue", kActivityGetter},
        {"pop-up off", [] { demoClass::QELPromotion_ShowHomeScreenPopup(false); },
            MainActivity, "mainScreenFalse", kActivityGetter},
        {"language 5", [] { demoClass::My_LanguageCodeIs(5); },
            MainActivity, "call_multilang", kTakesText, {"13"}},
        {"share", [] { demoClass::Open_Share_Sheet(); }, Bridge, "SaveImageAndroidJNI", kTakesText, {"Image_Save.png"}},
        {"gallery", [] { demoClass::saveToGallry("Image_Save.png"); },
            Bridge, "SaveImageToGallery", kTakesText, {"Image_Save.png"}},
        {"multi-touch on", [] { demoClass::setMultiTouchOn(true); }, GlView, "multitouchon", "()V"},
        {"multi-touch off", [] { demoClass::setMultiTouchOn(false); }, GlView, "multitouchoff", "()V"},
        {"full-screen ad", demoClass::ShowFullScreenAd, EngineActivity, "showInterstitialAd", "()V"},
        {"show banner", demoClass::Show_Banner, MainActivity, "getAd", kActivityGetter, {}, "adshow"},
        {"hide banner", demoClass::Hide_Banner, MainActivity, "getAd", kActivityGetter, {}, "adhide"},
        {"video ad", demoClass::ShowAdColonyAd, VideoAdActivity, "showAdColonyVideoAd", "()V"},
        {"start sound", [] { demoClass::startSound("a b.mp3"); },
            MediaManager, "startSound", kTakesText, {"a b.mp3"}},
        {"preload sound", [] { demoClass::preLoadSound("a b.mp3"); },
            MediaManager, "preLoadSound", kTakesText, {"a b.mp3"}},
        {"stop sound", [] { demoClass::stopSound("a b.mp3"); },
            MediaManager, "stopSound", kTakesText, {"a b.mp3"}},
        {"volume", [] { demoClass::changeVolume("a b.mp3", 0.5f); },
            MediaManager, "changeVolume", "(Ljava/lang/String;F)V", {"a b.mp3", 0.5f}},
        {"tracker", [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
            Analytics, "setTrackerWithTrackingId", kTakesText, {"UA-1"}},
        {"screen", [] { GoogleAnalytics::sendScreen("Larkmeadow_MainScreen"); },
            Analytics, "sendScreen", kTakesText, {"Larkmeadow_MainScreen"}},
        {"exceptions", [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
            Analytics, "setTrackUncaughtExceptions", "(Z)V", {true}},
        {"interval", [] { GoogleAnalytics::setDispatchInterval(20); },
            Analytics, "setDispatchInterval", "(I)V", {20}},
        {"dimension", [] { GoogleAnalytics::setCustomDimension(2, "cat"); },
            Analytics, "setCustomDimension", "(ILjava/lang/String;)V", {2, "cat"}},
        {"event", [] { GoogleAnalytics::sendEvent("c", "a", "l", 7); },
            Analytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {"c", "a", "l", 7}},
    };
    // clang-format on
    CapturingHost capture;
    // Must exist before the first row runs. Declared after the host, it is also destroyed before
    // it.
    const GameApplication application(capture);
    for (const Expected& expected : table) {
        capture.calls.clear();
        expected.run();
        // Stops the test here on a wrong count, since front() on an empty vector is undefined.
        ASSERT_EQ(capture.calls.size(), 1u) << expected.operation;
        const HostCall& call = capture.calls.front();
        EXPECT_EQ(call.owner, expected.owner) << expected.operation;
        EXPECT_EQ(call.method, expected.method) << expected.operation;
        EXPECT_EQ(call.signature, expected.signature) << expected.operation;
        EXPECT_EQ(call.arguments, expected.arguments) << expected.operation;
        EXPECT_EQ(call.thenOnResult, expected.thenOnResult) << expected.operation;
    }
}

// When the host answers false, the two demoClass operations stay silent and the analytics one
// names its method in the log.
TEST(Bridge, OnlyAnalyticsLogsAMethodThatTheHostLacks) {
    std::vector<std::string> log;
    engine::setLogSink([&log](engine::Severity, const std::string& line) { log.push_back(line); });
    CapturingHost capture;
    capture.hasMethods = false;
    {
        // The inner scope ends the application while the sink still listens, so a line logged on
        // its way out would count too.
        const GameApplication application(capture);
        demoClass::QELPromotion_HideMoreButton();
        demoClass::Open_Share_Sheet();
        GoogleAnalytics::sendScreen("Larkmeadow_MainScreen");
    }
    // The sink holds a reference to `log`, so it is taken off before `log` goes out of scope.
    engine::setLogSink({});
    // Shows that the two silent operations did reach the host and were not merely skipped.
    EXPECT_EQ(capture.calls.size(), 3u);
    EXPECT_THAT(log, ElementsAre("GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

}  // namespace
}  // namespace test
