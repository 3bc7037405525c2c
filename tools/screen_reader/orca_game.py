# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a keyboard game of the built program with the screen reader Orca running, on a private
X display with its own session and accessibility buses, and prints what Orca said (the speech in
its debug output) and every error Orca logged while the program ran, besides those of a machine
without a speech synthesizer or braille display.

    orca_game.py PROGRAM [DEBUG_FILE]

The exit status is 1 when Orca logged such an error."""

import datetime
import os
import re
import sys

from desktop_session import DesktopSession

# Keys and how long to listen after each, in seconds: the start box's OK, Tab to the status
# panels and back, the human begins, the marker to column 3 and back to 2, Orca's Where Am I
# (keypad Enter) and its flat review of the current line and the next two (keypad 8, 9, 9), and the
# human's columns of a won game against the Beginner, each after Home. Then a new game from the
# Game menu (F10, Enter), the options dialog from it (F10, Down, Enter), Tab into a list and
# Cancel by Esc, and the help by F1, Tab and Esc.
MOVES = [1, 3, 4, 5, 2, 3, 4]
KEYS = [("Return", 3), ("Tab", 1.5), ("Tab", 1.5), ("Tab", 1.5), ("h", 2), ("Right", 1.5),
        ("Right", 1.5), ("Left", 1.5), ("KP_Enter", 3), ("KP_Up", 2), ("KP_Page_Up", 2),
        ("KP_Page_Up", 2)]
for column in MOVES:
    KEYS += [("Home", 1)] + [("Right", 1)] * column + [("Down", 6)]
KEYS += [("F10", 2), ("Return", 2), ("F10", 2), ("Down", 1), ("Return", 3), ("Tab", 1.5),
         ("Escape", 2), ("F1", 5), ("Tab", 1.5), ("Escape", 2)]

TIME = re.compile(r"\d\d:\d\d:\d\d\.\d{6}")
# What a machine without speech-dispatcher's synthesizer or a braille display logs.
MACHINE_ERRORS = re.compile(r"Speech Dispatcher|speechd|BrlAPI|brlapi|braille", re.I)


def main():
    program = sys.argv[1]
    with DesktopSession() as session:
        os.environ.update(session.env)
        debug_file = sys.argv[2] if len(sys.argv) > 2 else os.path.join(session.home.name,
                                                                        "orca-debug.txt")
        from screen_reader_probe import ScreenReaderProbe
        reader = ScreenReaderProbe()
        session.start(["orca", "--disable", "braille", "--user-prefs",
                       os.path.join(session.home.name, "orca"), "--debug-file", debug_file],
                      stdout=subprocess_null(), stderr=subprocess_null())
        reader.pump(8)
        # Orca's own start, with no program yet, is not the game's. Its lines begin with the time.
        game_start = datetime.datetime.now().strftime("%H:%M:%S.%f")
        session.start([program])
        reader.pump(6)
        for key, wait in KEYS:
            reader.press(key)
            reader.pump(wait)
        reader.pump(5)
        reader.close()
        with open(debug_file, encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()
    errors = 0
    during_game = False
    for i, line in enumerate(lines):
        stamp = line[:15]
        if TIME.fullmatch(stamp):
            during_game = stamp >= game_start
        if "SPEECH OUTPUT:" in line:
            print(line.split("SPEECH OUTPUT: ", 1)[1].split("{")[0].strip())
        elif during_game and (" ERROR:" in line or line.startswith("Traceback")) and not any(
                MACHINE_ERRORS.search(l) for l in lines[i:i + 12]):
            errors += 1
            print("ORCA " + line, file=sys.stderr)
    return 1 if errors else 0


def subprocess_null():
    return open(os.devnull, "w")


if __name__ == "__main__":
    sys.exit(main())
