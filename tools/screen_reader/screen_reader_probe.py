# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears from a program on the accessibility bus: its events, in order,
and keys pressed as the desktop presses them. Import after the desktop's buses are in the
environment (pyatspi finds the accessibility bus when it is imported)."""

import time

import pyatspi
from gi.repository import GLib

EVENT_TYPES = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:state-changed:sensitive",
    "object:state-changed:showing",
    "object:text-changed:insert",
    "object:value-changed",
    "window:activate",
    "window:deactivate",
)


def role_and_name(obj):
    try:
        return obj.getRoleName(), obj.name
    except Exception:  # an object already gone
        return "gone", ""


class Heard:
    def __init__(self, event):
        self.type = event.type
        self.source = event.source
        self.detail1 = event.detail1
        self.source_role, self.source_name = role_and_name(event.source)
        data = event.any_data
        self.text = data if isinstance(data, str) else None
        self.data_is_text = isinstance(data, str)

    def __repr__(self):
        return (f"{self.type} {self.detail1} on {self.source_role} '{self.source_name}': "
                f"{self.text!r}")


class Nobody:
    source_role = source_name = None


class ScreenReaderProbe:
    nobody = Nobody()

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._on_event, *EVENT_TYPES)

    def _on_event(self, event):
        self.heard.append(Heard(event))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, *EVENT_TYPES)

    def pump(self, seconds):
        """Handles the bus's messages for a while."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)

    def wait_for(self, predicate, timeout=20):
        """Handles the bus's messages until predicate() holds; returns whether it did."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if predicate():
                return True
            if not context.iteration(False):
                time.sleep(0.01)
        return predicate()

    def press(self, keysym_name):
        """A key pressed and released on the desktop (through XTest), as a player presses it."""
        keysym = {"Return": 0xFF0D, "Right": 0xFF53, "Left": 0xFF51, "Down": 0xFF54,
                  "Home": 0xFF50, "End": 0xFF57, "F10": 0xFFC7, "Escape": 0xFF1B,
                  "Tab": 0xFF09, "space": 0x20, "F1": 0xFFBE, "KP_Enter": 0xFF8D,
                  "KP_Up": 0xFF97, "KP_Page_Up": 0xFF9A}.get(keysym_name)
        if keysym is None:
            keysym = ord(keysym_name.lower())
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    @staticmethod
    def application(name):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        return None

    @staticmethod
    def focused(root):
        """The object that has the focus under root, or None."""
        found = pyatspi.findDescendant(
            root, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
        return found
