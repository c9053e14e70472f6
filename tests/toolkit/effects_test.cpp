/*
 * Tries the toolkit's animations, hint hand, bursts, scene fade and masks on an empty stage,
 * without a level around them. Each test starts an effect, moves the game's clock with wait, and
 * looks at the sprites or sounds just before and after the moment when something should change.
 */
#include "Classes/toolkit/Level.h"
#include "Classes/toolkit/MaskNode.h"
#include "engine_additions/RoundFadeTransition.h"
#include "support/GameTest.h"

namespace test {
namespace {

constexpr Vec2 kHome{300, 200};

// The order of the members matters: the sprite is put on the stage's root, so the stage must be
// built first.
struct Toolkit : Test {
    EmptyStage stage;
    Sprite* sprite = addSprite(stage.root, "fire.png", kHome);
};

TEST_F(Toolkit, EntryEffectsStartAndEndWhereTheyShould) {
    // Off-screen places lie one canvas of 1024 by 768 away from kHome: 200 + 768 = 968 above, 300
    // - 1024 = -724 to the left. The value 12 stands for an effect without a case of its own,
    // which must leave the sprite as it was.
    const struct {
        ActionEffects effect;
        Vec2 waitsAt, endsAt;
        float endScale;
    } cases[] = {{EnterFromTop, {300, 968}, kHome, 2},
                 {EnterFromLeft, {-724, 200}, kHome, 2},
                 {ExitToBottom, kHome, {300, -568}, 2},
                 {ExitToRight, kHome, {1324, 200}, 2},
                 {PressScale, kHome, kHome, 1},
                 {Shake, kHome, kHome, 2},
                 {Jelly, kHome, kHome, 1},
                 {static_cast<ActionEffects>(12), kHome, kHome, 2}};
    for (const auto& [effect, waitsAt, endsAt, endScale] : cases) {
        sprite->setPosition(kHome);
        sprite->setScale(2);
        EntryEffects::EntryAction(sprite, 0.2f, 0.5f, effect);
        // Of the two times given, 0.5 is the wait and 0.2 the length: at 0.4 s nothing has moved
        // yet, and by 1 s the effect is over.
        stage.wait(0.4);
        EXPECT_EQ(sprite->position(), waitsAt) << effect;
        stage.wait(0.6);
        EXPECT_EQ(sprite->position(), endsAt) << effect;
        EXPECT_EQ(sprite->scale().x, endScale) << effect;
    }
}

TEST_F(Toolkit, OnlyStoppingAllActionsPreventsAnImageChange) {
    sprite->run(ImageChange::create("Indication.png", 0.5f));
    sprite->stopActions();
    sprite->run(ImageChange::create("Hidden_fire.png", 1))->stop();
    // At 0.9 s the change due at 0.5 s has been prevented by stopActions, while the one due at 1
    // s, stopped through its own stop(), still happens.
    stage.wait(0.9);
    EXPECT_EQ(sprite->texture()->name(), "fire.png");
    stage.wait(0.1);
    EXPECT_EQ(sprite->texture()->name(), "Hidden_fire.png");
}

TEST_F(Toolkit, AHandHiddenWhileItWaitsIsSeenInTheNextHint) {
    HintAnimation* hint = stage.root->add(HintAnimation::create());
    hint->BlinkHint(kHome, 1);
    stage.wait(0.5);
    EXPECT_FALSE(stage.see("Tovrane Hand.png"));
    hint->HideHint();
    // Starts while the first hint would still be waiting. The hand must be in view again, 150 of
    // the 200 units along its way after 0.5 s.
    hint->OneWayHintAnimation(0, kHome, {500, 200}, 3, 1);
    stage.wait(0.5);
    EXPECT_THAT(stage.see("Tovrane Hand.png").value().position, IsNear(Vec2(450, 200), 1));
}

TEST_F(Toolkit, TwoRequestsMakeOneBurstAtTheFirstTimeAndOfTheLatestKind) {
    ParticleSetup* bursts = stage.root->add(ParticleSetup::create());
    audio().playLooped("Water Splash.mp3");
    bursts->ResetParticle(Burst::Tool, kHome, 1);
    bursts->ResetParticle(Burst::Phase, kHome, 2);
    stage.wait(3);
    // The first request sets the time, 1 s, and the second the kind, whose sound is particle 2.
    // The splash looped above must have been silenced by then.
    EXPECT_THAT(stage.timesOf("sound", "particle 2.mp3"), ElementsAre(1));
    EXPECT_EQ(stage.timesHeard("particle 1.mp3"), 0);
    EXPECT_THAT(stage.audio().loops(), IsEmpty());
}

TEST_F(Toolkit, TheRoundFadeSwapsScenesHalfWayAndNothingIsMadeOfNothing) {
    EXPECT_FALSE(director().replace([] { return RoundFadeTransition::create(1, nullptr); }));
    EXPECT_EQ(MaskNode::createMaskForObject(nullptr, Sprite::create("fire.png")), nullptr);

    const auto next = std::make_shared<Scene>("Next");
    director().replace([&] { return RoundFadeTransition::create(1, next); });
    // Of a fade lasting 1 s, 0.48 s is just short of the middle and 0.5 s is the swap itself.
    stage.wait(0.48);
    EXPECT_TRUE(stage.root->isVisible() && !next->isVisible());
    stage.wait(0.02);
    EXPECT_TRUE(!stage.root->isVisible() && next->isVisible());
    stage.wait(0.5);
    EXPECT_EQ(stage.scene(), "Next");
}

}  // namespace
}  // namespace test
