#include "hospital/WardTest.h"

namespace test {
namespace {

struct PopUp {
    Wish wish;
    Vec2 tool;
    Vec2 patient;
    /// The first thing to pick up in it.
    Vec2 instrument;
};

constexpr PopUp kDrops{kEyeDrops, {156, 446}, {519, 514}, {220, 280}};
constexpr PopUp kSyringe{kInjection, {151, 405}, {358, 377}, {219, 220}};
constexpr PopUp kTea{kEyeMask, {181, 420}, {520, 500}, {323, 230}};
constexpr Vec2 kClose{856, 622};
constexpr Vec2 kLeftEye{451, 408};
constexpr Vec2 kRightEye{618, 408};

struct InPopUp : WardWith {
    explicit InPopUp(const PopUp& popUp) : WardWith(popUp.wish), popUp(popUp) { openIt(); }

    void openIt() {
        drag(popUp.tool, popUp.patient, 0.2);
        wait(1.5);
    }
    bool isOpen() const { return see("Paint_Close.png").has_value(); }

    /// Returns just after the second squeeze.
    void putDropsIn(Vec2 eye) {
        drag(see("DoctoreView_pipette1.png")->position, eye - Vec2{0, 80}, 0.3);
        for (int squeeze = 0; squeeze < 2; ++squeeze) {
            wait(0.7);
            tap(see(kMarker)->position);
        }
    }

    void putBothBagsOn() {
        drag({323, 230}, kLeftEye, 0.3);
        drag({238, 230}, kRightEye, 0.3);
    }

    PopUp popUp;
};

TEST(CloseUp, CanBeLeftEitherWayAndOpenedAgain) {
    for (const PopUp& popUp : {kDrops, kSyringe, kTea}) {
        InPopUp game(popUp);
        ASSERT_TRUE(game.isOpen());
        game.tap(kClose);
        game.wait(1.4);
        EXPECT_FALSE(game.isOpen());
        game.openIt();
        EXPECT_EQ(game.timesHeard("pop up open.mp3"), 1);

        // The back key, with the instrument in the hand.
        game.hand.press(game.popUp.wish == kInjection ? Vec2{340, 220} : popUp.instrument);
        ASSERT_FALSE(game.see(kHand));
        game.back();
        game.hand.lift();
        game.wait(1.4);
        EXPECT_FALSE(game.isOpen());
        game.openIt();
        EXPECT_EQ(game.timesHeard("pop up open.mp3"), 2);
        EXPECT_NO_THROW(game.finishTreatment());
    }
}

TEST(CloseUp, AThingDroppedShortOfItsPlaceWaitsToBePickedAgain) {
    struct Drop {
        const PopUp& popUp;
        const char* picture;
        /// Not always where it was picked up.
        Vec2 rest;
    };
    const Drop drops[] = {{kDrops, "DoctoreView_pipette1.png", {220, 280}},
                          {kSyringe, "Doctore_Inj_Injection_01.png", {219, 220}},
                          {kTea, "Doctore_Tea_teaBag_02.png", Vec2{323, 230} - Vec2{44, 0}}};
    for (const Drop& drop : drops) {
        InPopUp game(drop.popUp);
        game.dropInTheWay(drop.popUp.instrument);
        EXPECT_THAT(game.inView(drop.picture), Contains(Field(&Sight::position, IsNear(drop.rest, 1)))) << drop.picture;
        EXPECT_TRUE(game.isOpen());
        EXPECT_NO_THROW(game.finishTreatment()) << drop.picture;
    }
}

TEST(CloseUp, OnceItIsOverTheBackKeyLeavesTheWard) {
    for (const PopUp& popUp : {kDrops, kSyringe, kTea}) {
        InPopUp game(popUp);
        game.finishTreatment();
        game.wait(1);
        game.back();
        game.wait(1);
        EXPECT_EQ(game.scene(), "Level_Screen");
    }
}

TEST(EyeDrops, ReopenedAtOnceItStaysOnScreenAndWantsBothEyesAgain) {
    InPopUp game(kDrops);
    game.putDropsIn(kLeftEye);
    game.wait(2.2);
    EXPECT_THAT(game.inView("Doctore_char*_redeye_*"), SizeIs(1));
    game.tap(kClose);
    game.wait(0.15);
    game.openIt();
    EXPECT_TRUE(game.isOpen());
    EXPECT_THAT(game.inView("Doctore_char*_redeye_*"), SizeIs(2));
}

TEST(EyeDrops, AnEyeInterruptedByTheBackKeyDoesNotCount) {
    InPopUp game(kDrops);
    game.putDropsIn(kLeftEye);
    game.back();
    game.wait(1.35);
    game.openIt();
    EXPECT_EQ(game.timesHeard("FEELING GOOD (AFTER EYE DROP).mp3"), 0);
    game.finishTreatment();
    EXPECT_EQ(game.timesHeard("eye drop.mp3"), 2 + 4);
}

TEST(EyeDrops, NothingCanBePickedAfterTheSecondEye) {
    InPopUp game(kDrops);
    game.putDropsIn(kLeftEye);
    game.wait(2.2);
    game.putDropsIn(kRightEye);
    game.wait(1.55);
    const int picks = game.timesHeard("tap button.mp3");
    game.tap(game.see("DoctoreView_pipette1.png")->position);
    game.wait(0.65);
    game.drag(kDrops.tool, kDrops.patient, 0.1);
    EXPECT_EQ(game.timesHeard("tap button.mp3"), picks);
    EXPECT_EQ(game.timesHeard(kWink), 1);
}

TEST(Injection, InterruptedByTheBackKeyItBringsNoBandAid) {
    InPopUp game(kSyringe);
    game.drag(kSyringe.instrument, {472, 323}, 0.3);
    game.wait(1.2);
    game.tap({492, 466});
    ASSERT_EQ(game.timesHeard("injection.mp3"), 1);
    game.back();
    game.wait(1.5);
    EXPECT_EQ(game.timesHeard("A AA IT WAS TOO PAINFUL.mp3"), 0);
    EXPECT_THAT(game.sights(kHand).front().position, IsNear(Vec2(253, 394), 1));
}

TEST(EyeMask, ClosingDuringTheClockTakesTheClockAway) {
    InPopUp game(kTea);
    game.putBothBagsOn();
    game.wait(1);
    ASSERT_THAT(game.audio().loops(), ElementsAre("Time clock.mp3"));
    game.tap(kClose);
    EXPECT_THAT(game.audio().loops(), IsEmpty());
    game.wait(1.4);
    game.openIt();
    for (const char* gone : {"Doctore_Tea_clock_01.png", "Doctore_Tea_up.png", kMarker}) EXPECT_FALSE(game.see(gone));
}

TEST(EyeMask, BagsComeOffOnlyAfterTheClockAndCannotBePickedAgain) {
    InPopUp game(kTea);
    game.putBothBagsOn();
    game.wait(2.5);
    game.tap(kLeftEye);
    EXPECT_EQ(game.timesHeard("tea bag pick out.mp3"), 0);

    game.wait(0.6);
    game.tap(kLeftEye);
    game.wait(0.3);
    game.drag({238, 230}, {200, 300}, 0.2);
    game.wait(0.3);
    game.tap(kRightEye);
    game.wait(0.4);
    EXPECT_EQ(game.timesHeard(kWink), 1);
}

}  // namespace
}  // namespace test
