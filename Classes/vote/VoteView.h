/*
 * Holds the parts of the contest scene and the steps of its storyboard. The stage is built first
 * and lent to the ballot and the results, which each run their own part of the show while this
 * class leads from one to the other.
 */
#pragma once

#include "Classes/toolkit/Level.h"
#include "Classes/vote/Ballot.h"
#include "Classes/vote/Results.h"

namespace game::vote {

/// The contest that follows the dress-up and the pool decoration: an invitation, five votes, a count-down, the results.
class VoteView final : public Level {
public:
    VoteView();

    static std::shared_ptr<VoteView> create() { return std::make_shared<VoteView>(); }
    static ScenePtr scene() { return Scene::holding<VoteView>("VoteView"); }

    void redirLevel() override { roundFadeTo(SceneId::LevelScreen, 0.8f); }

private:
    Stage buildStage();
    void addInvitation();
    void addCountdown();
    void addArrowsOfKind();
    Node* nextArrow() const { return arrows()->childWithTag(kNextTag); }
    Node* previousArrow() const { return arrows()->childWithTag(kPreviousTag); }

    void touchBegan(Vec2 point) override;

    // The storyboard.
    void Start_Vocal();
    void startVoting();
    void skipVoting();
    void thankTheVoter();
    void startCountdownAfter(float wait);
    void ResultIn();
    void Snd321GO();
    void timer();
    void showResults();
    void result_declared();

    // In drawing order.
    const Stage stage_ = buildStage();
    // Members are initialised in the order they are declared, so stage_ must stay ahead of this
    // one and of results_, which both take it.
    Ballot ballot_{*this, stage_};
    Layer* results_backdrop_layer = addLayer(this, kOffLeft);
    Results results_{*this, stage_};
    std::array<Node*, 3> invitation_{};
    Sprite* doneButton_ = nullptr;
    Sprite* thankYou_ = nullptr;
    Sprite* countdownPopup_ = nullptr;
    Label* countdownTitle_ = nullptr;
    Label* countdownDigit_ = nullptr;

    // One more than the first digit shown, because timer lowers it before writing.
    int countdown = 4;
};

}  // namespace game::vote
