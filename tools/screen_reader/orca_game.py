"""Plays a keyboard game of the built program with the screen reader Orca running, on a private
X display with its own session and accessibility buses, and prints what Orca said (the speech in
its debug output) and every error Orca logged while the program ran, besides those of a machine
without a speech synthesizer or braille display.

    orca_game.py PROGRAM [DEBUG_FILE]

The exit status is 1 when Orca logged such an error."""

import os
import re
import sys

from desktop_session import DesktopSession

# Keys and how long to listen after each, in seconds: the start box's OK, the human begins, the
# marker to column 3 and back to 2, and the human's columns of a won game against the Beginner,
# each after Home.
MOVES = [1, 3, 4, 5, 2, 3, 4]
KEYS = [("Return", 3), ("h", 2), ("Right", 1.5), ("Right", 1.5), ("Left", 1.5)]
for column in MOVES:
    KEYS += [("Home", 1)] + [("Right", 1)] * column + [("Down", 6)]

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
        session.start(["orca", "--replace", "--disable", "braille", "--user-prefs",
                       os.path.join(session.home.name, "orca"), "--debug-file", debug_file],
                      stdout=subprocess_null(), stderr=subprocess_null())
        reader.pump(8)
        # Orca's own start, with no program yet, is not the game's.
        with open(debug_file, encoding="utf-8", errors="replace") as log:
            before_game = len(log.read().splitlines())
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
    for i, line in enumerate(lines):
        if "SPEECH OUTPUT:" in line:
            print(line.split("SPEECH OUTPUT: ", 1)[1].split("{")[0].strip())
        elif i >= before_game and (" ERROR:" in line or line.startswith("Traceback")) and not any(
                MACHINE_ERRORS.search(l) for l in lines[i:i + 12]):
            errors += 1
            print("ORCA " + line, file=sys.stderr)
    return 1 if errors else 0


def subprocess_null():
    return open(os.devnull, "w")


if __name__ == "__main__":
    sys.exit(main())
