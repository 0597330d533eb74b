#!/usr/bin/python3
"""Reads the running quillmoor window through AT-SPI, as a screen reader does.

Started by atspi_check.sh inside a virtual display and a session bus, with
Qt's accessibility on. It checks that the title screen offers nothing hidden
or unnamed and no card, starts a game through the Start Play button's
action, reads the seats and the centre, steps to the human's turn with
Continue, reading each computer move from Continue's description, then gives
real key presses (xdotool) and checks that:
  - each computer seat is a group "Player 2, 13 cards", the centre a group
    "Table: ...", the hand a list "Your hand" of its cards, and the play
    buttons' panel a section, not a frame;
  - on a computer seat's turn the cards of the hand can take the focus;
  - Continue's description tells the computer seat's move, and a change of
    it is announced;
  - each card of the human's hand is a focusable, selectable list item named
    after its card ("Three of diamonds"), and the hand has the focus;
  - End, Space and Escape are announced as state changes (focused, selected,
    unselected) and the card reads as selected while picked;
  - the reader's toggle action picks a card;
  - a picked card is described "picked";
  - the message box of a refused Play reads as its text, is described with
    its reason, and closes with Return, giving the focus back to the hand;
  - exactly one name label, that of the seat to move, is described "to move";
  - the status lines read as their text;
  - F1 opens How to Play, a document of headings and paragraphs with their
    text, and Escape closes it, the focus back on Continue.
Exits 0 when all hold, 1 with the failures otherwise.
"""
import re
import sys

import pyatspi

from atspi_reading import enabled, find_app, focus_window, key, named, press, soon, walk

failures = []
heard = []


def check(condition, what):
    if not condition:
        failures.append(what)


def announced(state, source, value):
    return any(t == "object:state-changed:" + state and s == source and d == value
               for t, s, d in heard)


def on_event(event):
    heard.append((event.type, event.source, event.detail1))


def told(kind, source):
    return any(t.startswith(kind) and s == source for t, s, _ in heard)


def title_screen_offers_only_named_shown_objects(app):
    """Below the window's frame every object has a name; every one shows,
    but for the menus' closed popups; and no card is among them."""
    frame = app.getChildAtIndex(0)
    closed = {pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM}
    for node in walk(frame):
        if node == frame:
            continue
        shows = node.getState().contains(pyatspi.STATE_SHOWING) or node.getRole() in closed
        check(shows, "the title screen offers a hidden %s %r" % (node.getRoleName(), node.name))
        check(node.name != "", "the title screen offers an unnamed %s" % node.getRoleName())
        check(node.getRole() not in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_IMAGE),
              "the title screen offers a card: %s %r" % (node.getRoleName(), node.name))


SEAT = re.compile(r"^Player ([1-3]), (\d+) cards?$")
MOVE = re.compile(r"^Player [1-3] (has played: |has control and has played: |passed$)")


def read_table(app):
    """The seats, the centre and the hand, as a reader finds them."""
    seats = {}
    for node in walk(app):
        match = SEAT.match(node.name)
        if node.getRole() == pyatspi.ROLE_PANEL and match:
            seats[int(match.group(1))] = int(match.group(2))
            check(node.childCount == 0, "%s shows %d face-down cards to a reader"
                  % (node.name, node.childCount))
    check(sorted(seats) == [1, 2, 3], "the seat groups read %s" % seats)
    centre = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_PANEL
              and n.name.startswith("Table: ")]
    check(len(centre) == 1, "%d centre groups" % len(centre))
    if centre:
        names = [centre[0].getChildAtIndex(i).name for i in range(centre[0].childCount)]
        check(all(name in centre[0].name for name in names),
              "the centre %r holds %s" % (centre[0].name, names))
    hands = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST]
    check(len(hands) == 1, "%d lists, not the one hand" % len(hands))
    if hands:
        check(hands[0].name == "Your hand", "the hand is named %r" % hands[0].name)
    check(named(app, pyatspi.ROLE_SECTION, "Play buttons") is not None,
          "the play buttons are not a section")
    frames = [n.name for n in walk(app) if n.getRole() == pyatspi.ROLE_FRAME]
    check(len(frames) == 1, "frames: %s" % frames)
    return seats, centre[0] if centre else None


