/*
 * Puts the two sprite cats, Characters and Doctore_Charecter, on one empty stage and checks their
 * faces, claps, blinks, jumps and eye movements by the pictures in view. Both must be assembled
 * with a cat number from 1 to 4 before they show anything, and the same objects are assembled
 * again for the next number. The selected level is a global that changes the cat's body and
 * whether its eyes follow a finger, so the tests set it where that matters.
 */
#include "Classes/toolkit/Characters.h"
#include "Classes/toolkit/Doctore_Charecter.h"
#include "support/GameTest.h"

namespace test {
namespace {

constexpr int kDressUp = 11;

struct SpriteCats : Test {
    // EmptyStage does not check for logged errors itself, as GameIn does. The stage is still alive
    // here, since members are destroyed after this body has run.
    ~SpriteCats() override { EXPECT_THAT(stage.errors(), IsEmpty()); }

    bool shows(const std::string& picture) const { return stage.see(picture).has_value(); }
    // Throws if the picture is not there, so a missing sprite fails the test instead of giving a
    // false place.
    Vec2 placeOf(const std::string& picture) const { return stage.sights(picture).at(0).box.centre(); }

    EmptyStage stage;
    Characters* cat = stage.root->add(Characters::create());
    Doctore_Charecter* patient = stage.root->add(Doctore_Charecter::create());
};

TEST_F(SpriteCats, DoNothingBeforeTheyAreAssembled) {
    globals.isSelectedLevel = kDressUp;
    cat->BlinkingEyeExpression();
    cat->Character_SadExpression();
    cat->Character_HandClapping();
    cat->Character_NormalHands();
    cat->Character_EyeRotation();
    patient->dBlinkingEyeExpression();
    patient->dCharacter_EyeRotation();
    patient->FinalHappy();
    // A long drag across the stage also tries the eyes that follow a finger, which do not exist
    // yet.
    stage.drag({100, 100}, {900, 700}, 4);
    EXPECT_THAT(stage.sights(), IsEmpty());
    EXPECT_EQ(stage.timesHeard("SINGLE CLAP.mp3"), 0);
}

TEST_F(SpriteCats, EveryCatPullsItsFacesAndClapsThreeTimes) {
    for (int number = 1; number <= 4; ++number) {
        const auto showsOwn = [&](const char* pattern) { return shows(numbered(pattern, number)); };
        // Level 0 comes first, so the same cat is assembled again for the dress-up level, where
        // its dress body must appear.
        for (int level : {0, kDressUp}) {
            globals.isSelectedLevel = level;
            cat->Character_Create(number);
            EXPECT_EQ(showsOwn("DressChar%dbody.png"), level == kDressUp);
        }
        cat->Character_SadExpression();
        EXPECT_TRUE(showsOwn("char%d_sad.png") && showsOwn("eyebrow_char%d_sad.png"));
        cat->Character_PainExpression();
        EXPECT_TRUE(showsOwn("char%d_pain.png") && showsOwn("eyebrow_char%d_pain.png"));

        cat->Character_HandClapping();
        // At 1.35 s the clapping pictures still stand in for the separate hands; 0.1 s later the
        // hands and the normal face are back.
        stage.wait(1.35);
        EXPECT_TRUE(showsOwn("char_%d-new clapping13.png") && showsOwn("char%d_happy.png"));
        EXPECT_FALSE(showsOwn("char%d_left_hand.png"));
        stage.wait(0.1);
        EXPECT_TRUE(showsOwn("char%d_left_hand.png") && showsOwn("char%d_normal.png"));
        EXPECT_FALSE(shows("*clapping*") || shows("*back_hand.png"));
        // The count runs on over all the cats: after the second it is 2 * 3 = 6.
        EXPECT_EQ(stage.timesHeard("SINGLE CLAP.mp3"), 3 * number);

        stage.wait(1.6);
        EXPECT_TRUE(showsOwn("char%d_eye_ani_L_2.png") && showsOwn("char%d_eye_ani_R_2.png"));
        stage.wait(2.95);
    }
}

TEST_F(SpriteCats, EveryPatientBlinksUntilItJumpsForJoy) {
    for (int number = 1; number <= 4; ++number) {
        patient->dCharacter_Create(number);
        EXPECT_EQ(globals.Character_Selected, number);
        // Both eyes are caught at picture 3, in the middle of a blink.
        stage.wait(3.15);
        EXPECT_TRUE(shows("*_L_3.png") && shows("*_R_3.png"));

        patient->FinalHappy();
        stage.wait(0.3);
        // The joy starts with one eye at picture 3 and the other back at 1.
        EXPECT_TRUE(shows("*_L_3.png") && shows("*_R_1.png"));
        stage.wait(0.2);
        // The top of the jump, 10 above the resting height of 325 that is checked 2.5 s later.
        EXPECT_THAT(placeOf("*_body.png"), IsNear(Vec2(534, 335), 0.1));
        stage.wait(2.5);
        EXPECT_TRUE(shows("*_L_1.png") && shows("*_R_1.png"));
        EXPECT_THAT(placeOf("*_body.png"), IsNear(Vec2(534, 325), 0.01));
    }
}

TEST_F(SpriteCats, EyesFollowAMovingFinger) {
    cat->Character_Create(1);
    patient->dCharacter_Create(1);
    // The short wait lets the eyes take their new places before they are measured.
    const auto expectEyes = [this](Vec2 ofCat, Vec2 ofPatient) {
        stage.wait(0.1);
        EXPECT_THAT(placeOf("char1_eyeball_L.png"), IsNear(ofCat, 0.01));
        EXPECT_THAT(placeOf("Doctore_char1_eyeball_L.png"), IsNear(ofPatient, 0.01));
    };
    stage.down({10, 10});
    // A press alone moves no eyes; both pairs stay at home until the finger moves.
    expectEyes({272, 595}, {502, 634});
    stage.move({902, 134});
    // The patient's eye goes 4 right and 3.5 down, while the cat's stays at home because the
    // dress-up level is not yet selected.
    expectEyes({272, 595}, {506, 630.5});
    globals.isSelectedLevel = kDressUp;
    stage.move({872, 195});
    // Now the cat follows too: from (272, 595) its eye goes 3 right and 2 down. Lifting the finger
    // sends both home again.
    expectEyes({275, 593}, {505.7, 631.11});
    stage.up({872, 195});
    expectEyes({272, 595}, {502, 634});
}

}  // namespace
}  // namespace test
