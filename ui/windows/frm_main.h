// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include "game/display_requests.h"
#include "game/game_flow.h"
#include "game/game_state.h"
#include "game/random_source.h"
#include "game/settings.h"
#include "ui/board/board_view.h"
#include "ui/board/bounce_timer.h"
#include "ui/board/win_display.h"
#include "ui/drawing/pictures.h"
#include "ui/help/help_topic.h"

namespace kelmora {

class MainMenus;
class StatusPanels;

// The main window. It lays out the board view (the band and the board surface) over the status
// bar StatusBar1, whose two panels choose who begins; it holds the menus, the game state and the
// game flow with its drop timer TmrBounce; and it wires its events to the flow's operations and
// the flow's display requests to the board view, the win display, the status bar and the menus.
//
//   client area, 288 x 275 for the default board:
//   +---------------------------+
//   | PicTop (band), over the   |  board view
//   | top 40 rows of PicVeld    |
//   | PicVeld (board surface)   |  + win display (faces)
//   +-------------+-------------+
//   | Human  4    | Computer  4 |  StatusBar1, 19 high
//   +-------------+-------------+
class FrmMain : public QMainWindow, public DisplayRequests {
    Q_OBJECT

  public:
    // The settings are shared with the options dialog; the pictures are what every drawing
    // copies from; the random source serves the computer's first column and the teasing.
    FrmMain(Settings& settings, Pictures pictures, RandomSource& random, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The load sequence: default settings, the animation frames, a new game, and the release of
    // the pictures that only served the composition.
    void Load();
    // Enables the Game, Animation Speed and Help menus (the start box's OK).
    void EnableMenus();
    // The caption names the level and the status panels the two winning numbers.
    void ShowSettingsInTexts();
    // Fits the band and the board surface to Rows and Columns and starts a new game if their
    // size changed; otherwise nothing happens. It runs whenever the window becomes active, and
    // may run any number of times more.
    void ActivationCheck();

  signals:
    void optionsRequested();
    void helpRequested(kelmora::HelpTopic topic);
    void aboutRequested();
    // The window was closed (Exit, its close box, the desktop): the program ends.
    void unloaded();

  public slots:
    // TmrBounce's tick: one step of the falling piece.
    void TmrBounceTimer();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The game keys (game_keys.h). They arrive here wherever the window's focus is: the band,
    // which takes the focus, passes on every key.
    void keyPressEvent(QKeyEvent* event) override;

    // Display requests of the game flow, handed on to the part of the window that shows them.
    void DrawEmptyBoard() override;
    void DrawMarker(Int16 col, Int16 player, BandClearing band) override;
    void SetPointerEnabled(Enabling input) override;
    void SetStartPanels(Enabling input, PanelBevel human, PanelBevel computer) override;
    bool IsMinimized() override;
    void DrawDropStep(const DropStep& step) override;
    void ShowWin(Int16 player, std::span<const Int16> cells) override;
    void StopWinDisplay() override;
    void SetOptionsEnabled(Enabling item) override;

  private:
    // The tests look at the window's parts through it.
    friend class FrmMainTestAccess;

    static QWidget* NewClientArea(QMainWindow& window);
    StatusPanels* NewStatusBar(const Pictures& pictures);
    void FitClientArea();
    void OnPanelClick(int index);

    Settings& settings_;
    GameState state_;
    BounceTimer tmrBounce_;
    QWidget* clientArea_;
    BoardView view_;
    WinDisplay win_;
    StatusPanels* statusBar1_;
    MainMenus* menus_;
    GameFlow flow_;
};

}  // namespace kelmora
