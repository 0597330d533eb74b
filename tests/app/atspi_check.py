#!/usr/bin/python3
"""Reads the running quillmoor window through AT-SPI, as a screen reader does.

Started by atspi_check.sh inside a virtual display and a session bus, with
Qt's accessibility on. It starts a game through the Start Play button's
action, steps to the human's turn with Continue, then gives real key presses
(xdotool) and checks that:
  - each card of the human's hand is a focusable, selectable list item named
    after its card ("Three of diamonds"), and the hand has the focus;
  - End, Space and Escape are announced as state changes (focused, selected,
    unselected) and the card reads as selected while picked;
  - the reader's toggle action picks a card;
  - the message box of a refused Play reads as its text and closes with
    Return, giving the focus back to the hand;
  - exactly one name label, that of the seat to move, is described "to move";
  - the status lines read as their text.
Exits 0 when all hold, 1 with the failures otherwise.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
heard = []


def check(condition, what):
    if not condition:
        failures.append(what)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def soon(condition, seconds=10):
    """Pumps the bus until the condition holds; false if it never did."""
    end = time.monotonic() + seconds
    while True:
        pump(0.05)
        if condition():
            return True
        if time.monotonic() > end:
            return False


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower().startswith("quillmoor"):
                return app
        time.sleep(0.05)
    return None


def named(app, role, name):
    for node in walk(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press"):
            action.doAction(i)
            return
    action.doAction(0)


def focus_window():
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "Quillmoor for Win95", "windowfocus", "--sync"], check=False)
    pump(0.2)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def announced(state, source, value):
    return any(t == "object:state-changed:" + state and s == source and d == value
               for t, s, d in heard)


def on_event(event):
    heard.append((event.type, event.source, event.detail1))


def main():
    app = find_app()
    if app is None:
        print("atspi_check: the quillmoor window did not appear on the accessibility bus")
        return 1
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed")

    start = named(app, pyatspi.ROLE_PUSH_BUTTON, "Start Play")
    check(start is not None, "no Start Play button")
    if start is None:
        return report()
    press(start)
    play = named(app, pyatspi.ROLE_PUSH_BUTTON, "Play")
    cont = named(app, pyatspi.ROLE_PUSH_BUTTON, "Continue")
    check(soon(lambda: enabled(play) or enabled(cont)), "no play button enabled after Start Play")
    # Continue is disabled on the human's turn, so a press too many is lost.
    for _ in range(10):
        if soon(lambda: enabled(play), 1):
            break
        press(cont)
    check(enabled(play), "the human's turn did not come")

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
    return report()


def report():
    for failure in failures:
        print("atspi_check: " + failure)
    if not failures:
        print("atspi_check: the hand, its picks and the seat to move read as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
