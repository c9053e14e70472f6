/*
 * Plays the dress-up scene with taps and waits, and checks the garments worn, the sounds, the
 * photograph and the scene that follows. DressUp brings a game past the opening text and the
 * choice of the brown cat, so most tests begin with the wardrobe on its way or in place; the test
 * of the text itself starts from a plain GameIn. The waits carry meaning: some let a motion or a
 * cool-down run out, and others stop inside one on purpose. Clothes are read from the slot colours
 * of the cats, and the photograph from the file that the game wrote.
 */
#include <filesystem>

#include "Classes/dress_up/DressUp_View.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"

namespace test {
namespace {

// Points to tap, with y counted upwards from the bottom edge, unlike the rows of an image.
constexpr Vec2 kClose{930, 450};
constexpr Vec2 kBrownChoice{657, 246};
constexpr Vec2 kWhiteSwap{955, 336};
constexpr Vec2 kBlackSwap{955, 459};
constexpr Vec2 kCamera{955, 90};
constexpr Vec2 kDone{876, 720};
constexpr Vec2 kPrevious{197, 715};
constexpr Vec2 kTabsUp{100, 745};
constexpr Vec2 kTabsDown{100, 82};
constexpr Vec2 kTrayUp{270, 745};
constexpr Vec2 kTrayDown{270, 82};

using Names = std::vector<std::string>;

struct Shelf {
    // The number in the name of the tab's picture, not its place in the column: the shelves go
    // from 3 straight to 5.
    int tabPicture;
    const char* garments;
    int count;
    // What the slot names of this shelf begin with, so that worn() can look at one shelf alone.
    const char* slots;
};

constexpr Shelf kShelves[] = {
    {1, "DressUpPnl_SkirtIn_0%d.png", 6, "Inner/"},     {2, "DressUpPnl_skirt_0%d.png", 8, "Bottom_Dress/"},
    {3, "DressUpPnl_shirt_0%d.png", 8, "Top/"},         {5, "DressUpPnl_glasses_0%d.png", 8, "Eye Glass and Bow_Use/"},
    {6, "DressUpPnl_bag_0%d.png", 8, "Bag and Glass/"}, {7, "DressUpPnl_shose_0%d.png", 8, "Shoe_Use/"},
};

struct DressUp : GameIn {
    /// Stops `seconds` after the wardrobe has begun to come in.
    explicit DressUp(double seconds = 2, std::uint32_t seed = 1) : GameIn(SceneId::DressUp, seed) {
        // Long enough for the text to leave by itself; its entry effect is heard after about 4.4
        // s.
        wait(4.8);
        // The wardrobe starts 0.5 s after the choice, so the default of 2 rests for 2.5 s.
        press(kBrownChoice, 0.5 + seconds);
    }

    void press(Vec2 point, double rest) {
        tap(point);
        wait(rest);
    }
    // Looks the picture up at the moment of the tap, so it also works after paging. A picture that
    // is not on show fails at value().
    void pressOn(const std::string& picture, double rest = 0.6) { press(see(picture).value().centre(), rest); }
    // The star lets the name match in both states of a tab, such as DressUpwhite_07.png and
    // DressUpwhite_07_2.png.
    void openTab(int picture) { pressOn(numbered("DressUpwhite_0%d*", picture), 1.1); }

    /// The garments on show whose slots begin with `prefix`. All four cats must agree.
    Names worn(std::string_view prefix = "") const {
        // Equal outfits fall together in the set, so a size of 1 means that the cats agree, hidden
        // ones included. Every Skeleton in the scene is taken for a cat.
        std::set<Names> outfits;
        director().runningScene()->walk([&](Node& node) {
            const auto* cat = dynamic_cast<const Skeleton*>(&node);
            if (!cat) return;
            Names outfit;
            for (const auto& slot : cat->data().slots) {
                // The slash marks a garment; slots without one are passed over.
                const bool isGarment = slot.name.find('/') != std::string::npos && slot.name.starts_with(prefix);
                if (isGarment && cat->slotColour(slot.name).alpha > 0) outfit.push_back(slot.name);
            }
            outfits.insert(outfit);
        });
        EXPECT_THAT(outfits, SizeIs(1));
        return *outfits.begin();
    }

