# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for one program: an Xvfb display, a session bus and the accessibility bus,
as a desktop with a screen reader has them, and when asked a window manager (openbox) and the
session variables of a GNOME desktop on X11. Everything started here is ended on leaving."""

import os
import signal
import subprocess
import tempfile
import time

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


# What a GNOME session on X11 tells its programs.
GNOME_SESSION = {"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_DESKTOP": "gnome",
                 "DESKTOP_SESSION": "gnome", "XDG_SESSION_TYPE": "x11",
                 "GNOME_DESKTOP_SESSION_ID": "this-is-deprecated"}


class DesktopSession:
    def __init__(self, window_manager=False):
        self.window_manager = window_manager
        self.processes = []
        self.home = None
        self.env = None

    def __enter__(self):
        self.home = tempfile.TemporaryDirectory(prefix="kelmora-desktop-")
        runtime = os.path.join(self.home.name, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            env.pop(name, None)
        env.update(HOME=self.home.name, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home.name, "config"),
                   XDG_DATA_HOME=os.path.join(self.home.name, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home.name, "cache"),
                   NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        if self.window_manager:
            env.update(GNOME_SESSION)
        try:
            env["DISPLAY"] = ":" + self._start_reading_line(
                ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                env)
            env["DBUS_SESSION_BUS_ADDRESS"] = self._start_reading_line(
                ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], env)
            self.env = env
            self.start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
            self._wait_for_accessibility_bus()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # The last started first: the program, the buses, the display.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        if self.home is not None:
            self.home.cleanup()
            self.home = None
        return False

    def start(self, command, extra_env=None, **kwargs):
        env = dict(self.env)
        env.update(extra_env or {})
        process = subprocess.Popen(command, env=env, **kwargs)
        self.processes.append(process)
        return process

    def _start_reading_line(self, command, env):
        """Starts a process that writes one line to the descriptor {fd} when it is ready."""
        read_end, write_end = os.pipe()
        command = [part.replace("{fd}", str(write_end)) for part in command]
        process = subprocess.Popen(command, env=env, pass_fds=(write_end,),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        os.close(write_end)
        with os.fdopen(read_end) as ready:
            line = ready.readline().strip()
        if not line:
            raise RuntimeError(f"{command[0]} did not start")
        return line

    def gdbus(self, *args):
        return subprocess.run(["gdbus", "call", "--session", *args], env=self.env, check=True,
                              capture_output=True, text=True, timeout=30).stdout

    def _wait_for_accessibility_bus(self):
        deadline = time.monotonic() + 30
        while True:
            try:
                self.gdbus("--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                           "--method", "org.a11y.Bus.GetAddress")
                return
            except subprocess.CalledProcessError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    def _start_window_manager(self):
        """Starts openbox, again if it ends at its start, and waits until it announces itself on
        the root window."""
        log = os.path.join(self.home.name, "openbox.log")
        deadline = time.monotonic() + 120
        while True:
            with open(log, "a", encoding="utf-8") as output:
                openbox = self.start(["openbox"], stdout=output, stderr=subprocess.STDOUT)
            while openbox.poll() is None:
                if "window id" in subprocess.run(
                        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                        capture_output=True, text=True, timeout=60).stdout:
                    return
                if time.monotonic() > deadline:
                    break
                time.sleep(0.1)
            if time.monotonic() > deadline:
                with open(log, encoding="utf-8", errors="replace") as output:
                    raise RuntimeError("openbox did not start: " + output.read()[-2000:])

    def enable_screen_reader(self):
        """What the desktop does when a screen reader starts: programs switch their bridge on."""
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            self.gdbus("--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                       "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", prop, "<true>")
