#!/usr/bin/python3
"""A player's evening with the real quillmoor window, read through AT-SPI.

Run by evening_check.sh, one step at a time, each against the program it has
started on its display and session bus:
  choose   Options > Opponents > Level 3 and Options > Computer seats >
           Move on their own: Fast, through the menu items' actions;
  exit     File > Exit;
  evening  the choices read back as checked, and no other; Start Play and a
           whole game played to its winner without Continue: the computer
           seats move on their own, the person passes by P when it may and
           otherwise lays single cards by keys, the lowest first, answering a
           refusal with Return and trying another card; the winner's box is
           closed with Return; then the Hall of Fame button, disabled before
           the game, is enabled and opens a box whose table counts this one
           game at Level 3 and none at any other level;
  close    Escape closes the Hall of Fame box.
Exits 0 when all hold, 1 with the failures otherwise.
"""
import re
import sys
import time

import pyatspi

from atspi_reading import (enabled, find_app, focus_window, key, named, press, showing, soon,
                           walk)

CHOICES = {"Opponents": ("Level 1", "Level 2", "Level 3", "Expert"),
           "Computer seats": ("Wait for Continue", "Move on their own: Slow",
                              "Move on their own: Normal", "Move on their own: Fast")}
CHOSEN = ("Level 3", "Move on their own: Fast")
WHOLE_GAME_SECONDS = 180
# At the fast pace a computer seat moves about every 0.3 s: one that tells the
# same move for this long is not moving on its own.
COMPUTER_MOVE_SECONDS = 10
# How long a press of the person's takes to show: the turn handed on, or a box.
ANSWER_SECONDS = 5
WINS = re.compile(r"^Player ([1-4]) wins\.$")

failures = []
# The refusals the person's presses met, told at the end of the game.
refusals = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def menu_items(app, menu):
    """The items of a submenu of Options, by name."""
    bar = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_MENU_BAR), None)
    if bar is None:
        return {}
    popup = next((n for n in walk(bar) if n.getRole() == pyatspi.ROLE_POPUP_MENU
                  and n.name == menu), None)
    if popup is None:
        return {}
    return {n.name: n for n in walk(popup) if n.getRole() == pyatspi.ROLE_MENU_ITEM}


def checked(item):
    return item.getState().contains(pyatspi.STATE_CHECKED)


def choose(app):
    for menu, names in CHOICES.items():
        items = menu_items(app, menu)
        if not check(sorted(items) == sorted(names),
                     "Options > %s offers %s" % (menu, sorted(items))):
            continue
        wanted = next(name for name in names if name in CHOSEN)
        press(items[wanted])
        check(soon(lambda: checked(items[wanted]), 5), "%s is not checked once chosen" % wanted)


def leave(app):
    items = {n.name: n for n in walk(app) if n.getRole() == pyatspi.ROLE_MENU_ITEM}
    if check("Exit" in items, "no File > Exit"):
        press(items["Exit"])


