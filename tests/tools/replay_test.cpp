/*
 * Runs short scripts through replay() on a headless game and checks the tab-separated report,
 * including the game time that starts its lines. Malformed lines are expected to throw with their
 * line number. The last test hands the game its own speakers and shows that the journal goes its
 * own way whatever they answer.
 */
#include <sstream>

#include "support/GameTest.h"
#include "tools/harness/Replay.h"

namespace test {
namespace {

std::string reportOf(const std::string& script) {
    HeadlessGame game;
    std::istringstream in(script);
    std::ostringstream out;
    replay(game, in, out);
    return out.str();
}

TEST(Replay, ReportsWhatEachCommandDid) {
    const std::string report = reportOf("# the splash\n\nwait 0.5\nnodes\nmove 1 1\ntap 538 203\n");
    EXPECT_THAT(report, StartsWith("0.000\thost\tcall_multilang\t13\n"));
    // The comment and the empty line of the script leave no trace: after the scene at 0.000 comes
    // the ok of the wait, at 0.500.
    EXPECT_THAT(report, HasSubstr("0.000\tscene\tSplashActivity\n0.500\tok\n"
                                  "0.500\tnode\tsplash_pellucor_landscape.png\t0.0\t0.0\t1024.0\t768.0\t255\t1\n"));
    // The first two ok lines answer nodes and move, which take no game time. The tap then takes
    // two frames, from 0.500 to 0.533.
    EXPECT_THAT(report, HasSubstr("0.500\tok\n0.500\tok\n0.517\tsound\tOther button.mp3\n"));
    EXPECT_THAT(report, EndsWith("0.533\tscene\tMain_Screen\n0.533\tok\n"));
}

TEST(Replay, AMalformedLineEndsTheRunWithItsNumber) {
    for (const std::string line :
         {"jump", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "down 1 2 x", "shot", "back 1"}) {
        EXPECT_THAT([&] { reportOf("wait 0\n" + line); }, ThrowsMessage<MalformedScript>(StartsWith("line 2:")))
            << line;
    }
}

/// Speakers that write down what they are asked to do, and never say that anything is playing.
class Speakers final : public engine::AudioOutput {
public:
    explicit Speakers(std::vector<std::string>& heard) : heard_(heard) {}

    bool playEffect(engine::EffectId, const std::string& path, bool) override {
        // Without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole path is
        // kept.
        heard_.push_back("effect " + path.substr(path.rfind('/') + 1));
        return true;
    }
    bool playMusic(const std::string& path) override {
        heard_.push_back("music " + path.substr(path.rfind('/') + 1));
        return true;
    }

private:
    std::vector<std::string>& heard_;
};

TEST(Replay, SpeakersHearWhatThePlayerHearsAndTheJournalStillKeepsTime) {
    std::vector<std::string> heard;
    HeadlessGame game({.speakers = [&heard] { return std::make_unique<Speakers>(heard); }});
    game.tap(game.see("play_portrait.png").value().centre());
    EXPECT_THAT(heard, ElementsAre("effect Other button.mp3"));
    // The speakers say that nothing plays; the journal still has the button's sound playing.
    EXPECT_TRUE(game.audio().isSaying());
    game.wait(2);
    EXPECT_THAT(heard, Contains(StartsWith("music ")));
}

}  // namespace
}  // namespace test
