// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_flow.h"

namespace kelmora {

// The falling piece's fields, which the tests look at through the flow's friend.
class GameFlowTestAccess {
  public:
    static Int16 DropX(const GameFlow& f) { return f.dropX_; }
    static Int16 DropY(const GameFlow& f) { return f.dropY_; }
    static Int16 DropTargetY(const GameFlow& f) { return f.dropTargetY_; }
    static bool MinimizedPause(const GameFlow& f) { return f.minimizedPause_; }
};

}  // namespace kelmora
