#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Time to the first window and memory of the program against a bare Qt window with a menu bar of
# the same size, each started RUNS times on an X server: the milliseconds from the start until a
# window of the program is on the screen, and the resident memory (VmRSS) once it is. Needs xdotool
# and an X server in DISPLAY (for example Xvfb :1 & DISPLAY=:1 bash bench/startup/startup.sh).
#
#   bash bench/startup/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
: "${DISPLAY:?set DISPLAY to an X server}"

measure() {  # program, then prints "milliseconds kilobytes" of one start; fails if it ended first
    local start pid ms rss
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        # A busy X server sometimes refuses a connection; the program then ends without a window.
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            return 1
        fi
        sleep 0.002
    done
    ms=$((($(date +%s%N) - start) / 1000000))
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms $rss"
}

report() {  # name, program: the median of the runs
    local name=$1
    shift
    local results
    # A start that ended without a window is started again (three times at most).
    results=$(for _ in $(seq "$runs"); do
        for _ in 1 2 3; do measure "$@" && break; done
    done)
    echo "$name: median $(echo "$results" | cut -d' ' -f1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms" \
        "to the first window, $(echo "$results" | cut -d' ' -f2 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') kB resident"
}

report "bare Qt window" "$build/bench/kelmora_bare_window"
report "kelmora" "$build/app/kelmora"
