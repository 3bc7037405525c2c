// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

#include "game/drop_timer.h"

namespace kelmora {

// TmrBounce: the 30 ms timer whose ticks move a falling piece. The game flow alone starts and
// stops it; its timeout is connected to the flow's DropTick by the main window.
class BounceTimer final : public QTimer, public DropTimer {
  public:
    BounceTimer() {
        setInterval(30);
        setTimerType(Qt::PreciseTimer);
    }
    void Start() override { start(); }
    void Stop() override { stop(); }
};

}  // namespace kelmora
