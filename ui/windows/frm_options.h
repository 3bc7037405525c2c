// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "game/settings.h"
#include "ui/help/help_topic.h"

class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelmora {

// The options dialog: the board size, the two winning numbers and the level. Each showing
// fills it from the settings; a level button sets Level at once, OK stores the four list values
// and Cancel (or Esc) puts Level back. It is hidden between uses, never destroyed, so it opens
// again where the player left it.
//
// It is window-modal to its parent (the main window) when shown modally, so that the help viewer
// opened by F1 stays usable beside it.
class FrmOptions : public QDialog {
    Q_OBJECT
  public:
    FrmOptions(Settings& settings, HelpSink& help, QWidget* parent = nullptr);

    // Places the dialog in the middle of the screen, once at the end of start-up; then calls
    // placed (see CentreOnScreen).
    void Centre(std::function<void()> placed = {});

    // The level when the dialog was last shown; Cancel restores it.
    Int16 SavedLevel() const { return savedLevel_; }

  public slots:
    // CmdCancel, Esc: Level = SavedLevel, and the dialog is hidden.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Activate();
    void OptLevelClick(int index);
    void CmdOKClick();

    Settings& settings_;
    HelpSink& help_;
    Int16 savedLevel_ = 0;

    QListWidget* lstRows_ = nullptr;
    QListWidget* lstColumns_ = nullptr;
    QListWidget* lstHuman_ = nullptr;
    QListWidget* lstComputer_ = nullptr;
    std::array<QRadioButton*, 3> optLevel_{};
    QButtonGroup* levelGroup_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace kelmora
