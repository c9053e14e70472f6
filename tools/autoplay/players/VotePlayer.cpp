#include "tools/autoplay/Player.h"

namespace autoplay {
namespace {

/// Accepts the invitation, casts all five votes and watches the results.
class VotePlayer final : public Player {
public:
    using Player::Player;

    void takeTurn() override {
        if (const auto done = hand.see("VoteView_done.png")) {
            hand.wait(1);
            return hand.tap(done->centre());
        }
        const auto choices = choicesAtRest();
        if (choices.empty() || !hand.see("VoteView_vote_icon.png") || hand.see("Setting_blue.png")) return;
        // What has been heard so far differs from seed to seed, and so does the taste.
        hand.tap(choices[hand.game().events().size() % choices.size()].centre());
        hand.wait(3.5);
    }

private:
    /// Both pictures and both vote buttons, if they have stopped sliding.
    std::vector<Sight> choicesAtRest() {
        const auto before = choicesInView();
        hand.wait(0.2);
        const auto now = choicesInView();
        const bool atRest = now.size() == 4 && before.size() == 4 && now[0].position == before[0].position;
        return atRest ? now : std::vector<Sight>{};
    }

    std::vector<Sight> choicesInView() const {
        std::vector<Sight> choices;
        for (const char* name : {"VoteView_Dressup*", "VoteView_Designing*", "VoteView_vote_*button.png"}) {
            for (const Sight& choice : hand.seeAll(name)) choices.push_back(choice);
        }
        return choices;
    }
};

const Plays<VotePlayer> kVote{"VoteView"};

}  // namespace
}  // namespace autoplay
