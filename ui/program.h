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

// The whole program: the settings, the help sink, and the three windows, each created once and
// kept until the program ends. It runs the start-up and wires the main window's menu items to the
// start box (About), the options dialog and the help sink.
class Program : public QObject {
    Q_OBJECT

  public:
    // Help is shown by the program's help viewer, loaded on the first request, which looks for
    // the help file in the usual places.
    Program();
    // Help is shown by the given sink, which the program keeps.
    explicit Program(std::unique_ptr<HelpSink> ownSink);
    // Help topics go to the given sink, which must outlive the program.
    explicit Program(HelpSink& sink);
    ~Program() override;

    // Begins the start-up, which goes on in the event loop, step by step as the window system
    // answers (see StartUpStep); it stops where the main window is closed.
    void StartUp();
    // Closes the main window as Exit does, which ends the program; before the main window is
    // made, takes the start box down and ends it.
    void Close();

    // The steps of the start-up, in their order.
    enum class StartUpStep {
        StartBoxPlaced,       // the start box is centred, still hidden
        StartBoxOnScreen,     // it is shown modeless, without its OK button, and painted; the
                              // main window is made, hidden
        MainWindowShown,      // the main window is loaded, centred and shown
        StartBoxHidden,       // the start box is hidden
        OkButtonShown,        // its OK button is made visible; the box is shown modally next
        Confirmed,            // its OK has hidden it and enabled the menus
        OptionsDialogPlaced,  // the options dialog is made, hidden, and centred: the game runs
    };
    Q_ENUM(StartUpStep)

  signals:
    // A step of the start-up has ended.
    void startUpStepDone(kelmora::Program::StartUpStep step);
    // The main window has been unloaded (or the program closed before it was made): the program
    // ends.
    void unloaded();

  private:
    // The tests reach the windows through it.
    friend class ProgramTestAccess;

    Program(std::unique_ptr<HelpSink> ownSink, HelpSink* sink);

    void Step(StartUpStep step);
    void MakeMainWindow();
    void StartBoxPlaced();
    void StartBoxOnScreen();
    void MainWindowPlaced();
    void StartBoxConfirmed();
    void ShowAbout();
    void ShowOptions();
    void OptionsClosed();
    // Gives the main window the keyboard again after a box has closed.
    void BackToMainWindow();
    void UnloadMain();

    Settings settings_;
    // The computer's first column and the teasing draw from it; seeded when the computer begins.
    ClockSeededRandom random_;
    std::unique_ptr<HelpSink> ownSink_;  // null when the sink is someone else's
    HelpSink& sink_;
    // Destroyed in the reverse order: the options dialog, a child of the main window, leaves it
    // before the main window goes. The main window is made once the start box is on the screen.
    std::unique_ptr<FrmMain> frmMain_;
    std::unique_ptr<FrmStart> frmStart_;
    std::unique_ptr<FrmOptions> frmOptions_;
    bool unloaded_ = false;
};

}  // namespace kelmora
