#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "bounce_timer.h"
#include "display_requests.h"
#include "frame_composer.h"
#include "game_flow.h"
#include "game_state.h"
#include "pictures.h"
#include "random_source.h"
#include "settings.h"

class QAction;
class QMenu;
class QShortcut;

namespace kelmora {

class PictureSurface;
class StatusPanels;
struct StatusPanel;

// The main window: the band with the marker, the board surface with the grid of holes, and the
// status bar whose two panels choose who begins. It keeps the game state and the game flow,
// carries out every display request of the flow and turns its own events into the flow's
// operations.
class FrmMain : public QMainWindow, public DisplayRequests {
    Q_OBJECT

  public:
    // The settings are shared with the options dialog; the pictures are what every drawing
    // copies from.
    FrmMain(Settings& settings, Pictures pictures, QWidget* parent = nullptr);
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

    // Display requests of the game flow.
    void DrawEmptyBoard() override;
    void DrawMarker(Int16 col, Int16 player, bool clearBand) override;
    void SetPointerEnabled(bool on) override;
    void SetStartPanels(bool enabled, bool humanInset, bool computerInset) override;
    bool IsMinimized() override;
    void DrawDropStep(Int16 player, Int16 col, Int16 x, Int16 y, bool jump) override;
    void ShowWin(Int16 player) override;
    void StopWinDisplay() override;
    void SetOptionsEnabled(bool on) override;

    Settings& GameSettings() { return settings_; }
    GameState& State() { return state_; }
    GameFlow& Flow() { return flow_; }
    const Pictures& GamePictures() const { return pictures_; }
    const FrameStrips& Frames() const { return frames_; }

    PictureSurface* PicTop() const { return picTop_; }
    PictureSurface* PicVeld() const { return picVeld_; }
    StatusPanels* StatusBar1() const { return statusBar1_; }
    QTimer& TmrBounce() { return tmrBounce_; }
    QTimer& TmrSmile() { return tmrSmile_; }

    // The teasing: whether a face shows its tongue, and which WinCells entry it is.
    Int16 SmileOn = kFalse;
    Int16 SmileIndex = 0;

  signals:
    void optionsRequested();
    // A help request: the help engine's command number and, for the keyword command, the key.
    void helpRequested(int command, const QString& key);
    void aboutRequested();
    // The window was closed (Exit, its close box, the desktop): the program ends.
    void unloaded();

  public slots:
    // TmrBounce's tick: one step of the falling piece.
    void TmrBounceTimer();
    // TmrSmile's tick: the computer's faces tease.
    void TmrSmileTimer();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildClientArea();
    void BuildMenus();
    void FitClientArea();
    void OnPanelClick(const StatusPanel& panel);
    void OnAniSpeed(int index);
    void OnHelp(int command, const QString& key);

    Settings& settings_;
    Pictures pictures_;
    FrameStrips frames_;
    GameState state_;
    ClockSeededRandom random_;
    BounceTimer tmrBounce_;
    QTimer tmrSmile_;
    GameFlow flow_;

    PictureSurface* picTop_ = nullptr;
    PictureSurface* picVeld_ = nullptr;
    StatusPanels* statusBar1_ = nullptr;

    QMenu* mnuGame_ = nullptr;
    QMenu* mnuAniSpeedMain_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuOptions_ = nullptr;
    std::array<QAction*, 4> mnuAniSpeed_{};  // MnuAniSpeed(1) to MnuAniSpeed(4)
    QShortcut* newShortcut_ = nullptr;
    QShortcut* quitShortcut_ = nullptr;
};

}  // namespace kelmora