def main():
    app = find_app()
    if app is None:
        print("atspi_check: the quillmoor window did not appear on the accessibility bus")
        return 1
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed",
                                           "object:property-change:accessible-description")

    title_screen_offers_only_named_shown_objects(app)
    start = named(app, pyatspi.ROLE_PUSH_BUTTON, "Start Play")
    check(start is not None, "no Start Play button")
    if start is None:
        return report()
    press(start)
    buttons = {}

    def play_buttons_shown():
        for name in ("Play", "Continue"):
            buttons[name] = named(app, pyatspi.ROLE_PUSH_BUTTON, name)
        return all(buttons.values())

    check(soon(play_buttons_shown), "no play buttons after Start Play")
    if not all(buttons.values()):
        return report()
    play, cont = buttons["Play"], buttons["Continue"]
    check(soon(lambda: enabled(play) or enabled(cont)), "no play button enabled after Start Play")
    read_table(app)
    if enabled(cont):
        for card in [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST_ITEM
                     and n.getState().contains(pyatspi.STATE_SHOWING)]:
            check(enabled(card) and card.getState().contains(pyatspi.STATE_FOCUSABLE),
                  "on a computer seat's turn %s cannot take the focus" % card.name)
    # Continue is disabled on the human's turn, so a press too many is lost.
    moves = []
    for _ in range(10):
        if soon(lambda: enabled(play), 1):
            break
        moves.append(cont.description)
        check(MOVE.match(cont.description) is not None,
              "Continue says %r of the computer move" % cont.description)
        heard.clear()
        press(cont)
        if soon(lambda: enabled(play), 1):
            break
        check(soon(lambda: told("object:property-change:accessible-description", cont)),
              "the next computer move was not announced on Continue")
    check(enabled(play), "the human's turn did not come")
    read_table(app)

    cards = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LIST_ITEM]
    showing = [c for c in cards if c.getState().contains(pyatspi.STATE_SHOWING)]
    check(len(cards) == 13, "the hand has %d list items, not 13" % len(cards))
    check(len(showing) >= 1, "no card of the hand is showing")
    for c in showing:
        state = c.getState()
        check(state.contains(pyatspi.STATE_FOCUSABLE), "%s is not focusable" % c.name)
        check(state.contains(pyatspi.STATE_SELECTABLE), "%s is not selectable" % c.name)
        check(" of " in c.name, "card named %r" % c.name)

    # Real key presses from here on, as a person gives them.
    focus_window()
    focused = []

    def hand_focused():
        focused[:] = [c for c in showing if c.getState().contains(pyatspi.STATE_FOCUSED)]
        return len(focused) == 1

    check(soon(hand_focused), "on the human's turn %d cards have the focus, not 1" % len(focused))
    last = showing[-1]
    heard.clear()
    key("End")
    check(soon(lambda: last.getState().contains(pyatspi.STATE_FOCUSED)),
          "End did not focus %s" % last.name)
    check(soon(lambda: announced("focused", last, 1)), "no focus announcement for %s" % last.name)
    heard.clear()
    key("space")
    check(soon(lambda: last.getState().contains(pyatspi.STATE_SELECTED)),
          "%s is not selected once picked" % last.name)
    check(soon(lambda: announced("selected", last, 1)), "no pick announcement for %s" % last.name)
    check(soon(lambda: last.description == "picked"), "%s is not described as picked" % last.name)
    heard.clear()
    key("Escape")
    check(soon(lambda: not last.getState().contains(pyatspi.STATE_SELECTED)),
          "%s is still selected after Escape" % last.name)
    check(soon(lambda: announced("selected", last, 0)),
          "no unpick announcement for %s" % last.name)

    # The reader's own toggle action picks a card too.
    first = showing[0]
    action = first.queryAction()
    toggle = [i for i in range(action.nActions) if action.getName(i).lower() == "toggle"]
    check(len(toggle) == 1, "%s has no toggle action" % first.name)
    if toggle:
        action.doAction(toggle[0])
        check(soon(lambda: first.getState().contains(pyatspi.STATE_SELECTED)),
              "the toggle action did not pick %s" % first.name)

    # A refused Play: its message box reads as its text, and Return closes it.
    key("Escape")
    check(soon(lambda: not first.getState().contains(pyatspi.STATE_SELECTED)),
          "Escape did not unpick %s" % first.name)
    key("Return")
    boxes = []

    def box_open():
        boxes[:] = [n for n in walk(app) if n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                    and n.getState().contains(pyatspi.STATE_SHOWING)]
        return len(boxes) > 0

    check(soon(box_open), "no message box after a Play of nothing")
    check(len(boxes) <= 1, "%d message boxes after one Play" % len(boxes))
    if boxes:
        texts = [n.name for n in walk(boxes[0]) if n.getRole() == pyatspi.ROLE_LABEL]
        check("Error encountered!" in texts, "the message box reads %s" % texts)
        check(boxes[0].description == "No card is picked",
              "the message box gives the reason %r" % boxes[0].description)
        key("Return")
        check(soon(lambda: not box_open()), "Return did not close the message box")
        # Without a window manager nothing hands the input focus back to
        # the window; a person's window manager does.
        focus_window()
        check(soon(lambda: any(c.getState().contains(pyatspi.STATE_FOCUSED) for c in showing)),
              "the hand did not get the focus back after the box")

    labels = [named(app, pyatspi.ROLE_LABEL, "Player %d" % seat) for seat in range(1, 5)]
    check(all(label is not None for label in labels), "a name label is missing")
    to_move = [label.name for label in labels if label is not None
               and label.description == "to move"]
    check(to_move == ["Player 4"], "described to move: %s" % to_move)

    status = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL
              and n.name.startswith("It's your turn")]
    check(len(status) == 1, "the status line of the human's turn is not read")

    # The human lays the lowest single that is accepted, or passes when none
    # is: the focus lands on Continue, which tells what the human did and
    # what the next seat did.
    key("Home")
    for _ in range(13):
        key("space")
        key("Return")
        if soon(lambda: enabled(cont), 1.5):
            break
        if box_open():
            key("Return")
            soon(lambda: not box_open())
            focus_window()
        key("Right")
    if not enabled(cont):
        key("p")
    check(soon(lambda: enabled(cont)), "the human's turn did not end")
    check(soon(lambda: cont.getState().contains(pyatspi.STATE_FOCUSED)),
          "the focus did not land on Continue after the human's move")
    said = cont.description
    own = re.match(r"^(You played the .+\.|You passed\.) (.*)$", said)
    check(own is not None and MOVE.match(own.group(2)) is not None,
          "after the human's move Continue says %r" % said)
    read_table(app)
    read_how_to_play(app, cont)
    return report()


