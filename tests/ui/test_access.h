// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests look at inside the windows, through the friends the windows declare for them.

#include "tests/game/flow_test_access.h"
#include "ui/board/board_view.h"
#include "ui/program.h"
#include "ui/windows/frm_main.h"
#include "ui/windows/frm_options.h"
#include "ui/windows/frm_start.h"

namespace kelmora {

class FrmMainTestAccess {
  public:
    static Settings& GameSettings(FrmMain& w) { return w.settings_; }
    static GameState& State(FrmMain& w) { return w.state_; }
    static GameFlow& Flow(FrmMain& w) { return w.flow_; }
    static BoardView& View(FrmMain& w) { return w.view_; }
    static WinDisplay& Win(FrmMain& w) { return w.win_; }
    static StatusPanels* StatusBar1(FrmMain& w) { return w.statusBar1_; }
    static QTimer& TmrBounce(FrmMain& w) { return w.tmrBounce_; }
};

class BoardViewTestAccess {
  public:
    static const BoardPictures& Pictures(const BoardView& v) { return v.pictures_; }
    static const FrameStrips& Frames(const BoardView& v) { return v.frames_; }
};

class ProgramTestAccess {
  public:
    static Settings& GameSettings(Program& p) { return p.settings_; }
    static FrmMain& Main(Program& p) { return *p.frmMain_; }
    // Null until the start box is on the screen.
    static FrmMain* MainIfMade(Program& p) { return p.frmMain_.get(); }
    static FrmStart& Start(Program& p) { return *p.frmStart_; }
    // Null until the end of the start-up.
    static FrmOptions* Options(Program& p) { return p.frmOptions_.get(); }
};

}  // namespace kelmora
