// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers of the program's tests: a program whose help requests are recorded, its start-up with
// the start box's OK clicked as soon as the box waits for it, and access to its menu items.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <memory>

#include "help_test_support.h"
#include "tests/ui/test_access.h"
#include "ui/program.h"
#include "ui/windows/frm_main.h"
#include "ui/windows/frm_options.h"
#include "ui/windows/frm_start.h"
#include "window_test_support.h"

namespace kelmora::program_tests {

using window_tests::ClickPanel;

// Clicks a window's button named name.
void ClickButton(QWidget& window, const char* name);

// Picks a value (3 to 10) of one of the options dialog's lists with a click on its item.
void ClickValue(FrmOptions& dialog, const char* list, int value);

// Whether the window's outer rectangle lies in the middle of its screen.
::testing::AssertionResult IsCentred(const QWidget& window);

using StartUpStep = Program::StartUpStep;

// Begins the program's start-up and runs the event loop until the start-up has ended (true) or the
// main window has been unloaded (false). Gives up after ten seconds, as false.
bool RunStartUp(Program& program);

// Clicks the start box's OK once the start-up has shown it, from the event loop.
void ClickOkWhenShown(Program& program);

class ProgramTest : public ::testing::Test {
  protected:
    // The whole start-up; the start box's OK is clicked once it is shown modally.
    void StartUp();

    QAction* Item(const char* name);
    QMenu* Menu(const char* name);
    bool MenusEnabled();  // the Game, Animation Speed and Help menus

    // Opens the options dialog through its menu item, lets act do its choices in the open
    // dialog, then clicks button ("CmdOK" or "CmdCancel"), which closes it.
    void ThroughOptions(const std::function<void(FrmOptions&)>& act, const char* button);

    FrmMain& Main() { return ProgramTestAccess::Main(*program); }
    FrmStart& Start() { return ProgramTestAccess::Start(*program); }
    QPushButton* StartOk();

    RecordingHelpSink help;
    std::unique_ptr<Program> program = std::make_unique<Program>(help);
};

}  // namespace kelmora::program_tests
