#!/usr/bin/python3
"""Reads the running tool's window the way a screen reader does, over AT-SPI,
and fails naming every control the user can reach that has no name, or
(a combo box) only the name of the choice it shows.

    screen_reader_walk.py TOOL FORM

Runs inside the display and session bus that screen_reader_names.py sets up;
the accessibility bus and its registry start on demand from that session bus.
Exit codes: 0 every control has a name, 1 some have none, 2 the window could
not be read (the message says why).
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  (the types only: pyatspi connects when imported)

from screen_reader_names import stop  # noqa: E402  (one way to end a child, beside the script that starts this one)

R = Atspi.Role
# What a user reaches with Tab, the arrow keys or a menu: a screen reader has
# nothing to say of one of these without a name. Frames, panels, labels and
# scroll bars only hold or describe the others.
INTERACTIVE = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.MENU, R.MENU_ITEM,
    R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.TABLE, R.TREE_TABLE, R.TREE, R.LIST, R.LIST_BOX, R.TEXT,
    R.ENTRY, R.PASSWORD_TEXT, R.SPIN_BUTTON, R.SLIDER, R.PAGE_TAB, R.PAGE_TAB_LIST, R.LINK,
}
# A walk that misses one of these did not read the main window, whatever it found missing.
EXPECTED = {R.PUSH_BUTTON, R.CHECK_BOX, R.COMBO_BOX, R.TABLE, R.MENU_ITEM}
LIST_ROLES = {R.LIST, R.LIST_BOX, R.TABLE, R.TREE}
DEADLINE_SECONDS = 30
MAX_DEPTH = 40


def showing(node):
    return node.getState().contains(Atspi.StateType.SHOWING)


def describe(node):
    return f"{node.getRoleName()} '{node.name}'" if node.name.strip() else node.getRoleName()


def names_below(node, depth=0):
    names = set()
    if depth > MAX_DEPTH:
        return names
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            names.add(child.name)
            names |= names_below(child, depth + 1)
    return names


def choice_names(combo):
    """The names of a combo box's choices: what stands in its list (or its
    line edit), not the list itself, which rightly shares the box's name."""
    names = set()
    for i in range(combo.childCount):
        child = combo.getChildAtIndex(i)
        if child is not None:
            names |= names_below(child)
    return names


def walk(node, path, depth, under_combo, seen_roles, nameless):
    """Checks node and everything below it. A combo box's popup list counts
    while it is closed too: the reader speaks its name the moment it opens."""
    if depth > MAX_DEPTH:
        return
    role = node.getRole()
    if role in INTERACTIVE and (showing(node) or (under_combo and role in LIST_ROLES)):
        seen_roles[role] = seen_roles.get(role, 0) + 1
        if not node.name.strip():
            nameless.append(f"{path}: no name")
        elif role == R.COMBO_BOX and node.name in choice_names(node):
            # Named by the choice it shows, it says nothing of what it chooses.
            nameless.append(f"{path}: named by its value only")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, f"{path} > {describe(child)} (child {i})", depth + 1,
                 role == R.COMBO_BOX, seen_roles, nameless)


def find_application(registry, pid):
    desktop = registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def gadget_rows(node, depth=0):
    """The rows of the first showing table: the form is in once it has some."""
    if depth > MAX_DEPTH:
        return 0
    if node.getRole() == R.TABLE and showing(node):
        return node.queryTable().nRows
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        rows = gadget_rows(child, depth + 1) if child is not None else 0
        if rows:
            return rows
    return 0


def wait_for_window(registry, tool):
    """The application once its window shows the form's gadgets, or None."""
    end = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < end and tool.poll() is None:
        try:
            app = find_application(registry, tool.pid)
            if app is not None:
                app.clear_cache()
                if gadget_rows(app) > 0:
                    return app
        except Exception as error:  # the bus or the tool may still be starting
            print(f"waiting: {error}", file=sys.stderr)
        time.sleep(0.5)
    return None


def check_window(registry, tool):
    app = wait_for_window(registry, tool)
    if app is None:
        state = f"ended with {tool.returncode}" if tool.poll() is not None else "still running"
        print(f"The tool's window with the form's gadgets never appeared over AT-SPI "
              f"within {DEADLINE_SECONDS} s (the tool {state}).", file=sys.stderr)
        return 2
    seen_roles, nameless = {}, []
    walk(app, describe(app), 0, False, seen_roles, nameless)
    missing = EXPECTED - seen_roles.keys()
    if missing:
        print("The walk found no " + ", ".join(sorted(Atspi.role_get_name(r) for r in missing))
              + ": it did not read the main window.", file=sys.stderr)
        return 2
    if nameless:
        print(f"{len(nameless)} control(s) a screen reader cannot name:", file=sys.stderr)
        for path in nameless:
            print(f"  {path}", file=sys.stderr)
        return 1
    print(f"Every one of the {sum(seen_roles.values())} controls the walk reached has a name: "
          + ", ".join(f"{count} {Atspi.role_get_name(role)}" for role, count in sorted(seen_roles.items())))
    return 0


def end_with_parent():
    # A walk that dies unexpectedly (a fatal GLib error ends the process) takes the tool with it.
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start_tool(tool, form):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)  # the AT-SPI bridge needs a real display's platform
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               ASAN_OPTIONS=env.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    return subprocess.Popen([tool, form], env=env, preexec_fn=end_with_parent)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    # Before pyatspi: its import starts threads, and a process with threads
    # should run no Python between fork and exec.
    tool = start_tool(sys.argv[1], sys.argv[2])
    try:
        import pyatspi
        # Every call to the tool gives up after a few seconds instead of hanging the test.
        Atspi.set_timeout(5000, 15000)
        return check_window(pyatspi.Registry, tool)
    finally:
        stop(tool)


if __name__ == "__main__":
    sys.exit(main())
