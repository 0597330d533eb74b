"""What the checks that read quillmoor through AT-SPI share: pumping the
session bus, bounded waits, walking the window's objects, finding them by
role and name, their actions, and real key presses (xdotool)."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

WINDOW_TITLE = "Quillmoor for Win95"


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


def find_app(seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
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
                    WINDOW_TITLE, "windowfocus", "--sync"], check=False)
    pump(0.2)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)
