// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kelmora {

// The 30 ms timer that moves a falling piece (TmrBounce). Only the game flow starts and stops
// it; each tick must call GameFlow::DropTick.
class DropTimer {
  public:
    virtual ~DropTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace kelmora
