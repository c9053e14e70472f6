/*
 * Shows one side of the vote. The layer holds the pictures of all rivals, stacked in one place,
 * with a vote button and a percentage bubble. showRival chooses the one picture to be seen and the
 * slides move the whole layer, so nothing is built anew between pairs.
 */
#include "Classes/vote/Candidate.h"

namespace game::vote {
namespace {

constexpr const char* kVoteButton = "VoteView_vote_button.png";

}  // namespace

Candidate::Candidate(Node& scene, Kind kind, const Layout& layout)
    : layout_(layout), layer_(addLayer(&scene, layout.offStage)) {
    const char* files = kind == Kind::DressUp ? "VoteView_Dressup0%d.png" : layout.decorationPictures;
    for (int i = 0; i < kContestants; ++i)
        pictures_[i] = addHiddenSprite(layer_, numbered(files, i + 1), layout.picture);
    button_ = addSprite(layer_, kVoteButton, layout.button);
    bubble_ = addShrunkSprite(layer_, layout.bubblePicture, layout.bubble);
    // A child of the bubble, so it grows and shrinks with it; half the bubble's size puts it in
    // the middle.
    percentage_ = addText(bubble_, "50%", 70, bubble_->size() / 2, kWhite);
}

bool Candidate::holds(Vec2 point) const {
    // `shown_` is tested first, as there is no picture to ask before the first showRival.
    return shown_ && (button_->holds(point) || shown_->holds(point));
}

void Candidate::showRival(int number) {
    shown_ = pictures_.at(number - 1);
    for (Sprite* picture : pictures_) picture->setVisible(picture == shown_);
}

void Candidate::slideIn() {
    runInstead(layer_, moveTo(1, kInPlace));
}

void Candidate::slideOutAfter(float wait) {
    layer_->run(sequence(delay(wait), moveTo(1, layout_.offStage)));
}

void Candidate::showRandomPercentage() {
    const auto springTo = [](Vec2 scale) { return eased(ease::elasticOut(1), scaleTo(0.5f, scale)); };
    // Gives 30 to 100: a draw of 34 reads "64 %". Each side draws for itself, so the two need not
    // add up to 100.
    percentage_->setText(numbered("%d %", 30 + randomBelow(71)));
    bubble_->run(sequence(springTo({0.5f, 0.4f}), delay(1.5f), springTo({0, 0})));
}

void Candidate::turnBackAfter(float wait) {
    button_->run(ImageChange::create(kVoteButton, wait));
}

}  // namespace game::vote
