#!/usr/bin/python3
"""Plays one round by keys under Orca and checks what Orca spoke.

Started by orca_check.sh with Orca, speech-dispatcher (its speech written to
a file, the one argument) and quillmoor running under a window manager. It
gives real key presses with xdotool and waits on Orca's speech alone, as a
blind player would: Enter on Start Play, C until Orca says it is the
player's turn, Space to pick the focused card, Right and Left to come back
to it, Escape and Enter for a refused Play and Enter to close its box, then
Space and Enter on runs of the lowest cards, as many as the set to beat
holds, until a set is laid (passing, and C round to the next turn, while
none is). It checks that
Orca spoke the turn, a computer seat's move, the player's own set, the picked
card on coming back to it, and the refusal's reason. Exits 0 when all were
spoken, 1 with what was missing and everything spoken otherwise.
"""
import re
import subprocess
import sys
import time

MOVE = re.compile(r"Player [1-3] (has played: |has control and has played: |passed)")


class Speech:
    def __init__(self, path):
        self.path = path
        self.mark = 0

    def all(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return " ".join(f.read().split())

    def since_mark(self):
        return self.all()[self.mark:]

    def set_mark(self):
        self.mark = len(self.all())

    def wait_for(self, pattern, seconds):
        """True once the speech since the mark matches; false after the time."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if re.search(pattern, self.since_mark()):
                return True
            time.sleep(0.1)
        return re.search(pattern, self.since_mark()) is not None


SIZES = {"pair": 2, "triple": 3, "four": 4}


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def lay_set(speech, size):
    """Plays each run of `size` neighbouring cards from the lowest until one
    is laid; a refusal's box is closed with Enter."""
    for first in range(13 - size + 1):
        key("Home")
        for _ in range(first):
            key("Right")
        time.sleep(0.5)
        speech.set_mark()
        for picked in range(size):
            if picked > 0:
                key("Right")
            key("space")
        time.sleep(0.5)
        key("Return")
        if speech.wait_for(r"You played the|Error encountered", 5) and \
                "You played the" in speech.since_mark():
            return True
        key("Return")  # closes the refusal's box
        time.sleep(1)
    return False


def main():
    speech = Speech(sys.argv[1])
    failures = []

    if not speech.wait_for(r"Start Play", 60):
        print("orca_check: Orca never spoke the focused Start Play button")
        print("orca_check: spoken: " + speech.all())
        return 1
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "Quillmoor for Win95", "windowactivate", "--sync"], check=False)

    speech.set_mark()
    key("Return")
    for _ in range(4):
        if speech.wait_for(r"Your turn", 3):
            break
        speech.set_mark()
        key("c")
    turn = re.search(r"Your turn", speech.since_mark()) is not None
    if not turn:
        failures.append("the turn was never spoken")

    # Pick the focused card, leave it and come back; Orca may speak a while
    # after each key on a busy machine.
    time.sleep(1)
    key("space")
    time.sleep(2)
    key("Right")
    time.sleep(2)
    speech.set_mark()
    key("Left")
    if not speech.wait_for(r"picked", 4):
        failures.append("the picked card did not say so when the focus came back")

    # Play nothing: the box's reason.
    key("Escape")
    time.sleep(1)
    speech.set_mark()
    key("Return")
    if not speech.wait_for(r"No card is picked", 4):
        failures.append("the refusal's reason was not spoken")
    time.sleep(0.5)
    key("Return")
    time.sleep(1)

    # The player's own set: with control a single, else a set of as many
    # cards as the one to beat, tried on neighbouring cards of the sorted
    # hand from the lowest up; on a five-card set, or when none beats it, a
    # pass, and C round to the next turn.
    laid = False
    for _ in range(4):
        said = re.findall(r"Your turn(, you have control)?\.(?: The last set played: ([^.]*)\.)?",
                          speech.all())
        control, to_beat = said[-1] if said else ("", "")
        size = 1 if control or "," not in to_beat else SIZES.get(to_beat.split(",")[0], 0)
        laid = size > 0 and lay_set(speech, size)
        if laid:
            break
        speech.set_mark()
        key("p")
        speech.wait_for(r"You passed", 5)
        for _ in range(4):
            if speech.wait_for(r"Your turn", 3):
                break
            speech.set_mark()
            key("c")
    if not laid:
        failures.append("no set of the player's was laid")
    speech.wait_for(MOVE.pattern, 3)
    if MOVE.search(speech.all()) is None:
        failures.append("no computer seat's move was spoken")

    for failure in failures:
        print("orca_check: " + failure)
    if failures:
        print("orca_check: spoken: " + speech.all())
        return 1
    print("orca_check: spoken: " + speech.all())
    print("orca_check: Orca spoke the turn, a computer move, the player's own set, the picked "
          "card and the refusal's reason")
    return 0


if __name__ == "__main__":
    sys.exit(main())
