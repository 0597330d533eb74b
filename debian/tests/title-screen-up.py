#!/usr/bin/python3
"""Waits, 30 seconds at most, until the program of the pid given shows its
title screen on the accessibility bus: the window "Quillmoor for Win95", its
table area on the title screen, the version given and an enabled Start Play
button, all showing. Exits 0 then, 1 naming what never showed.

  title-screen-up.py PID VERSION
"""
import sys
import time

import pyatspi


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def missing(pid, wanted):
    """The names of what is wanted that the program does not show yet."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        return [name for role, name, needs_enabled in wanted
                if pyatspi.findDescendant(
                    app, lambda n, role=role, name=name, needs_enabled=needs_enabled:
                    n.getRole() == role and n.name == name and showing(n)
                    and (enabled(n) or not needs_enabled)) is None]
    return ["the program on the accessibility bus"]


def main():
    pid, version = int(sys.argv[1]), sys.argv[2]
    wanted = [
        (pyatspi.ROLE_FRAME, "Quillmoor for Win95", False),
        (pyatspi.ROLE_FILLER, "Title screen", False),
        (pyatspi.ROLE_LABEL, "Version " + version, False),
        (pyatspi.ROLE_PUSH_BUTTON, "Start Play", True),
    ]
    end = time.monotonic() + 30
    while True:
        lacking = missing(pid, wanted)
        if not lacking:
            print("title-screen: the window shows its title screen, version %s and Start Play"
                  % version)
            return 0
        if time.monotonic() > end:
            print("title-screen: after 30 s the program shows no %s" % ", no ".join(lacking),
                  file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
