"""What the game's report and the player's script tell of a play-through: the spoken lines that the game played, what
began over each, and what stopped it."""

from dataclasses import dataclass, field

FRAME = 1 / 60


@dataclass
class Play:
    """One spoken line, as the game's report tells it and as the recording holds it."""
    start: float
    name: str
    words: str
    length: float
    stopped: float | None = None
    stopped_by: str = ""
    over: list = field(default_factory=list)  # lines that began while this one sounded
    found: float | None = None  # where it begins in the recording, in seconds
    above_rest: float | None = None  # decibels above everything else that sounded with it
    # How strongly its last words are in the recording, as a share of how strongly the whole line is: near 1 if they
    # sounded, near 0 if they did not, whatever other sounds played over them.
    tail: float | None = None
    in_word: bool = False  # whether the game stopped it while a word was sounding

    @property
    def played(self):
        return (self.stopped if self.stopped is not None else self.start + self.length) - self.start

    @property
    def heard_to_its_end(self):
        return self.stopped is None and self.tail is not None and self.tail > 0.6

    def verdict(self):
        if self.found is None:
            return "not found in the recording"
        if self.stopped is None:
            return "whole" if self.heard_to_its_end else "cut short in the recording"
        where = "mid-word" if self.in_word else "between words"
        return f"stopped {where} after {self.played:.2f} s of {self.length:.2f} s by {self.stopped_by}"


def touch_times(script):
    """Game times of the touches that the player's script makes, as `replay` runs it."""
    times, now = [], 0.0
    for line in script.read_text().splitlines():
        verb, *numbers = line.split() or [""]
        if verb == "wait":
            now += float(numbers[0])
        elif verb in ("down", "up", "tap", "drag"):
            times.append((round(now, 3), verb))
            now += {"tap": 2 * FRAME, "drag": float(numbers[-1]) + FRAME if numbers else 0}.get(verb, 0)
    return times


def read_report(report, script, lines):
    """The spoken lines that the game played, what each overlapped, and the time the device opened."""
    events = [line.split("\t") for line in report.read_text().splitlines()]
    events = [(float(time), kind, rest[0] if rest else "") for time, kind, *rest in events if kind != "ok"]
    opened = next(time for time, kind, _ in events if kind in ("sound", "music"))
    touches = touch_times(script)
    plays, playing = [], {}
    for time, kind, subject in events:
        if kind == "sound" and subject in lines:
            words, length = lines[subject]
            play = Play(time, subject, words, length)
            for other in plays:
                if other.start < time < other.start + other.played:
                    other.over.append(subject)
            plays.append(play)
            playing.setdefault(subject, []).append(play)
        elif kind == "stop":
            open_plays = [p for p in playing.get(subject, []) if p.stopped is None and time < p.start + p.length]
            if open_plays:
                play = open_plays[-1]
                play.stopped = time
                play.stopped_by = cause(time, events, touches, subject)
    return plays, opened


def cause(time, events, touches, stopped):
    """What happened in the frame that stopped a line: a touch, a new scene, or the sounds that began."""
    near = lambda at: abs(at - time) < FRAME * 1.5
    reasons = [f"a touch ({verb})" for at, verb in touches if near(at)]
    reasons += [f"the {subject} scene" for at, kind, subject in events if kind == "scene" and near(at)]
    # A scene reports itself to the host as it is built, before its transition.
    reasons += ["the next scene, as it was built" for at, kind, subject in events
                if kind == "host" and subject == "sendScreen" and near(at)][:1]
    begun = [subject for at, kind, subject in events if kind == "sound" and near(at) and subject != stopped]
    if begun:
        reasons.append("what began then: " + ", ".join(dict.fromkeys(begun)))
    return "; ".join(reasons) or "nothing that the report shows"
