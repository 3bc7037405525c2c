// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>

#include "game/display_requests.h"
#include "game/settings.h"
#include "ui/help/help_topic.h"

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;

namespace kelmora {

// The main window's menu bar: the Game, Animation Speed and Help menus with their items, and the
// desktop's usual keys for New and Quit. The Game, Animation Speed and Help menus are disabled
// until the start box's first OK enables them; Options follows the game flow. The speed items set
// AniSpeed themselves; every other choice is reported by a signal.
//
//   &Game              &Animation Speed   &Help
//     &New               &Low               &How to use Help
//     ---                &Medium (marked)   &Contents        F1
//     &Options...        &High              &Index
//     ---                &Extreme           How to &play
//     E&xit                                 ---
//                                           &About...
class MainMenus : public QObject {
    Q_OBJECT

  public:
    // Builds the menus into the window's menu bar. The speed items write settings.AniSpeed.
    MainMenus(QMainWindow& window, Settings& settings);

    // The start box's OK: enables the Game, Animation Speed and Help menus.
    void EnableMenus();
    // MnuOptions follows the flow: usable only while the game waits for the starter.
    void SetOptionsEnabled(Enabling item);

  signals:
    void newGameChosen();
    void optionsChosen();
    void exitChosen();
    void aboutChosen();
    void helpChosen(kelmora::HelpTopic topic);

  private:
    void BuildGameMenu(QMainWindow& window);
    void BuildSpeedMenu(QMainWindow& window);
    void BuildHelpMenu(QMainWindow& window);
    // Speed item i (1 to 4): the mark moves to item i and AniSpeed becomes i.
    void OnAniSpeed(int index);
    // The check mark on speed item i alone.
    void Mark(int index);
    void OnHelp(HelpTopic topic);

    Settings& settings_;
    QMenu* mnuGame_ = nullptr;
    QMenu* mnuAniSpeedMain_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuOptions_ = nullptr;
    QAction* mnuExit_ = nullptr;
    std::array<QAction*, 4> mnuAniSpeed_{};  // MnuAniSpeed(1) to MnuAniSpeed(4)
    QShortcut* newShortcut_ = nullptr;
    QShortcut* quitShortcut_ = nullptr;
};

}  // namespace kelmora
