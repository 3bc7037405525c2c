# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a keyboard game of the built program with the screen reader Orca running, on a private
X display with a window manager and its own session and accessibility buses, started before the
program as a blind player starts it (orca_speech.py), and prints what Orca said (the speech in its
debug output) and every error Orca logged while the program ran, besides those of a machine
without a speech synthesizer or braille display.

    orca_game.py PROGRAM [DEBUG_FILE]

The exit status is 1 when Orca logged such an error."""

import datetime
import re
import subprocess
import sys
import time

from desktop_session import DesktopSession
from orca_speech import OrcaSpeech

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
    with DesktopSession(window_manager=True) as session, OrcaSpeech(
            session, sys.argv[2] if len(sys.argv) > 2 else None) as orca:
        # Orca's own start, with no program yet, is not the game's. Its lines begin with the time.
        game_start = datetime.datetime.now().strftime("%H:%M:%S.%f")
        session.start([program])
        time.sleep(6)
        for key, wait in KEYS:
            subprocess.run(["xdotool", "key", key], env=session.env, check=True, timeout=30)
            time.sleep(wait)
        orca.wait_for_quiet(0, 5)
        lines = orca.log_since(0)
    errors = 0
    during_game = False
    for i, line in enumerate(lines):
        stamp = line[:15]
        if TIME.fullmatch(stamp):
            during_game = stamp >= game_start
        if "SPEECH OUTPUT: '" in line:
            print(OrcaSpeech.utterance(line))
        elif during_game and (" ERROR:" in line or line.startswith("Traceback")) and not any(
                MACHINE_ERRORS.search(l) for l in lines[i:i + 12]):
            errors += 1
            print("ORCA " + line, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
