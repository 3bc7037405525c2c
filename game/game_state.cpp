// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_state.h"

namespace kelmora {

void ResetBoard(GameState& g) {
    for (int i = 0; i < kMaxColumns; ++i) {
        for (int r = 0; r < kMaxRows; ++r) g.Board[i][r] = kEmpty;
        g.ColHeight[i] = 0;
    }
    g.WinCount = 0;
}

}  // namespace kelmora