def read_how_to_play(app, focused_before):
    """F1 opens How to Play: a document named by its title, whose headings a
    reader can move by and whose paragraphs offer their text; Escape closes
    it and gives the focus back."""
    key("F1")
    documents = []

    def document_shown():
        documents[:] = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_DOCUMENT_FRAME
                        and n.getState().contains(pyatspi.STATE_SHOWING)]
        return len(documents) == 1

    check(soon(document_shown), "F1 showed %d documents, not How to Play" % len(documents))
    if not documents:
        return
    document = documents[0]
    check(document.name == "How to Play", "the document is named %r" % document.name)
    check(soon(lambda: document.getState().contains(pyatspi.STATE_FOCUSED)),
          "How to Play does not have the focus")
    children = [document.getChildAtIndex(i) for i in range(document.childCount)]
    headings = [c.name for c in children if c.getRole() == pyatspi.ROLE_HEADING]
    check(headings[:1] == ["How to Play"] and "Keys" in headings and "Menus" in headings,
          "the headings read %s" % headings)
    paragraphs = [c for c in children if c.getRole() == pyatspi.ROLE_PARAGRAPH]
    f1 = [p for p in paragraphs if p.name.startswith("F1: ")]
    check(len(f1) == 1, "no one paragraph tells of F1 among %d" % len(paragraphs))
    if f1:
        text = f1[0].queryText()
        check(text.getText(0, -1) == f1[0].name, "F1's paragraph reads %r as text"
              % text.getText(0, -1))
    key("Escape")
    check(soon(lambda: not document_shown()), "Escape did not close How to Play")
    check(soon(lambda: focused_before.getState().contains(pyatspi.STATE_FOCUSED)),
          "the focus did not go back to %s after How to Play" % focused_before.name)


def report():
    for failure in failures:
        print("atspi_check: " + failure)
    if not failures:
        print("atspi_check: the seats, the centre, the moves, the hand, its picks, the seat "
              "to move and How to Play read as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
