# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole keyboard game heard through the desktop's accessibility bus, as a screen reader hears
it: the program runs on its own X display with a session bus and the accessibility bus, keys are
pressed on the display, and every event the program sends is read back.

    screen_reader_game_test.py PROGRAM TOOLS_DIR

Checks that the start box is active with OK focused, that the band has the focus during the
game, that every turn is announced once as a notification (who begins, each landed piece, the
marker, the end) consistent with the board built from those announcements, that the board's
table holds the same pieces, that the status panels' buttons show who began and cannot be
pressed during the game, and that no name or description change, which Qt sends in a form
screen readers cannot read, comes from the focused object.

A process can listen to one accessibility bus only, so this is one test."""

import os
import re
import sys
import unittest

PROGRAM = sys.argv.pop(1)
sys.path.insert(0, sys.argv.pop(1))

from desktop_session import DesktopSession  # noqa: E402

ROWS, COLUMNS = 6, 8
# The human's columns, from 0: against the Beginner's answers, which are always the same when the
# human begins, the seventh completes a diagonal.
MOVES = [1, 3, 4, 5, 2, 3, 4]
LANDED = re.compile(r"(You|Computer): column (\d+), row (\d+)\.")
MARKER = re.compile(r"Column (\d+): (empty|(?:you|computer)(?:, (?:you|computer))*); room for (\d+)\.")
LINE = re.compile(r"from column (\d+), row (\d+) to column (\d+), row (\d+)")


class ScreenReaderGame(unittest.TestCase):
    def setUp(self):
        self.session = DesktopSession().__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        os.environ.update(self.session.env)
        from screen_reader_probe import ScreenReaderProbe  # needs the buses above
        self.reader = ScreenReaderProbe()
        self.addCleanup(self.reader.close)

    def start_program(self):
        program = self.session.start([PROGRAM])
        self.addCleanup(program.terminate)
        return program

    def notifications(self):
        return [h.source_name for h in self.reader.heard
                if h.type.startswith("object:state-changed:showing") and h.detail1
                and h.source_role == "notification"]

    def wait_for_notifications(self, count):
        self.assertTrue(self.reader.wait_for(lambda: len(self.notifications()) >= count, 60),
                        f"waited for notification {count}, heard {self.notifications()}")
        # Nothing more comes for the same step.
        self.reader.pump(0.3)
        return self.notifications()

    def focused(self):
        """The last object that took the focus."""
        for heard in reversed(self.reader.heard):
            if heard.type == "object:state-changed:focused" and heard.detail1:
                return heard
        return None

    def test_whole_keyboard_game_is_heard(self):
        self.session.enable_screen_reader()
        self.start_program()
        # The start box: active, OK focused.
        self.assertTrue(self.reader.wait_for(
            lambda: (self.focused() or self.reader.nobody).source_name == "OK", 60),
            self.reader.heard)
        self.reader.pump(1)
        active = [h for h in self.reader.heard if h.type.startswith("window:")]
        self.assertEqual(active[-1].type, "window:activate", active)
        self.assertEqual(active[-1].source_role, "dialog", active)
        self.assertEqual(self.focused().source_name, "OK")

        self.reader.press("Return")
        self.assertTrue(self.reader.wait_for(
            lambda: (self.focused() or self.reader.nobody).source_name == "Column chooser", 60))
        self.reader.press("h")
        heard = self.wait_for_notifications(1)
        self.assertEqual(heard, ["You begin. Your turn. Column 1: empty; room for 6."])

        board = [[] for _ in range(COLUMNS)]  # each column's pieces from the bottom
        marker = 0
        for move in MOVES:
            while marker != move:
                before = len(self.notifications())
                self.reader.press("Right" if move > marker else "Left")
                said = self.wait_for_notifications(before + 1)[before:]
                self.assertEqual(len(said), 1, said)
                found = MARKER.fullmatch(said[0])
                self.assertIsNotNone(found, said)
                marker = int(found[1]) - 1
                self.assertEqual(found[2], self.pieces(board[marker]), said)
                self.assertEqual(int(found[3]), ROWS - len(board[marker]), said)
            before = len(self.notifications())
            self.reader.press("Down")
            # The computer's reply may follow at once when its piece has not far to fall.
            said = self.wait_for_notifications(before + 1)[before:before + 1]
            landed = f"You: column {move + 1}, row {len(board[move]) + 1}."
            board[move].append("You")
            if said[0].startswith(landed + " You win"):
                break
            self.assertEqual(said[0], landed)
            said = self.wait_for_notifications(before + 2)[before + 1:]
            self.assertEqual(len(said), 1, said)
            # The computer's reply, in the cell it can land in, and the marker back.
            found = LANDED.match(said[0])
            self.assertIsNotNone(found, said)
            self.assertEqual(found[1], "Computer")
            col = int(found[2]) - 1
            self.assertEqual(int(found[3]), len(board[col]) + 1, said)
            board[col].append("Computer")
            self.assertTrue(said[0].endswith(" Your turn. Column 1: "
                                             f"{self.pieces(board[0])}; room for "
                                             f"{ROWS - len(board[0])}."), said)
            marker = 0
        else:
            self.fail(f"no win after {MOVES}: {self.notifications()}")

        # The win: each line spoken on its own, every cell of it the human's piece.
        win = self.notifications()[-1]
        lines = LINE.findall(win)
        self.assertTrue(lines, win)
        for line in lines:
            c1, r1, c2, r2 = (int(n) - 1 for n in line)
            steps = max(abs(c2 - c1), abs(r2 - r1))
            self.assertGreaterEqual(steps + 1, 4, win)
            for i in range(steps + 1):
                c = c1 + i * (c2 > c1) - i * (c2 < c1)
                r = r1 + i * (r2 > r1) - i * (r2 < r1)
                self.assertEqual(board[c][r] if r < len(board[c]) else None, "You", win)

        # The board's table holds what the announcements told, top row first.
        import pyatspi
        app = self.reader.application("kelmora")
        table = pyatspi.findDescendant(app, lambda o: o.name == "Board").queryTable()
        self.assertEqual((table.nRows, table.nColumns), (ROWS, COLUMNS))
        names = {"You": "blue, yours", "Computer": "red, computer's", None: "empty"}
        for col in range(COLUMNS):
            for row in range(ROWS):
                piece = board[col][row] if row < len(board[col]) else None
                cell = table.getAccessibleAt(ROWS - 1 - row, col)
                self.assertEqual(cell.name, names[piece], (col, row))

        # The panels: the human's checked, neither can be pressed during and after the game.
        for name, checked in (("Human begins", True), ("Computer begins", False)):
            button = pyatspi.findDescendant(app, lambda o, n=name: o.name == n)
            states = button.getState()
            self.assertEqual(states.contains(pyatspi.STATE_CHECKED), checked, name)
            self.assertFalse(states.contains(pyatspi.STATE_SENSITIVE), name)
            self.assertEqual(button.queryAction().nActions, 0, name)

        # Every step told once: never the same notification twice in a row.
        told = self.notifications()
        for earlier, later in zip(told, told[1:]):
            self.assertNotEqual(earlier, later, told)
        self.assertNoUnreadableChangeOfTheFocus()

    @staticmethod
    def pieces(column):
        # Whose the column's pieces are, from the bottom up.
        return ", ".join("you" if piece == "You" else "computer" for piece in column) or "empty"

    def assertNoUnreadableChangeOfTheFocus(self):
        focus = None
        for heard in self.reader.heard:
            if heard.type == "object:state-changed:focused":
                focus = heard.source if heard.detail1 else None
            elif heard.type.startswith("object:property-change:accessible-"):
                self.assertFalse(focus is not None and heard.source == focus and
                                 not heard.data_is_text,
                                 f"{heard} while it has the focus")


if __name__ == "__main__":
    unittest.main(verbosity=2)
