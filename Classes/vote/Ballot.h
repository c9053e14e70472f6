#pragma once

#include "Classes/toolkit/ProgressBadge.h"
#include "Classes/vote/Candidate.h"

namespace game::vote {

/// The voting: a phone that shows five pairs of rivals, one after another. Whom the child votes for is not kept.
class Ballot : public ScenePart {
public:
    enum class Vote { None, Counted, Last };

    Ballot(Node& scene, const Stage& stage);

    /// Slides the phone in, and then the first pair.
    void open();
    Vote voteAt(Vec2 point);
    bool skipButtonHolds(Vec2 point) const { return voting_open && skipButton_->holds(point); }
    void skip();

private:
    static constexpr int kVotesWanted = 5;

    void furnishPanel();
    void scheduleNextPair(float wait);
    void generateRndmDressup() { bringInPair(); }
    void generateRndmDecoration();
    void bringInPair();
    void pointAtBothPictures();
    void hintAtVoteButton() { stage_.vote_hint->BlinkHint({756, 301}, 5); }
    void hideHints();

    bool isPairOpen() const;
    void count(Candidate& chosen);
    void changePair(Candidate& chosen);
    void close();

    const Stage& stage_;
    Sprite* hand_;
    Layer* panel_layer;
    Candidate left_;
    Candidate right_;
    /// The left vote button stands for both sides.
    Sprite* pair_open_marker = left_.voteButton();
    ProgressBadge voteBar_;
    std::array<Sprite*, kVotesWanted> voteIcons_{};
    Sprite* skipButton_ = nullptr;
    /// The last vote is not added.
    int votes = 0;
    bool voting_open = false;
    bool handUsed_ = false;
};

}  // namespace game::vote
