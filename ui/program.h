// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <memory>

#include "game/random_source.h"
#include "game/settings.h"
#include "ui/help/help_topic.h"

namespace kelmora {

class FrmMain;
class FrmOptions;
class FrmStart;
class ViewerHelpSink;

// The whole program: the settings, the help sink, and the three windows, each created once and
// kept until the program ends. It runs the start-up and wires the main window's menu items to the
// start box (About), the options dialog and the help sink.
class Program : public QObject {
    Q_OBJECT

  public:
    // Help is shown by the program's help viewer, which looks for the help file in the usual
    // places.
    Program();
    // Help is shown by the given viewer sink, which the program keeps.
    explicit Program(std::unique_ptr<ViewerHelpSink> viewerSink);
    // Help topics go to the given sink, which must outlive the program.
    explicit Program(HelpSink& sink);
    ~Program() override;

    // The start-up, in this order:
    //   1. centre the start box;
    //   2. show it modeless, without its OK button, and paint it at once;
    //   3. load the main window, centre it and show it;
    //   4. hide the start box;
    //   5. make its OK button visible;
    //   6. show the start box modally; its OK hides it and enables the menus;
    //   7. create the options dialog, hidden, and centre it.
    // Returns false when the main window was closed before the start-up ended.
    bool StartUp();
    // Closes the main window as Exit does, which ends the program.
    void Close();

  signals:
    // Each step of the start-up has ended, with the step's number (1 to 7).
    void startUpStepDone(int step);

  private:
    // The tests reach the windows through it.
    friend class ProgramTestAccess;

    Program(std::unique_ptr<ViewerHelpSink> viewerSink, HelpSink* sink);

    void Step(int step);
    void ShowAbout();
    void ShowOptions();
    // Gives the main window the keyboard again after a box has closed.
    void BackToMainWindow();
    void UnloadMain();

    Settings settings_;
    // The computer's first column and the teasing draw from it; seeded when the computer begins.
    ClockSeededRandom random_;
    std::unique_ptr<ViewerHelpSink> viewerSink_;  // null when the sink is someone else's
    HelpSink& sink_;
    // Destroyed in the reverse order: the options dialog, a child of the main window, leaves it
    // before the main window goes.
    std::unique_ptr<FrmMain> frmMain_;
    std::unique_ptr<FrmStart> frmStart_;
    std::unique_ptr<FrmOptions> frmOptions_;
    bool unloaded_ = false;
};

}  // namespace kelmora
