// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include <QApplication>

#include "ui/drawing/pictures.h"
#include "ui/help/loading_help_sink.h"
#include "ui/platform/fixed_size.h"
#include "ui/platform/window_exposure.h"
#include "ui/windows/frm_main.h"
#include "ui/windows/frm_options.h"
#include "ui/windows/frm_start.h"
#include "ui/windows/hidden_activation.h"
#include "ui/windows/modal_activation.h"
#include "ui/windows/window_placement.h"

namespace kelmora {

namespace {

// How long the start-up waits at most for the window system to put the start box on the screen.
constexpr int kExposeWaitMs = 500;

}  // namespace

Program::Program() : Program(std::make_unique<LoadingHelpSink>()) {}

Program::Program(std::unique_ptr<HelpSink> ownSink) : Program(std::move(ownSink), nullptr) {}

Program::Program(HelpSink& sink) : Program(nullptr, &sink) {}

Program::Program(std::unique_ptr<HelpSink> ownSink, HelpSink* sink)
    : ownSink_(std::move(ownSink)),
      sink_(sink != nullptr ? *sink : *ownSink_),
      // Without a parent: a tool window of the main window would keep the main window's
      // shortcuts working while the box is shown modally.
      frmStart_(std::make_unique<FrmStart>()) {
    KeepActiveWhileModal(*frmStart_);
    // The start box shows the game's icon from the start; the desktop finds the game's entry, and
    // its icon, by the entry's name.
    QApplication::setWindowIcon(ProgramIcon(frmStart_->devicePixelRatioF()));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelmora"));
    KeepOutOfMaximized(*frmStart_);
}

void Program::MakeMainWindow() {
    frmMain_ = std::make_unique<FrmMain>(settings_, LoadPictures(), random_);
    // Every window without an icon of its own (the boxes, the help viewer) shows the main
    // window's.
    QApplication::setWindowIcon(frmMain_->windowIcon());
    connect(frmStart_.get(), &FrmStart::OkClicked, frmMain_.get(), &FrmMain::EnableMenus);
    connect(frmStart_.get(), &FrmStart::OkClicked, this, &Program::StartBoxConfirmed);
    KeepHiddenWindowsInactive(*frmMain_);
    connect(frmMain_.get(), &FrmMain::aboutRequested, this, &Program::ShowAbout);
    connect(frmMain_.get(), &FrmMain::optionsRequested, this, &Program::ShowOptions);
    connect(frmMain_.get(), &FrmMain::helpRequested, this,
            [this](HelpTopic topic) { sink_.Show(topic); });
    connect(frmMain_.get(), &FrmMain::unloaded, this, &Program::UnloadMain);
    KeepOutOfMaximized(*frmMain_);
}

Program::~Program() = default;

void Program::StartUp() {
    frmStart_->Centre([this] { StartBoxPlaced(); });
}

void Program::StartBoxPlaced() {
    Step(StartUpStep::StartBoxPlaced);
    if (unloaded_) return;
    // Painted before the main window's load, which keeps the program busy for a moment.
    ShowAndPaintWhenOnScreen(*frmStart_, kExposeWaitMs, [this] { StartBoxOnScreen(); });
}

void Program::StartBoxOnScreen() {
    // The main window is made while the start box shows, and loaded.
    if (!unloaded_) MakeMainWindow();
    Step(StartUpStep::StartBoxOnScreen);
    if (unloaded_) return;  // closed (by a signal) while the start box was being shown
    frmMain_->Load();
    frmMain_->adjustSize();
    CentreOnScreen(*frmMain_, [this] { MainWindowPlaced(); });
}

void Program::MainWindowPlaced() {
    if (unloaded_) return;
    frmMain_->show();
    Step(StartUpStep::MainWindowShown);

    frmStart_->hide();
    Step(StartUpStep::StartBoxHidden);

    frmStart_->ShowOkButton();
    Step(StartUpStep::OkButtonShown);

    // Modal to the whole program (the box has no parent); its OK goes on in StartBoxConfirmed.
    frmStart_->setModal(true);
    frmStart_->show();
}

void Program::StartBoxConfirmed() {
    BackToMainWindow();
    // Afterwards the box is the about box.
    if (frmOptions_ || unloaded_) return;
    Step(StartUpStep::Confirmed);

    frmOptions_ = std::make_unique<FrmOptions>(settings_, sink_, frmMain_.get());
    KeepOutOfMaximized(*frmOptions_);
    connect(frmOptions_.get(), &QDialog::finished, this, &Program::OptionsClosed);
    frmOptions_->Centre([this] {
        if (!unloaded_) Step(StartUpStep::OptionsDialogPlaced);
    });
}

void Program::Step(StartUpStep step) {
    emit startUpStepDone(step);
}

void Program::Close() {
    // Before the main window is made there is only the start box to take down.
    if (frmMain_) {
        frmMain_->close();
    } else {
        UnloadMain();
    }
}

void Program::ShowAbout() {
    // One box, however often the command comes. It keeps its place from the start-up; its OK
    // enables the menus again.
    if (unloaded_ || frmStart_->isVisible()) return;
    frmStart_->show();
}

void Program::ShowOptions() {
    // The item is usable before the start-up has made the dialog; one dialog, however often the
    // command comes.
    if (unloaded_ || !frmOptions_ || frmOptions_->isVisible()) return;
    frmOptions_->open();
}

void Program::OptionsClosed() {
    if (unloaded_) return;
    BackToMainWindow();
    // The main window usually checks the board size by itself as it becomes active again; a
    // second check changes nothing.
    frmMain_->ActivationCheck();
    frmMain_->ShowSettingsInTexts();
}

void Program::BackToMainWindow() {
    if (unloaded_) return;
    // A window manager makes the main window active again when a box closes; without one (and on
    // the offscreen platform) the keyboard would stay with the hidden box.
    frmMain_->activateWindow();
    // Qt may still take the closed box as the active window.
    TakeKeyboardFromHiddenWindow(*frmMain_);
}

void Program::UnloadMain() {
    if (unloaded_) return;
    unloaded_ = true;
    frmStart_->hide();
    if (frmOptions_) frmOptions_->hide();
    sink_.Close();
    emit unloaded();
    QCoreApplication::quit();
}

}  // namespace kelmora