def open_box(app):
    """The dialog or alert that shows, if one does; the windows of the
    program are the application's children."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) \
                and showing(child):
            return child
    return None


def box_text(box):
    """The box's text, once its labels have been named: a box is told on the
    bus before its text."""
    text = []

    def named_labels():
        text[:] = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
        return bool(text)

    soon(named_labels, ANSWER_SECONDS)
    return " ".join(text)


def answer_box(app, box, turn):
    """The box after a press of the person's: "won" for the winner's box,
    which a press can bring as the person's last card or the move of the
    seat after, and which is left open; "refused" once a refusal's box is
    closed with Return; None, with the failure, for any other box or one that
    stays open."""
    text = box_text(box)
    if WINS.match(text):
        return "won"
    if not (text.startswith("Error encountered!") or text == "You cannot pass"):
        failures.append("the person's turn %d: a box says %r" % (turn, text))
        return None
    if not close_with_return(app):
        failures.append("the person's turn %d: Return did not close %r" % (turn, text))
        return None
    focus_window()
    refusals.append(text)
    return "refused"


def close_with_return(app):
    key("Return")
    return soon(lambda: open_box(app) is None, ANSWER_SECONDS)


class Table:
    """The controls of the table that the game is played by."""

    def __init__(self, app, start):
        self.app = app
        self.start = start
        self.play = self.pass_ = self.cont = None

    def found(self):
        """Once a game has started, the play buttons and the hand show."""
        self.play = named(self.app, pyatspi.ROLE_PUSH_BUTTON, "Play")
        self.pass_ = named(self.app, pyatspi.ROLE_PUSH_BUTTON, "Pass")
        self.cont = named(self.app, pyatspi.ROLE_PUSH_BUTTON, "Continue")
        return None not in (self.play, self.pass_, self.cont, self.hand())

    def hand(self):
        """The list of the person's cards, made anew as the hand changes."""
        return named(self.app, pyatspi.ROLE_LIST, "Your hand")

    def held(self):
        """The names of the cards the person holds, lowest first."""
        hand = self.hand()
        cards = [hand.getChildAtIndex(i) for i in range(hand.childCount)] if hand else []
        return [card.name for card in cards if card is not None and showing(card)]

    def on_title_screen(self):
        return showing(self.start)

    def to_move(self):
        """The seat whose name label is described as the one to move."""
        for seat in range(1, 5):
            label = named(self.app, pyatspi.ROLE_LABEL, "Player %d" % seat)
            if label is not None and label.description == "to move":
                return label.name
        return "no seat"


def answered(table):
    """After a press of the person's: the turn went on, the game ended, or a
    box opened."""
    return soon(lambda: not enabled(table.play) or open_box(table.app) is not None
                or table.on_title_screen(), ANSWER_SECONDS)


def press_keys(table, turn, what, *keys):
    """Gives the keys of one press of the person's and waits for its answer:
    "moved" once the turn has gone on, else what answer_box says of the box
    that opened; None, with the failure, when nothing answered."""
    for name in keys:
        key(name)
    if not answered(table):
        failures.append("the person's turn %d: %s was not answered" % (turn, what))
        return None
    box = open_box(table.app)
    return "moved" if box is None else answer_box(table.app, box, turn)


def try_cards(table, turn):
    """Lays one single card, the lowest, else the highest, else each other in
    turn, until one is accepted; True once the turn has gone on."""
    held = table.held()
    if not held:
        failures.append("the person's turn %d: the hand shows no card" % turn)
        return False
    order = [0, len(held) - 1] + list(range(1, len(held) - 1))
    for index in dict.fromkeys(order):
        answer = press_keys(table, turn, "the Play of the %s" % held[index],
                            "Home", *["Right"] * index, "space", "Return")
        if answer != "refused":
            return answer is not None
        key("Escape")
    failures.append("the person's turn %d: no card of %s was accepted" % (turn, held))
    return False


def take_turn(table, turn):
    """Passes by P when Pass is enabled, and else, or when the pass is
    refused, lays a single card."""
    focus_window()
    if enabled(table.pass_):
        answer = press_keys(table, turn, "P", "p")
        if answer != "refused":
            return answer is not None
    return try_cards(table, turn)


def play_whole_game(app, table):
    """Plays from Start Play to the winner's box, which it closes; returns the
    winner's seat and the person's turns, or None after a failure, saying
    where the game stood."""
    press(table.start)
    if not check(soon(lambda: not table.on_title_screen() and table.found()),
                 "Start Play did not show the table"):
        return None
    end = time.monotonic() + WHOLE_GAME_SECONDS
    turns = 0
    told, since = None, time.monotonic()

    def stuck(why):
        failures.append("%s: stuck after the person's turn %d, %s to move, Continue %s and "
                        "describing %r" % (why, turns, table.to_move(),
                                           "enabled" if enabled(table.cont) else "disabled",
                                           table.cont.description))

    while time.monotonic() < end:
        box = open_box(app)
        if box is not None:
            text = box_text(box)
            won = WINS.match(text)
            if not check(won is not None, "after the person's turn %d a box says %r"
                         % (turns, text)):
                return None
            print("evening_check: %s, after %d turns of the person's and %d refusals"
                  % (text, turns, len(refusals)))
            check(close_with_return(app), "Return did not close the winner's box")
            check(soon(table.on_title_screen), "no title screen after the winner's box")
            return int(won.group(1)), turns
        if table.on_title_screen():
            failures.append("the game ended after the person's turn %d without a winner's box"
                            % turns)
            return None
        if enabled(table.play):
            turns += 1
            if not take_turn(table, turns):
                return None
            told = None
            continue
        if table.cont.description != told:
            told, since = table.cont.description, time.monotonic()
        elif time.monotonic() - since > COMPUTER_MOVE_SECONDS:
            stuck("no computer seat moved for %d s" % COMPUTER_MOVE_SECONDS)
            return None
        soon(lambda: enabled(table.play) or open_box(app) is not None, 0.2)
    stuck("the whole game took more than %d s" % WHOLE_GAME_SECONDS)
    return None


