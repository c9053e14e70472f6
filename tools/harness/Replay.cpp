/*
 * Turns script lines into calls on a HeadlessGame and writes what follows as lines of
 * tab-separated fields. replay() hands each line to a Replayer, which takes it apart with Words,
 * runs the command, reports the events that are new since the last report and closes with "ok". A
 * malformed line ends the replay with an exception that names it, while a screenshot that cannot
 * be written is only reported.
 */
#include "tools/harness/Replay.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/base/Text.h"
#include "tools/harness/CommandLine.h"

namespace harness {
namespace {

// Applies to coordinates, times and finger numbers alike, in both directions.
constexpr double kLargestNumber = 1e9;

/// The words of one command, taken from left to right.
class Words {
public:
    explicit Words(const std::string& line) : words_(line) {}

    std::string word() {
        std::string text;
        words_ >> text;
        return text;
    }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        // For blank text find_last_not_of gives npos, and npos + 1 is 0, so the result is empty. A
        // carriage return from a script with Windows line ends goes too.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    Vec2 point() {
        const auto x = number<float>(word());
        return {x, number<float>(word())};
    }

    // These close a command: nothing may follow.

    void end() {
        if (!word().empty()) throw MalformedScript("too many words");
    }

    double seconds() {
        const auto value = number<double>(word());
        if (value < 0) throw MalformedScript("time cannot run backwards");
        end();
        return value;
    }

    int finger() {
        const std::string text = word();
        // The finger may be left out and is then 0, as in HeadlessGame's own defaults.
        const int value = text.empty() ? 0 : number<int>(text);
        if (value < 0) throw MalformedScript("a finger's number cannot be negative");
        end();
        return value;
    }

private:
    template <class Number>
    static Number number(const std::string& text) {
        const auto value = engine::parseNumber<Number>(text);
        // The comparison is negated so that NaN is refused as well: each comparison with NaN is
        // false, and a plain `>` would let it through.
        if (!value || !(std::fabs(*value) <= kLargestNumber)) throw MalformedScript("a number is missing or unusable");
        return *value;
    }

    std::istringstream words_;
};

class Replayer {
public:
    Replayer(HeadlessGame& game, std::ostream& report) : game_(game), report_(report) {}

    // Blank lines and comments get no "ok". The flush lets a program at the other end of a pipe
    // wait for the "ok" before it sends its next command.
    void run(const std::string& line) {
        Words words(line);
        const std::string verb = words.word();
        if (verb.empty() || verb.starts_with('#')) return;
        execute(verb, words);
        reportEvents();
        report_ << fmt::format("{:.3f}\tok\n", game_.now()) << std::flush;
    }

    // Goes by index because the game's list of events grows between calls. The list must not be
    // cleared during a replay, or reported_ would point past events that were never written.
    void reportEvents() {
        for (; reported_ < game_.events().size(); ++reported_) {
            const Event& event = game_.events()[reported_];
            report_ << fmt::format("{:.3f}\t{}\t{}{}{}\n", event.time, event.kind, oneField(event.subject),
                                   event.detail.empty() ? "" : "\t", oneField(event.detail));
        }
    }

private:
    void execute(const std::string& verb, Words& words) {
        if (verb == "wait") return game_.wait(words.seconds());
        if (verb == "down") return touch(&HeadlessGame::down, words);
        if (verb == "move") return touch(&HeadlessGame::move, words);
        if (verb == "up") return touch(&HeadlessGame::up, words);
        if (verb == "cancel") return game_.cancel(words.finger());
        if (verb == "tap") return tap(words);
        if (verb == "drag") return drag(words);
        if (verb == "banner") return game_.banner(words.rest());
        if (verb == "shot") return shot(words.rest());
        // The commands above use up their own words, and those below take none, so one check
        // serves them all. It comes before the unknown-command error: `hop 1` fails with "too many
        // words", `hop` with "unknown command".
        words.end();
        if (verb == "back") return game_.back();
        if (verb == "pause") return game_.pause();
        if (verb == "resume") return game_.resume();
        if (verb == "lose-context") return game_.loseContext();
        if (verb == "nodes") return listNodes();
        throw MalformedScript("unknown command");
    }

    void touch(void (HeadlessGame::*event)(Vec2, int), Words& words) {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated and finger() must come last. The whole line is parsed before the game is
        // touched.
        const Vec2 point = words.point();
        (game_.*event)(point, words.finger());
    }

    void tap(Words& words) {
        const Vec2 point = words.point();
        words.end();
        game_.tap(point);
    }

    void drag(Words& words) {
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        game_.drag(from, to, words.seconds());
    }

    void shot(const std::string& file) {
        if (file.empty()) throw MalformedScript("the file name is missing");
        if (game_.saveScreenshot(file)) return;
        // Events that came before go out first, so that the report stays in order of time.
        reportEvents();
        report_ << fmt::format("{:.3f}\terror\tCannot write {}\n", game_.now(), file);
    }

    void listNodes() {
        reportEvents();
        for (const Sight& sight : game_.sights()) {
            report_ << fmt::format("{:.3f}\tnode\t{}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{}\t{:d}\n", game_.now(),
                                   oneField(sight.name), sight.box.min.x, sight.box.min.y, sight.box.max.x,
                                   sight.box.max.y, sight.opacity, sight.shown);
        }
    }

    // Tabs separate the fields and newlines the records, so neither may appear inside a label's
    // text or an error message.
    static std::string oneField(std::string text) {
        std::ranges::replace_if(
            text, [](char letter) { return letter == '\t' || letter == '\n'; }, ' ');
        return text;
    }

    HeadlessGame& game_;
    std::ostream& report_;
    std::size_t reported_ = 0;
};

}  // namespace

void replay(HeadlessGame& game, std::istream& script, std::ostream& report) {
    Replayer replayer(game, report);
    // What happened during the launch, such as faults in the asset folder, is reported before the
    // first command.
    replayer.reportEvents();
    report.flush();
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            replayer.run(line);
        } catch (const MalformedScript& error) {
            throw MalformedScript(fmt::format("line {}: {}: {}", number, error.what(), line));
        }
    }
}

int replayCommandLine(const CommandLine& line, Launch launch, const HeadlessGame::FrameWrapper& pace) {
    if (line.words.size() > 1) throw BadUsage{};
    std::ifstream file;
    if (!line.words.empty()) {
        file.open(line.words[0]);
        if (!file) throw std::runtime_error("Cannot read " + line.words[0]);
    }
    launch.printsLog = true;
    HeadlessGame game(launch);
    if (pace) game.wrapFrames(pace);
    // Without a script name the file was never opened, and standard input is read instead.
    replay(game, file.is_open() ? file : std::cin, std::cout);
    return 0;
}

}  // namespace harness
