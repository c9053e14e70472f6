#pragma once

#include "Classes/vote/Contest.h"

namespace game::vote {

/// The left or right half of a pair: a rival's picture with its vote button and its percent bubble.
class Candidate {
public:
    struct Layout {
        Vec2 offStage;
        const char* decorationPictures;
        Vec2 picture;
        Vec2 button;
        const char* bubblePicture;
        Vec2 bubble;
        Vec2 burst;
    };

    Candidate(Node& scene, Kind kind, const Layout& layout);

    Layer* layer() const { return layer_; }
    Sprite* voteButton() const { return button_; }
    Vec2 burstPoint() const { return layout_.burst; }
    /// As if it had slid in, wherever it is.
    bool holds(Vec2 point) const;

    /// Shows picture 1 to 4.
    void showRival(int number);
    void slideIn();
    void slideOutAfter(float wait);
    void showRandomPercentage();
    void turnGreen() { button_->setPicture("VoteView_vote_Greenbutton.png"); }
    void turnBackAfter(float wait);

private:
    const Layout& layout_;
    Layer* layer_;
    std::array<Sprite*, kContestants> pictures_{};
    Sprite* shown_ = nullptr;
    Sprite* button_;
    Sprite* bubble_;
    Label* percentage_;
};

}  // namespace game::vote