def read_hall_of_fame(app, game):
    """The box's table: the one game played, at Level 3, won with its streak
    of one and its turns when the person won, and no game at any other
    level."""
    box = []

    def shown():
        box[:] = [b for b in [open_box(app)] if b is not None]
        return bool(box)

    if not check(soon(shown), "the Hall of Fame button opened no box"):
        return
    tables = [n for n in walk(box[0]) if n.getRole() == pyatspi.ROLE_TABLE]
    if not check(len(tables) == 1 and tables[0].name == "Hall of Fame",
                 "the box holds the tables %s" % [t.name for t in tables]):
        return
    cells = tables[0].queryTable()
    columns = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    rows = [cells.getRowHeader(r).name for r in range(cells.nRows)]
    check(rows == ["Level 1", "Level 2", "Level 3", "Expert"], "the rows read %s" % rows)
    winner, turns = game
    won = winner == 4
    none = {"Played": "0", "Won": "0", "Win share": "0%", "Current streak": "0",
            "Longest streak": "0", "Fewest turns to a win": "None"}
    this_game = {"Played": "1", "Won": "1" if won else "0", "Win share": "100%" if won else "0%",
                 "Current streak": "1" if won else "0", "Longest streak": "1" if won else "0",
                 "Fewest turns to a win": str(turns) if won else "None"}
    if not check(sorted(columns) == sorted(none), "the columns read %s" % columns):
        return
    for r, level in enumerate(rows):
        read = {column: cells.getAccessibleAt(r, c).name for c, column in enumerate(columns)}
        expected = this_game if level == "Level 3" else none
        check(read == expected, "%s reads %s, not %s" % (level, read, expected))


def evening(app):
    for menu, names in CHOICES.items():
        items = menu_items(app, menu)
        ticked = [name for name in names if name in items and checked(items[name])]
        check(ticked == [name for name in names if name in CHOSEN],
              "at the second start Options > %s has %s checked" % (menu, ticked))
    start = named(app, pyatspi.ROLE_PUSH_BUTTON, "Start Play")
    hall = named(app, pyatspi.ROLE_PUSH_BUTTON, "Hall of Fame")
    if not check(None not in (start, hall), "no Start Play or Hall of Fame button"):
        return
    table = Table(app, start)
    check(not enabled(hall), "the Hall of Fame button is enabled before any game")
    game = play_whole_game(app, table)
    if game is None:
        return
    if not check(soon(lambda: enabled(hall)), "the Hall of Fame button is disabled after a game"):
        return
    press(hall)
    read_hall_of_fame(app, game)


def close_hall_of_fame(app):
    if not check(open_box(app) is not None, "no Hall of Fame box to close"):
        return
    focus_window()
    key("Escape")
    check(soon(lambda: open_box(app) is None), "Escape did not close the Hall of Fame box")


STEPS = {"choose": choose, "exit": leave, "evening": evening, "close": close_hall_of_fame}


def main():
    step = sys.argv[1]
    app = find_app()
    if app is None:
        print("evening_check: the quillmoor window did not appear on the accessibility bus")
        return 1
    STEPS[step](app)
    for failure in failures:
        print("evening_check (%s): %s" % (step, failure))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
