# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Debian's screen reader Orca speaks of the built program as a blind player plays it by the
keyboard. Each test starts its own desktop (an X display with a window manager, a session bus and
the accessibility bus, with a GNOME session's variables), Orca on it and then the program, as a
blind player starts them, presses keys on the display and reads what Orca spoke from its debug
output (tools/screen_reader/orca_speech.py).

    orca_speech_test.py PROGRAM TOOLS_DIR [TEST...]

KELMORA_ORCA_DEBUG_FILE names a file to keep Orca's debug output of the last test in.

Orca answers late on a busy machine: every check waits for what Orca speaks, with a time limit,
and a key that may have come too early (before the start box takes keys) is pressed again."""

import os
import re
import subprocess
import sys
import unittest

PROGRAM = sys.argv.pop(1)
sys.path.insert(0, sys.argv.pop(1))

from desktop_session import DesktopSession  # noqa: E402
from orca_speech import OrcaSpeech  # noqa: E402

# How long Orca may take to speak what a key set going, in seconds.
WAIT = 60
ROWS, COLUMNS = 6, 8
# The human's columns, from 0: against the Beginner's answers, which are always the same when the
# human begins, the seventh completes a diagonal.
MOVES = [1, 3, 4, 5, 2, 3, 4]
LANDED = re.compile(r"(You|Computer): column (\d+), row (\d+)\.")
MARKER = re.compile(
    r"Column (\d+): (empty|(?:you|computer)(?:, (?:you|computer))*); room for (\d+)\.")
LINE = re.compile(r"from column (\d+), row (\d+) to column (\d+), row (\d+)")
NOTIFICATION = "notification "
# The band's name in the languages the tests play in.
BAND = {"en": "Column chooser", "de": "Spaltenauswahl"}


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.session = DesktopSession(window_manager=True).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.orca = OrcaSpeech(self.session,
                               os.environ.get("KELMORA_ORCA_DEBUG_FILE") or None).__enter__()
        self.addCleanup(self.orca.__exit__, None, None, None)

    def start_program(self, language="en"):
        program = self.session.start([PROGRAM], extra_env={"LANGUAGE": language})
        self.addCleanup(program.terminate)
        return program

    # ---- Keys and speech ----------------------------------------------------------------------

    def press(self, key):
        """A key pressed and released on the display, as the player presses it."""
        subprocess.run(["xdotool", "key", key], env=self.session.env, check=True, timeout=30)

    def said(self, mark):
        """What Orca spoke since mark, less its echo of the keys pressed (a key's name and a
        space)."""
        return [s for s in self.orca.spoken_since(mark) if not s.endswith(" ")]

    def news(self, mark):
        """The game's notifications Orca spoke since mark, without Orca's word for them."""
        return [s[len(NOTIFICATION):] for s in self.said(mark) if s.startswith(NOTIFICATION)]

    def after(self, key, wanted, quiet=1.0, timeout=WAIT):
        """Presses key and waits until Orca speaks something that holds wanted (a string or a
        pattern), then until it is quiet; returns what it spoke, less the key's echo."""
        mark = self.orca.mark()
        self.press(key)
        self.orca.wait_for_text(wanted, mark, timeout, quiet)
        return self.said(mark)

    def after_news(self, key, count=1, timeout=WAIT):
        """Presses key and waits for count notifications of the game; returns them."""
        mark = self.orca.mark()
        self.press(key)
        self.orca.wait_for(lambda said: len([s for s in said if s.startswith(NOTIFICATION)])
                           >= count, mark, timeout, quiet=0.5)
        return self.news(mark)

    def confirm_start_box(self, band):
        """The start box's OK pressed: Orca then speaks the band (named band), which has the
        keyboard. A Return that comes before the box takes keys is lost, so it is pressed
        again."""
        for _ in range(4):
            mark = self.orca.mark()
            self.press("Return")
            try:
                self.orca.wait_for_text(band, mark, 20, quiet=1.0)
                return
            except TimeoutError:
                continue
        self.fail(f"the band was never spoken: {self.orca.spoken[-20:]}")

    def start_game(self, language="en"):
        """The program started, and its start box's OK pressed once Orca has spoken it."""
        self.start_program(language)
        self.orca.wait_for_text("OK push button", 0, WAIT, quiet=1.0)
        self.confirm_start_box(BAND[language])


class StartBox(OrcaTest):
    def test_start_box_is_spoken_with_ok_focused(self):
        self.start_program()
        said = self.orca.wait_for_text("OK push button", 0, WAIT, quiet=1.0)
        self.assertTrue(any("Kelmora dialog" in s for s in said), said)
        # The box's title names the version once.
        self.assertEqual(len([s for s in said if "Version" in s or "version" in s]), 1, said)


class WholeGame(OrcaTest):
    def test_whole_keyboard_game(self):
        self.start_game()

        # Tab reaches each button of the status bar, and Orca says which has the keyboard, not
        # the whole bar.
        said = self.after("Tab", "push button")
        buttons = [s for s in said if "push button" in s]
        self.assertEqual(buttons[-1:], ["Human begins push button."], said)
        self.assertFalse(any("Before a game" in s for s in said), said)
        said = self.after("Tab", "push button")
        self.assertEqual([s for s in said if "push button" in s], ["Computer begins push button."],
                         said)
        self.after("Tab", "Column chooser")
        self.after("Tab", "Human begins push button")

        # Enter on the button: the human begins, and the keyboard is back with the band, which
        # Where Am I (keypad Enter) tells, never the greyed button.
        news = self.after_news("Return")
        self.assertEqual(news[0], "You begin. Your turn. Column 1: empty; room for 6.")
        said = self.after("KP_Enter", "Column chooser")
        self.assertTrue(any("Your piece is over column 1" in s for s in said), said)
        self.assertFalse(any("push button" in s for s in said), said)

        # Home on the first column says the column again.
        self.assertEqual(self.after_news("Home"), ["Column 1: empty; room for 6."])

        board = [[] for _ in range(COLUMNS)]  # each column's pieces from the bottom
        marker = 0
        for move in MOVES:
            while marker != move:
                news = self.after_news("Right" if move > marker else "Left")
                self.assertEqual(len(news), 1, news)
                found = MARKER.fullmatch(news[0])
                self.assertIsNotNone(found, news)
                marker = int(found[1]) - 1
                self.assertEqual(found[2], pieces(board[marker]), news)
                self.assertEqual(int(found[3]), ROWS - len(board[marker]), news)
            mark = self.orca.mark()
            self.press("Down")
            # The human's piece, and the computer's reply with the marker back (one notification
            # when the reply's piece has not far to fall), or the win.
            landed = f"You: column {move + 1}, row {len(board[move]) + 1}."
            board[move].append("You")
            self.orca.wait_for(lambda s: any(landed in n for n in self.news(mark))
                               and ("You win" in " ".join(self.news(mark))
                                    or "Your turn." in " ".join(self.news(mark))),
                               mark, WAIT, quiet=0.5)
            told = " ".join(self.news(mark))
            self.assertTrue(told.startswith(landed), told)
            if "You win" in told:
                break
            found = LANDED.search(told[len(landed):])
            self.assertIsNotNone(found, told)
            self.assertEqual(found[1], "Computer", told)
            col = int(found[2]) - 1
            self.assertEqual(int(found[3]), len(board[col]) + 1, told)
            board[col].append("Computer")
            self.assertTrue(told.endswith(f" Your turn. Column 1: {pieces(board[0])}; room for "
                                          f"{ROWS - len(board[0])}."), told)
            marker = 0
        else:
            self.fail(f"no win after {MOVES}: {self.orca.spoken[-20:]}")

        # The win: each line spoken, every cell of it the human's piece.
        lines = LINE.findall(told)
        self.assertTrue(lines, told)
        for line in lines:
            c1, r1, c2, r2 = (int(n) - 1 for n in line)
            steps = max(abs(c2 - c1), abs(r2 - r1))
            self.assertGreaterEqual(steps + 1, 4, told)
            for i in range(steps + 1):
                c = c1 + i * (c2 > c1) - i * (c2 < c1)
                r = r1 + i * (r2 > r1) - i * (r2 < r1)
                self.assertEqual(board[c][r] if r < len(board[c]) else None, "You", told)

        # A key after the end says how the game ended.
        for key in ("Down", "Right"):
            news = self.after_news(key)
            self.assertTrue(news[0].startswith("You have won: your line covers"), news)

        # A new game from the menu: "Choose who begins" once, with the band's focus.
        self.after("F10", "New.")
        mark = self.orca.mark()
        self.press("Return")
        self.orca.wait_for_text("Column chooser", mark, WAIT, quiet=1.5)
        said = self.said(mark)
        self.assertIn("notification New game.", said)
        self.assertEqual(len([s for s in said if "Choose who begins" in s]), 1, said)

        # The computer begins.
        news = self.after_news("c")
        self.assertEqual(news[0], "The computer begins.")


class OptionsDialog(OrcaTest):
    def test_options_dialog_by_keyboard(self):
        self.start_game()
        self.after("F10", "New.")
        self.after("Down", "Options...")
        said = self.after("Return", " 6.")
        self.assertIn("Kelmora     Options dialog.", said)
        self.assertIn("Rows.", said)
        self.assertIn(" 6.", said)
        said = self.after("Tab", " 8.")
        self.assertIn("Columns.", said)
        self.assertIn("Human.", self.after("Tab", " 4."))
        self.assertIn("Computer.", self.after("Tab", " 4."))

        # The level buttons: their frame and description as the keyboard comes to them, then
        # each button alone.
        said = self.after("Tab", "radio button")
        self.assertIn("Level panel.", said)
        self.assertIn("Beginner.", said)
        self.assertIn("The level at which the computer plays.", said)
        for key, level in (("Down", "Intermediate."), ("Down", "Expert."),
                           ("Up", "Intermediate.")):
            said = self.after(key, "radio button")
            self.assertIn(level, said)
            self.assertNotIn("Level.", said)
            self.assertNotIn("Level panel.", said)
            self.assertNotIn("The level at which the computer plays.", said)
        self.assertIn("OK push button.", self.after("Tab", "push button"))
        self.after("Escape", "Column chooser")


class HelpViewer(OrcaTest):
    def test_help_viewer_by_keyboard(self):
        self.start_game()
        # F1: the viewer with the keyboard on its page, read from its first line; no parts that
        # only lay out the window.
        said = self.after("F1", "Help page", quiet=1.5)
        self.assertTrue(any("Kelmora Help frame" in s for s in said), said)
        self.assertFalse(any("layered pane" in s or "label" in s or "tab list" in s
                             for s in said), said)

        # Tab goes from link to link, each spoken as a link, and nothing said of the one before.
        for link in ("How to play", "The rules"):
            said = self.after("Tab", "link")
            self.assertTrue(any(s.startswith(link) and "link" in s for s in said), said)
            self.assertFalse(any("unselected" in s or "selected" in s for s in said), said)

        # Enter opens the rules, which Orca reads on the page, and leaves the keyboard there.
        said = self.after("Return", "Help page", quiet=1.5)
        self.assertFalse(any("tree" in s or "layered pane" in s for s in said), said)
        said = self.after("Tab", "link")
        self.assertFalse(any("selected" in s for s in said), said)

        # Tab around the whole viewer comes back to the page: each part is a stop once.
        stops = []
        for _ in range(12):
            mark = self.orca.mark()
            self.press("Tab")
            said = self.orca.wait_for(lambda s: any(not u.endswith(" ") for u in s), mark, WAIT,
                                      quiet=1.0)
            spoken = " ".join(u for u in said if not u.endswith(" "))
            if "link" in spoken:
                continue  # the page's links
            stops.append(spoken)
            if "Help page" in spoken:
                break
        self.assertIn("Help page", stops[-1], stops)
        self.assertEqual(len([s for s in stops if "tree" in s]), 1, stops)
        self.after("Escape", "Column chooser")

    def test_help_viewer_in_german_starts_on_the_page(self):
        self.start_game("de")
        said = self.after("F1", "Hilfeseite", quiet=1.5)
        self.assertFalse(any("tab list" in s or "layered pane" in s for s in said), said)


class Menus(OrcaTest):
    def test_menus_open_by_their_keys(self):
        self.start_game()
        # F10 opens the Game menu at New every time.
        for _ in range(4):
            self.after("F10", "New.")
            self.after("Escape", "Game")
            self.after("Escape", "Column chooser")
        # Right after the about box, Alt+A opens Animation Speed, which stays open.
        for _ in range(3):
            said = self.after("alt+h", "How to use Help")
            said = self.after("a", "OK push button", quiet=1.5)
            self.assertEqual(len([s for s in said if "ersion" in s]), 1, said)
            self.after("Return", "Column chooser")
            mark = self.orca.mark()
            self.press("alt+a")
            self.orca.wait_for_text("Low", mark, WAIT, quiet=2.0)
            said = self.said(mark)
            self.assertFalse(any("Column chooser" in s for s in said[said.index("Low."):]
                                 if "Low." in said), said)
            self.after("Escape", "Animation Speed")
            self.after("Escape", "Column chooser")


def pieces(column):
    """Whose a column's pieces are, from the bottom up."""
    return ", ".join("you" if piece == "You" else "computer" for piece in column) or "empty"


if __name__ == "__main__":
    unittest.main(verbosity=2)
