#!/usr/bin/python3
"""Plays a whole game by keys under Orca and checks what Orca spoke.

Started by orca_check.sh with Orca, speech-dispatcher (its speech written to
a file, the one argument) and the seeded window running under a window
manager. The window's deal is fixed (tests/app/seeded_window.h), and played
by these keys its game brings a computer seat down to one card and ends with
a winner; orca_check_path_test.cpp plays the same keys in the same window
under offscreen and fails when that no longer holds. Each key is chosen from
what Orca speaks, as a blind player would choose it, and the keys that move
the game depend only on whose turn it is and what lies on the table, so that
a slow reader changes nothing in the game:
  - Enter on Start Play, C until Orca says it is the player's turn;
  - Space to pick the focused card, Right and Left to come back to it,
    Escape, Enter for a refused Play and Enter to close its box;
  - the player's own set: Space and Enter on runs of neighbouring cards from
    the lowest, as many as the set to beat holds (one with control), until a
    set is laid; passing, and C round to the next turn, while none is;
  - T for the whole table, then Alt+O and Enter twice for cheat mode on and
    off, on a computer seat's turn;
  - the game to its end: C on the computer seats' turns, P on the player's,
    and where P is refused the lowest single, or the highest when the lowest
    is refused.
It checks that Orca spoke the turn, a computer seat's move, the player's own
set, the picked card on coming back to it, the refusal's reason, the table's
summary, both of cheat mode's confirmations without the last move told again,
a seat down to one card and, in the winner's box, the set that won, and after
it Start Play with no Continue before it; and that Orca read Continue without
naming the panel of the play buttons. Every wait
is bounded. Exits 0 when all held, 1 with what failed and everything spoken
otherwise.
"""
import re
import subprocess
import sys
import time

MOVE = re.compile(r"Player [1-3] (has played: |has control and has played: |passed)")
SUMMARY = re.compile(r"Player 1, \d+ cards?\. Player 2, \d+ cards?\. Player 3, \d+ cards?\. "
                     r"Your hand, \d+ cards?\. Table: ")
WIN = re.compile(r"Player ([1-4]) wins\.\s+(Player \1 laid the [^.]+, its last cards?\.|You win\.)")
ONE_CARD = re.compile(r"Player [1-3] has one card left")
# What Continue's description tells of a move: said again after a menu
# command, it would be the last move told twice.
TOLD_MOVE = re.compile(r"You played the|You passed|has played: |Player [1-3] passed")
SIZES = {"pair": 2, "triple": 3, "four": 4}


class Failed(Exception):
    """The check cannot go on: what it waited for was not spoken."""


