# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Debian's screen reader Orca on a private desktop (desktop_session.py), and what it speaks.

Orca starts before the program, as a blind player starts it, and writes what it speaks into its
debug output ("SPEECH OUTPUT: '...'"). Orca writes that file through a block buffer; written to a
terminal it is written line by line, so Orca runs under `script -f`, which hands it a terminal
and copies every line into a file at once.

Two facts of machines without a sound device: speech-dispatcher, which Orca starts to speak
through, hangs there, and Orca with it, unless it plays into a null output (libao's null driver,
set in the desktop's own configuration); and `orca --replace` ends every other Orca of the same
user, so Orca is started without it. Orca refuses to start while another Orca of the same user
runs: then it is started again once that one has ended. Leaving ends Orca and the
speech-dispatcher it started."""

import os
import re
import signal
import subprocess
import time

SYSTEM_SPEECHD_CONF = "/etc/speech-dispatcher/speechd.conf"
# A line of speech: the text in quotes, and after it the voice's name and settings, if any.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(\{.*\})?\s*$", re.S)
# The continuation lines of a line of Orca's debug output are indented by 18 spaces.
CONTINUATION = " " * 18
# Orca's own first words.
ORCA_STARTED = "Screen reader on."
OTHER_ORCA = "already running"


class OrcaSpeech:
    def __init__(self, session, debug_file=None, start_timeout=300):
        self.session = session
        self.debug_file = debug_file or os.path.join(session.home.name, "orca-debug.txt")
        self.start_timeout = start_timeout
        self.process = None
        self._read = 0  # how much of the debug file has been read
        self._partial = ""
        self.lines = []  # the debug output's lines so far
        self.spoken = []  # what Orca spoke so far, each utterance as Orca logged it

    # ---- Starting and ending ----------------------------------------------------------------

    def __enter__(self):
        self._write_null_speech_output()
        deadline = time.monotonic() + self.start_timeout
        try:
            while not self._start(deadline):
                # Another Orca of the same user runs: wait for it to end.
                if time.monotonic() > deadline:
                    raise RuntimeError("another Orca of this user ran all the time")
                time.sleep(5)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.process is not None and self.process.poll() is None:
            # script passes the end on to Orca, its child, and ends with it.
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
        self._end_speech_dispatcher()
        return False

    def _write_null_speech_output(self):
        home = self.session.home.name
        folder = os.path.join(self.session.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(folder, exist_ok=True)
        try:
            with open(SYSTEM_SPEECHD_CONF, encoding="utf-8") as system:
                conf = system.read()
        except OSError:
            conf = ""
        conf = re.sub(r"(?m)^\s*#?\s*AudioOutputMethod\b.*$", "", conf)
        with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as own:
            own.write(conf + '\nAudioOutputMethod "libao"\n')
        with open(os.path.join(home, ".libao"), "w", encoding="utf-8") as libao:
            libao.write("default_driver=null\n")

    def _start(self, deadline):
        """Starts Orca and waits for its first words; False when another Orca kept it out."""
        if os.path.exists(self.debug_file):
            os.remove(self.debug_file)
        self._read, self._partial, self.lines, self.spoken = 0, "", [], []
        prefs = os.path.join(self.session.home.name, "orca")
        orca = ("exec orca --disable braille --disable main-window --user-prefs "
                f"'{prefs}' --debug-file /dev/tty")
        # Orca's own words (its roles' names) in English, whatever the program speaks.
        self.process = self.session.start(
            ["script", "--quiet", "--flush", "--return", "--command", orca, self.debug_file],
            extra_env={"LANGUAGE": "en"}, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        while True:
            self._read_new_lines()
            if ORCA_STARTED in self.spoken:
                return True
            if self.process.poll() is not None:
                self._read_new_lines()
                if any(OTHER_ORCA in line for line in self.lines):
                    return False
                raise RuntimeError("Orca ended at its start:\n" + "\n".join(self.lines[-30:]))
            if time.monotonic() > deadline:
                raise RuntimeError("Orca did not start:\n" + "\n".join(self.lines[-30:]))
            time.sleep(0.1)

    def _end_speech_dispatcher(self):
        """Ends the speech-dispatcher that Orca started on this desktop (its pid is in the
        desktop's own runtime folder)."""
        pid_file = os.path.join(self.session.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file, encoding="ascii") as f:
                pid = int(f.read().strip())
        except (OSError, ValueError):
            return
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.1)
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    # ---- What Orca spoke ----------------------------------------------------------------------

    def _read_new_lines(self):
        try:
            with open(self.debug_file, "rb") as f:
                f.seek(self._read)
                data = f.read()
        except FileNotFoundError:
            return
        self._read += len(data)
        text = self._partial + data.decode("utf-8", errors="replace").replace("\r", "")
        *complete, self._partial = text.split("\n")
        for line in complete:
            if line.startswith(CONTINUATION) and self.lines:
                # A line break within the text of the line before.
                self.lines[-1] += "\n" + line[len(CONTINUATION):]
                if "SPEECH OUTPUT: '" in self.lines[-1]:
                    self.spoken[-1] = self.utterance(self.lines[-1])
                continue
            self.lines.append(line)
            if "SPEECH OUTPUT: '" in line:
                self.spoken.append(self.utterance(line))

    @staticmethod
    def utterance(line):
        """The text a line of Orca's debug output says Orca spoke."""
        found = SPEECH.search(line)
        return found[1] if found else line.split("SPEECH OUTPUT: '", 1)[1]

    def mark(self):
        """A place in what Orca spoke: what it speaks from now on comes after it."""
        self._read_new_lines()
        return len(self.spoken)

    def spoken_since(self, mark):
        self._read_new_lines()
        return self.spoken[mark:]

    def wait_for(self, predicate, mark=0, timeout=60, quiet=0.0):
        """Waits until predicate(what Orca spoke since mark) holds, and then until Orca has
        spoken nothing new for quiet seconds; returns what it spoke since mark. Raises
        TimeoutError, naming what it spoke, when the predicate does not come to hold."""
        deadline = time.monotonic() + timeout
        while not predicate(self.spoken_since(mark)):
            if time.monotonic() > deadline:
                raise TimeoutError(f"waited {timeout} s; Orca spoke {self.spoken_since(mark)}")
            if self.process is None or self.process.poll() is not None:
                raise RuntimeError("Orca ended:\n" + "\n".join(self.lines[-30:]))
            time.sleep(0.05)
        return self.wait_for_quiet(mark, quiet) if quiet else self.spoken_since(mark)

    def wait_for_quiet(self, mark=0, seconds=1.0, timeout=60):
        """Waits until Orca has spoken nothing new for the given seconds."""
        deadline = time.monotonic() + timeout
        count = len(self.spoken_since(mark))
        calm_since = time.monotonic()
        while time.monotonic() - calm_since < seconds and time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.spoken_since(mark))
            if now != count:
                count, calm_since = now, time.monotonic()
        return self.spoken_since(mark)

    def wait_for_text(self, text, mark=0, timeout=60, quiet=0.0):
        """Waits until Orca speaks an utterance that holds text (a string or a compiled
        pattern); returns what it spoke since mark."""
        if isinstance(text, str):
            return self.wait_for(lambda said: any(text in s for s in said), mark, timeout, quiet)
        return self.wait_for(lambda said: any(text.search(s) for s in said), mark, timeout, quiet)

    def log_since(self, line_mark):
        self._read_new_lines()
        return self.lines[line_mark:]