    // Looks only at what is in view, where worn() takes in the hidden cats as well.
    Names catsOnShow() const {
        Names cats;
        for (const Sight& cat : inView("Dressup_Character_*")) cats.push_back(cat.name);
        return cats;
    }

    // Reads the file afresh each time, so a later photograph replaces this one unless the caller
    // keeps the image.
    Image photo() const { return Image::fromPng(readFile(files().writablePath(kCaptureFile)).value()); }
};

TEST(DressUp, EveryGarmentCanBeReachedByPagingAndIsWornByAllFourCats) {
    DressUp game;
    EXPECT_THAT(game.worn(), ElementsAre("Inner/Inner_1 (1)"));
    std::set<std::string> slots;
    for (const Shelf& shelf : kShelves) {
        if (shelf.tabPicture == 6) game.press(kTabsDown, 0.4);  // straight after a tab and its garments
        game.openTab(shelf.tabPicture);
        for (int number = 1; number <= shelf.count; ++number) {
            const std::string garment = numbered(shelf.garments, number);
            // Half a shelf fits on a page: with 6 garments the tray pages before the 4th, and with
            // 8 before the 5th.
            if (number == shelf.count / 2 + 1) game.press(kTrayDown, 0.4);
            EXPECT_THAT(game.see(garment).value().position.y, AllOf(Gt(160), Lt(660))) << garment;
            game.pressOn(garment);
            // One garment only, so each tap must also have taken off the one before it on the same
            // shelf.
            ASSERT_THAT(game.worn(shelf.slots), SizeIs(1)) << garment;
            slots.insert(game.worn(shelf.slots).front());
        }
    }
    // Six swimsuits and five shelves of eight make 46, and the set counts a slot once, so no two
    // garments may share one.
    EXPECT_THAT(slots, SizeIs(46));
    // The last garment of each of the six shelves stays on.
    EXPECT_THAT(game.worn(), SizeIs(6));
    EXPECT_EQ(game.timesHeard("HMM THIS GLERES ARE AWESOME .mp3"), 1);
    EXPECT_EQ(game.timesHeard("AHA THE FOOT WARE IS SUPERB.mp3"), 1);
    // One burst for each garment, and one celebration.
    game.wait(3);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 46 + 1);
}

TEST(DressUp, ASecondTapTakesOffAnythingButASwimsuit) {
    DressUp game;
    // The second tap falls on the swimsuit already worn and must leave it on.
    for (int tap = 0; tap < 2; ++tap) game.pressOn("DressUpPnl_SkirtIn_02.png");
    EXPECT_THAT(game.worn(), ElementsAre("Inner/Inner_1 (2)"));

    game.openTab(2);
    game.pressOn("DressUpPnl_skirt_01.png", 0.1);
    game.pressOn("DressUpPnl_skirt_02.png");  // too soon
    // The picture numbered 01 belongs to the slot named 08, so the numbers of pictures and slots
    // cannot be matched up.
    EXPECT_THAT(game.worn("Bottom"), ElementsAre("Bottom_Dress/08 Bottoum"));
    game.pressOn("DressUpPnl_skirt_01.png");
    EXPECT_THAT(game.worn("Bottom"), IsEmpty());
}

TEST(DressUp, TheColumnPagesRightAfterATabAndNoPagingArrowLeavesTheLevel) {
    DressUp game;
    game.openTab(2);
    game.press(kTabsDown, 0.4);
    EXPECT_THAT(game.see("DressUpwhite_07.png").value().position, IsNear(Vec2{103, 205}, 1));
    // Paging the column of tabs must leave the open tray alone.
    EXPECT_TRUE(game.see("DressUpPnl_skirt_01.png"));

    game.press(kTrayDown, 0.4);
    game.press(kTrayUp, 0.4);
    // Taps beside the middle of the arrow, at {125, 735}, then rests long enough for an unwanted
    // change of scene to show.
    game.press(kTabsUp + Vec2{25, -10}, 2);
    EXPECT_THAT(game.see("DressUpwhite_01.png").value().position, IsNear(Vec2{103, 625}, 1));
    EXPECT_THAT(game.see("DressUpPnl_skirt_01.png").value().position, IsNear(Vec2{273, 565}, 1));
    EXPECT_EQ(game.scene(), "DressUp_View");
}

TEST(DressUp, AFingerQuickerThanTheWardrobeGetsThePageAndTheTrayThatItAskedFor) {
    // Only 0.15 s in, so the wardrobe is still moving when the first tap comes.
    DressUp game(0.15);
    game.press(kTabsDown, 0.35);
    game.openTab(7);
    game.wait(1);
    EXPECT_THAT(game.see("DressUpwhite_07_2.png").value().position, IsNear(Vec2{103, 205}, 1));
    // A second panel would mean that the first tray came in as well as the one asked for.
    EXPECT_THAT(game.inView("DressUppanel2.png"), SizeIs(1));
}

TEST(DressUp, ASwapWhileTheCatWalksInLeavesOneCatOnShow) {
    // Two moments of the same walk, one just after its start and one further on.
    for (double seconds : {0.1, 0.6}) {
        DressUp game(seconds);
        game.press(kWhiteSwap, 0.5);
        game.press(kBlackSwap, 1.5);  // within the cool-down
        EXPECT_THAT(game.catsOnShow(), ElementsAre("Dressup_Character_2_White.json"));
        // By now the cool-down is over, so the same tap works, and after 0.1 s the white cat must
        // already be gone.
        game.press(kBlackSwap, 0.1);
        EXPECT_THAT(game.catsOnShow(), ElementsAre("Dressup_Character_3_Black.json"));
    }
}

TEST(DressUp, ThePhotographHoldsTheCatOnShowAndNothingOfTheControls) {
    // Turns a height from the bottom into an image row: 168 becomes row 599. Green alone stands
    // for brightness.
    const auto brightnessAt = [](const Image& image, int x, int y) { return image.at(x, 767 - y).green; };
    DressUp game;
    game.press(kWhiteSwap, 1.1);
    // Taken before the photograph with the same cat on show, as the picture to compare with.
    const Image screen = game.screenshot();
    game.press(kCamera, 3);
    game.press(kCamera, 1);  // too soon
    const Image first = game.photo();
    EXPECT_EQ(game.timesSentToGallery(), 1);
    EXPECT_EQ(first.at(595, 600), screen.at(595, 600));  // a shin
    // Where a control covers the screen, the photograph must show something else.
    for (const Vec2 control : {Vec2{103, 625}, Vec2{278, 605}, kDone, kCamera, kBlackSwap}) {
        EXPECT_NE(brightnessAt(first, control.x, control.y), brightnessAt(screen, control.x, control.y)) << control;
    }

    game.press(kBlackSwap, 0.2);
    game.banner("89");
    game.press(kCamera, 1.2);
    // Nearly the shin looked at above, row 599 against 600; on the black cat it has to be dark.
    EXPECT_LT(brightnessAt(game.photo(), 595, 168), 120);
    EXPECT_EQ(game.photo().at(200, 70), first.at(200, 70)) << "the banner squeezed the picture";
    EXPECT_TRUE(game.see("PB_Photo_frame.png"));
    // The print is there 1.2 s after the tap and must be gone by 2.7 s.
    game.wait(1.5);
    EXPECT_FALSE(game.see("PB_Photo_frame.png"));
}

TEST(DressUp, AFailedSaveReachesNeitherTheGalleryNorThePrint) {
    DressUp game;
    const NoRoomToWrite nowhere;
    blockFile(game, kCaptureFile);
    game.press(kCamera, 1.2);
    EXPECT_EQ(game.timesSentToGallery(), 0);
    EXPECT_FALSE(game.see("PB_Photo_frame.png"));
}

TEST(DressUp, TheTextLeavesByItselfOrByItsButtonAndTheChoiceComesOnce) {
    for (const bool closes : {false, true}) {
        GameIn game(SceneId::DressUp);
        game.wait(1);
        game.back();  // not yet listened to
        if (closes) game.tap(kClose);
        game.wait(6);
        // Closing brings the sound forward from 4.4 s to 2.7 s. ElementsAre allows one time only,
        // so the choice cannot come in twice.
        EXPECT_THAT(game.timesOf("sound", "entry effect.mp3"), ElementsAre(DoubleNear(closes ? 2.7 : 4.4, 0.1)));
        EXPECT_FALSE(game.see("Paint_Close.png"));
        EXPECT_THAT(game.inView("DressUp_CharSelec_*"), SizeIs(4));
    }
}

TEST(DressUp, EachWayOutLeadsToOneScene) {
    struct Way {
        std::function<void(DressUp&)> take;
        const char* scene;
    };
    // Where two ways out are used in a row, the first decides: Home or back pressed soon after
    // Previous still ends at the puppy.
    const Way ways[] = {
        {[](DressUp& game) { game.tap(kHomeButton); }, "Level_Screen"},
        {[](DressUp& game) {
             // The finger is still down in the tray when back is pressed.
             game.down({278, 605}), game.back();
         },
         "Level_Screen"},
        {[](DressUp& game) { game.tap(kPrevious); }, "Puppy_View"},
        {[](DressUp& game) { game.press(kPrevious, 0.3), game.tap(kHomeButton); }, "Puppy_View"},
        {[](DressUp& game) { game.press(kPrevious, 0.7), game.back(); }, "Puppy_View"},
        {[](DressUp& game) { game.tap(kDone); }, "VoteView"},
    };
    for (const Way& way : ways) {
        DressUp game;
        way.take(game);
        game.wait(3);
        EXPECT_EQ(game.scene(), way.scene) << "way " << &way - ways;
        // Entering the right scene twice would pass the check above, so the entries are counted
        // too.
        EXPECT_THAT(game.timesOf("scene", way.scene), SizeIs(1));
    }
}

TEST(DressUp, TheFadeToTheContestGoesThroughBlack) {
    DressUp game;
    const auto sky = [&game] { return game.screenshot().at(400, 10); };
    const Colour room = sky();
    // Called directly and not through a tap, so the waits below count from the very start of the
    // fade.
    dress_up::DressUp_View::Done_Action();
    std::vector<Colour> shades;
    // Looks at 0.27, 0.52, 0.77 and 1.27 s: half dark, black, half lit again and fully lit. The
    // third shade is compared with half of the fourth, as the first is with half of the room.
    for (const double seconds : {0.27, 0.25, 0.25, 0.5}) {
        game.wait(seconds);
        shades.push_back(sky());
    }
    EXPECT_EQ(game.scene(), "VoteView");
    EXPECT_NEAR(shades[0].red, room.red / 2, 12);
    EXPECT_LT(shades[1].blue, 20);
    EXPECT_NEAR(shades[2].red, shades[3].red / 2, 12);
}

TEST(DressUp, DoneAsksForTheOutfitContestEvenAfterThePoolsOwn) {
    DressUp game;
    // Stands for a contest held earlier at the pool; Done must clear this flag as well as set its
    // own.
    globals.isPoolDecoration = true;
    game.tap(kDone);
    EXPECT_TRUE(globals.isDressUp);
    EXPECT_FALSE(globals.isPoolDecoration);
}

TEST(DressUp, CanBeFinishedThroughTheContestEvenAfterAToddler) {
    for (std::uint32_t seed : {1, 2, 3}) {
        DressUp game(0, seed);
        // The first seed goes without the random play, so a plain run is covered beside the two
        // disturbed ones.
        game.letToddlerPlay(seed, seed == 1 ? 0 : 30);
        game.playUntil([&] { return game.scene() == "VoteView"; });
        EXPECT_GE(game.timesSentToGallery(), 1);
        game.finish();
    }
}

}  // namespace
}  // namespace test
