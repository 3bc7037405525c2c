// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include <QApplication>

#include "ui/drawing/pictures.h"
#include "ui/help/help_viewer.h"
#include "ui/help/viewer_help_sink.h"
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

Program::Program() : Program(std::make_unique<ViewerHelpSink>()) {}

Program::Program(std::unique_ptr<ViewerHelpSink> viewerSink)
    : Program(std::move(viewerSink), nullptr) {}

Program::Program(HelpSink& sink) : Program(nullptr, &sink) {}

Program::Program(std::unique_ptr<ViewerHelpSink> viewerSink, HelpSink* sink)
    : viewerSink_(std::move(viewerSink)),
      sink_(sink != nullptr ? *sink : *viewerSink_),
      frmMain_(std::make_unique<FrmMain>(settings_, LoadPictures(), random_)),
      // Without a parent: a tool window of the main window would keep the main window's
      // shortcuts working while the box is shown modally.
      frmStart_(std::make_unique<FrmStart>()) {
    connect(frmStart_.get(), &FrmStart::OkClicked, frmMain_.get(), &FrmMain::EnableMenus);
    KeepActiveWhileModal(*frmStart_);
    KeepHiddenWindowsInactive(*frmMain_);
    connect(frmMain_.get(), &FrmMain::aboutRequested, this, &Program::ShowAbout);
    connect(frmMain_.get(), &FrmMain::optionsRequested, this, &Program::ShowOptions);
    connect(frmMain_.get(), &FrmMain::helpRequested, this,
            [this](HelpTopic topic) { sink_.Show(topic); });
    connect(frmMain_.get(), &FrmMain::unloaded, this, &Program::UnloadMain);
    // Every window without an icon of its own (the boxes, the help viewer) shows the main
    // window's; the desktop finds the game's entry, and its icon, by the entry's name.
    QApplication::setWindowIcon(frmMain_->windowIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("kelmora"));
    KeepOutOfMaximized(*frmMain_);
    KeepOutOfMaximized(*frmStart_);
}

Program::~Program() = default;

bool Program::StartUp() {
    frmStart_->Centre();
    Step(1);

    ShowAndPaintNow(*frmStart_, kExposeWaitMs);
    Step(2);
    if (unloaded_) return false;  // closed (by a signal) while the start box was being shown

    frmMain_->Load();
    frmMain_->adjustSize();
    CentreOnScreen(*frmMain_);
    frmMain_->show();
    Step(3);

    frmStart_->hide();
    Step(4);

    frmStart_->ShowOkButton();
    Step(5);

    frmStart_->exec();
    BackToMainWindow();
    Step(6);

    if (unloaded_) return false;
    frmOptions_ = std::make_unique<FrmOptions>(settings_, sink_, frmMain_.get());
    KeepOutOfMaximized(*frmOptions_);
    frmOptions_->Centre();
    Step(7);
    // Centring the dialog may wait for the window manager in the event loop, where an Exit or a
    // signal can come; the event loop that its quit would end has not begun yet.
    return !unloaded_;
}

void Program::Step(int step) {
    emit startUpStepDone(step);
}

void Program::Close() {
    frmMain_->close();
}

void Program::ShowAbout() {
    // The box keeps its place from the start-up; its OK enables the menus again.
    frmStart_->exec();
    BackToMainWindow();
}

void Program::ShowOptions() {
    if (!frmOptions_) return;
    frmOptions_->exec();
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
    unloaded_ = true;
    frmStart_->hide();
    if (frmOptions_) frmOptions_->hide();
    if (viewerSink_ && viewerSink_->Viewer()) viewerSink_->Viewer()->close();
    QCoreApplication::quit();
}

}  // namespace kelmora
