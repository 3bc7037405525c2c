#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Time to the first window and memory of the program against a bare Qt window with a menu bar of
# the same size, each started RUNS times on an X server: the milliseconds from the start until a
# window of the program is on the screen, the resident memory (VmRSS) once it is, and the resident
# memory a second later, when the program has done its whole start-up (the main window shown and
# painted, the start box back with its OK). The two programs are started in turn, so that both
# meet the same load of the machine; the medians are compared. Needs xdotool, xev (x11-utils) and
# an X server of its own in DISPLAY (for example Xvfb :1 & DISPLAY=:1 bash bench/startup/startup.sh).
#
#   bash bench/startup/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
: "${DISPLAY:?set DISPLAY to an X server}"
programs=("$build/bench/kelmora_bare_window" "$build/app/kelmora")
names=("bare Qt window" "kelmora")

measure() {  # program, then prints "milliseconds kilobytes kilobytes" of one start; fails if it ended first
    local events watcher start pid line now ms="" rss settled
    # The X server's word that a window is mapped, read as it comes: a look with xdotool alone takes
    # a few milliseconds, a tenth of the start itself. xev's lines are passed on one by one.
    exec {events}< <(exec stdbuf -oL xev -root -event substructure 2>/dev/null)
    watcher=$!
    sleep 0.3  # until xev listens
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while [ -z "$ms" ]; do
        if IFS= read -r -t 1 line <&"$events"; then
            [[ $line == MapNotify* ]] || continue
            now=$(date +%s%N)
            rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null) || continue
            # Some other program's window, on a display that is not the bench's own, is passed over.
            xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 || continue
            ms=$(((now - start) / 1000000))
        elif ! kill -0 "$pid" 2>/dev/null; then
            # A busy X server sometimes refuses a connection; the program then ends without a window.
            wait "$pid" 2>/dev/null || true
            kill "$watcher" 2>/dev/null
            exec {events}<&-
            return 1
        fi
    done
    kill "$watcher" 2>/dev/null
    exec {events}<&-
    sleep 1
    settled=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms $rss $settled"
}

median() {  # of the numbers on standard input
    sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'
}

results=("" "")
for run in $(seq "$runs"); do
    # Each run starts the other program first, so neither is always the one after a pause.
    for i in $(((run + 1) % 2)) $((run % 2)); do
        # A start that ended without a window is started again (three times at most).
        for _ in 1 2 3; do
            if line=$(measure "${programs[$i]}"); then
                results[i]+="$line"$'\n'
                break
            fi
        done
    done
done

declare -a ms rss settled
for i in 0 1; do
    ms[i]=$(printf '%s' "${results[$i]}" | cut -d' ' -f1 | median)
    rss[i]=$(printf '%s' "${results[$i]}" | cut -d' ' -f2 | median)
    settled[i]=$(printf '%s' "${results[$i]}" | cut -d' ' -f3 | median)
    echo "${names[$i]}: median ${ms[$i]} ms to the first window, ${rss[$i]} kB resident then," \
        "${settled[$i]} kB a second later"
done
awk -v a="${ms[1]}" -v b="${ms[0]}" -v c="${rss[1]}" -v d="${rss[0]}" -v e="${settled[1]}" \
    -v f="${settled[0]}" 'BEGIN {
        printf "kelmora / bare: time %.2f, memory at the first window %.3f, a second later %.3f\n",
            a / b, c / d, e / f }'