class Speech:
    def __init__(self, path):
        self.path = path
        self.mark = 0

    def all(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return " ".join(f.read().split())

    def position(self):
        return len(self.all())

    def since(self, position):
        return self.all()[position:]

    def since_mark(self):
        return self.since(self.mark)

    def set_mark(self):
        self.mark = self.position()

    def wait_for(self, pattern, seconds):
        """True once the speech since the mark matches; false after the time."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if re.search(pattern, self.since_mark()):
                return True
            time.sleep(0.1)
        return re.search(pattern, self.since_mark()) is not None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def pick(speech):
    """Space on the focused card. The next Space waits until Orca has said
    this one picked, so that the two never reach the window so close together
    that it takes the second for a repeat of the first. Orca says "selected",
    or, while it still reads the card that the focus has just come to,
    "picked" after its name."""
    speech.set_mark()
    key("space")
    if not speech.wait_for(r"selected|picked", 5):
        raise Failed("a picked card was not said to be picked")
    time.sleep(0.3)


def play_picked(speech):
    """Enter on the picked cards: true when they were laid, false when a
    box refused them, which Enter closes."""
    speech.set_mark()
    key("Return")
    if not speech.wait_for(r"You played the|Error encountered|wins\.", 10):
        raise Failed("nothing was said after Enter on the picked cards")
    if "Error encountered" not in speech.since_mark():
        return True
    time.sleep(0.5)
    close_box(speech)
    return False


def close_box(speech):
    """Enter on a box; the focus goes back to the hand."""
    speech.set_mark()
    key("Return")
    speech.wait_for(r"Your hand", 5)
    time.sleep(0.3)


def lay_set(speech, size):
    """Plays each run of `size` neighbouring cards from the lowest until one
    is laid."""
    for first in range(13 - size + 1):
        key("Home")
        for _ in range(first):
            key("Right")
        time.sleep(0.3)
        for picked in range(size):
            if picked > 0:
                key("Right")
            pick(speech)
        if play_picked(speech):
            return True
    return False


def lay_a_single(speech):
    """The lowest single, or the highest when the lowest is refused."""
    for end in ("Home", "End"):
        key(end)
        time.sleep(0.3)
        pick(speech)
        if play_picked(speech):
            return
    raise Failed("neither the lowest nor the highest single was laid")


def continue_to_the_turn(speech):
    """C until Orca says it is the player's turn; C on the player's turn
    does nothing."""
    for _ in range(4):
        if speech.wait_for(r"Your turn", 3):
            return True
        speech.set_mark()
        key("c")
    return speech.wait_for(r"Your turn", 3)


def players_move(speech):
    """P, and a single where P is refused; returns what was spoken since P.
    On a computer seat's turn P does nothing."""
    start = speech.position()
    speech.set_mark()
    key("p")
    speech.wait_for(r"You passed|You have control, so you must lay a set|You cannot pass|wins\.",
                    4)
    said = speech.since_mark()
    if "You cannot pass" in said:
        time.sleep(0.5)
        close_box(speech)
        lay_a_single(speech)
    elif "You have control" in said:
        lay_a_single(speech)
    return speech.since(start)


def play_to_the_end(speech, failures):
    """C while a computer seat has the turn, the player's move on its own;
    true once the winner's box has been read and closed, false when Orca
    has fallen silent or the game goes on too long."""
    silent = 0
    for _ in range(120):
        speech.set_mark()
        key("c")
        speech.wait_for(r"notification|Your turn|wins\.", 3)
        said = speech.since_mark()
        if "wins." not in said and ("Your turn" in said or "notification" not in said):
            said += players_move(speech)
        if "wins." in said:
            speech.wait_for(WIN.pattern, 5)
            time.sleep(1)
            speech.set_mark()
            key("Return")
            if not speech.wait_for(r"Start Play", 5):
                raise Failed("Start Play was not spoken after the winner's box")
            after_box = speech.since_mark().split("Start Play")[0]
            if "Continue" in after_box:
                failures.append("after the winner's box Orca read Continue before Start Play: %r"
                                % after_box)
            return True
        silent = silent + 1 if not said.strip() else 0
        if silent == 3:
            return False
    return False


def check(speech, failures):
    if not speech.wait_for(r"Start Play", 60):
        raise Failed("Orca never spoke the focused Start Play button")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "Quillmoor for Win95", "windowactivate", "--sync"], check=False)

    speech.set_mark()
    key("Return")
    if not continue_to_the_turn(speech):
        raise Failed("the turn was never spoken")

    # Pick the focused card, leave it and come back; Orca may speak a while
    # after each key on a busy machine.
    time.sleep(1)
    pick(speech)
    key("Right")
    time.sleep(1.5)
    speech.set_mark()
    key("Left")
    if not speech.wait_for(r"picked", 4):
        failures.append("the picked card did not say so when the focus came back")

    # Play nothing: the box's reason.
    speech.set_mark()
    key("Escape")
    speech.wait_for(r"Picks cleared", 4)
    time.sleep(0.5)
    speech.set_mark()
    key("Return")
    if not speech.wait_for(r"No card is picked", 4):
        failures.append("the refusal's reason was not spoken")
    time.sleep(0.5)
    close_box(speech)

    # The player's own set: with control a single, else a set of as many
    # cards as the one to beat; on a five-card set, or when no run beats it,
    # a pass, and C round to the next turn.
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
        if not speech.wait_for(r"You passed", 5):
            raise Failed("a pass was not spoken")
        speech.set_mark()
        if not continue_to_the_turn(speech):
            raise Failed("the turn did not come back after a pass")
    if not laid:
        raise Failed("no set of the player's was laid")
    speech.wait_for(MOVE.pattern, 5)
    if MOVE.search(speech.all()) is None:
        failures.append("no computer seat's move was spoken")

    # The whole table, at a computer seat's turn.
    time.sleep(1)
    speech.set_mark()
    key("t")
    if not speech.wait_for(SUMMARY.pattern, 5):
        failures.append("the table's summary was not spoken")

    # Cheat mode on and off from the menu, with the focus on Continue: the
    # focus comes back to it from the menu, and the move it told is not told
    # again. The second Alt+O comes after a menu command.
    for confirmation in ("Cheat mode on", "Cheat mode off"):
        time.sleep(1)
        speech.set_mark()
        key("alt+o")
        # Enter with the menu closed would press Continue.
        if not speech.wait_for(r"Cheat Mode: ", 4):
            raise Failed("the Options menu did not open")
        time.sleep(0.5)
        speech.set_mark()
        key("Return")
        if not speech.wait_for(confirmation, 5):
            failures.append("cheat mode's confirmation %r was not spoken" % confirmation)
            continue
        after_menu = speech.since_mark().split(confirmation)[0]
        if TOLD_MOVE.search(after_menu):
            failures.append("after the menu command Orca told the last move again: %r"
                            % after_menu)

    if not play_to_the_end(speech, failures):
        raise Failed("the game did not end")
    if not ONE_CARD.search(speech.all()):
        failures.append("no seat was spoken down to one card")
    if not WIN.search(speech.all()):
        failures.append("the winner's box did not tell the set that won")
    if "Continue push button" not in speech.all():
        failures.append("Continue was never read as the focus landed on it")
    if "Play buttons" in speech.all():
        failures.append("Orca named the play buttons' panel")


def main():
    speech = Speech(sys.argv[1])
    failures = []
    try:
        check(speech, failures)
    except Failed as failed:
        failures.append(str(failed))
    for failure in failures:
        print("orca_check: " + failure)
    print("orca_check: spoken: " + speech.all())
    if failures:
        return 1
    print("orca_check: Orca spoke the turn, a computer move, the player's own set, the picked "
          "card, the refusal's reason, the table's summary, cheat mode's confirmations, a seat "
          "down to one card and the set that won, and never named the play buttons' panel")
    return 0


if __name__ == "__main__":
    sys.exit(main())
