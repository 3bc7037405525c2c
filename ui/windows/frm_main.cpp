// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/frm_main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPalette>
#include <algorithm>

#include "ui/access/board_accessibility.h"
#include "ui/access/status_panels_accessible.h"
#include "ui/board/board_geometry.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/design_colours.h"
#include "ui/drawing/picture_surface.h"
#include "ui/windows/design_font.h"
#include "ui/windows/level_text.h"
#include "ui/windows/main_menus.h"
#include "ui/windows/menu_alt_key.h"
#include "ui/windows/menu_bar_key.h"
#include "ui/windows/menu_focus.h"

namespace kelmora {

namespace {

// "Kelmora  [Beginner]": the caption names the computer's level.
QString Caption(Int16 level) {
    //: The caption; %1 is the computer's level.
    return QCoreApplication::translate("FrmMain", "Kelmora  [%1]").arg(LevelText(level));
}

// "Human  4", "Computer  4": the status panels name each side with its winning number.
QString HumanPanelText(int winNumber) {
    //: A status panel: the side and, after two spaces, its winning number %1.
    return QCoreApplication::translate("FrmMain", "Human  %1").arg(winNumber);
}

QString ComputerPanelText(int winNumber) {
    //: A status panel: the side and, after two spaces, its winning number %1.
    return QCoreApplication::translate("FrmMain", "Computer  %1").arg(winNumber);
}

}  // namespace

FrmMain::FrmMain(Settings& settings, Pictures pictures, RandomSource& random, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      clientArea_(NewClientArea(*this)),
      view_(settings_, BoardPicturesOf(pictures), clientArea_),
      win_(FacePicturesOf(pictures), *view_.PicVeld(), view_.Shown(), random),
      statusBar1_(NewStatusBar(pictures)),
      menus_(new MainMenus(*this, settings_)),
      flow_(settings_, state_, *this, tmrBounce_, random, kFlowGeometry) {
    // A fixed border with a minimize button and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Caption(kBeginner));
    setWindowIcon(ProgramIcon(devicePixelRatioF()));
    setFont(DesignFont(kDesignPointSize, true));
    new BoardAccessibility(view_);
    AttachStatusPanelsAccessibility(*statusBar1_);
    OpenMenuBarWithF10(*this);
    KeepMenusOpenedWithAlt(*this);
    RetellFocusAfterMenus(*this, [this](QWidget& part) {
        if (&part == view_.PicTop()) {
            view_.NoteKeyboardBack();
        } else {
            TellFocus(part);
        }
    });

    connect(&tmrBounce_, &QTimer::timeout, this, &FrmMain::TmrBounceTimer);
    connect(&view_, &BoardView::pointerMoved, this, [this](double x) { flow_.PointerMoved(x); });
    connect(&view_, &BoardView::pointerPressed, this,
            [this](double x) { flow_.PointerPressed(x); });
    connect(statusBar1_, &StatusPanels::panelClicked, this, &FrmMain::OnPanelClick);
    connect(menus_, &MainMenus::newGameChosen, this, [this] { flow_.NewGame(); });
    connect(menus_, &MainMenus::optionsChosen, this, &FrmMain::optionsRequested);
    connect(menus_, &MainMenus::exitChosen, this, &QWidget::close);
    connect(menus_, &MainMenus::aboutChosen, this, &FrmMain::aboutRequested);
    connect(menus_, &MainMenus::helpChosen, this, &FrmMain::helpRequested);

    FitClientArea();
    // The window always takes exactly the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmMain::~FrmMain() = default;

QWidget* FrmMain::NewClientArea(QMainWindow& window) {
    auto* client = new QWidget(&window);
    client->setObjectName(QStringLiteral("ClientArea"));
    QPalette back = client->palette();
    back.setColor(QPalette::Window, QColor(kMainBackColour));
    client->setPalette(back);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    return client;
}

StatusPanels* FrmMain::NewStatusBar(const Pictures& pictures) {
    auto* bar = new StatusPanels(clientArea_);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->SetPanelText(1, HumanPanelText(4));
    bar->SetPanelPicture(1, ScalablePicture(pictures.PanelHuman, PictureId::PanelHuman));
    bar->SetPanelText(2, ComputerPanelText(4));
    bar->SetPanelPicture(2, ScalablePicture(pictures.PanelComputer, PictureId::PanelComputer));
    return bar;
}

void FrmMain::EnableMenus() {
    menus_->EnableMenus();
}

void FrmMain::ShowSettingsInTexts() {
    setWindowTitle(Caption(settings_.Level));
    statusBar1_->SetPanelText(1, HumanPanelText(settings_.HumanWinNumber));
    statusBar1_->SetPanelText(2, ComputerPanelText(settings_.ComputerWinNumber));
}

void FrmMain::Load() {
    SetDefaultSettings(settings_);
    ShowSettingsInTexts();
    view_.ComposeFrames();
    flow_.NewGame();
    view_.ReleaseCompositionPictures();
}

// ---- Events ----------------------------------------------------------------------------------

bool FrmMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) ActivationCheck();
    return handled;
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    flow_.WindowRestored();
}

void FrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimizing and restoring need not resize the window on every desktop; they always change
    // its state.
    if (event->type() == QEvent::WindowStateChange) flow_.WindowRestored();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The window is unloaded from whatever state: a falling piece and the teasing end here.
    tmrBounce_.stop();
    win_.StopWinDisplay();
    emit unloaded();
}

void FrmMain::keyPressEvent(QKeyEvent* event) {
    // Each key goes the way of the mouse action it stands for: the panels' click, which the
    // disabled bar refuses, or the band's pointer move or press, which the band delivers only
    // while it takes input.
    switch (const GameKey key = GameKeyOf(*event)) {
        case GameKey::None:
            QMainWindow::keyPressEvent(event);
            return;
        case GameKey::HumanBegins:
        case GameKey::ComputerBegins:
            if (statusBar1_->isEnabled()) {
                statusBar1_->Click(key == GameKey::HumanBegins ? 1 : 2);
            } else {
                view_.NoteKeyChangedNothing();
            }
            break;
        default:
            view_.BandKey(key);
    }
    event->accept();
}

void FrmMain::ActivationCheck() {
    if (view_.FitsBoardSize()) return;
    view_.FitToBoardSize();
    FitClientArea();
    flow_.NewGame();
    view_.ShowBoard();
}

void FrmMain::FitClientArea() {
    // The design client area holds the default board; a larger board makes the window grow with
    // it, a smaller one leaves the rest of the client area in the back colour.
    const QSize board = view_.PicVeld()->size();
    const int width = std::max(kDesignClientWidth, board.width());
    const int boardArea = std::max(kDesignBoardHeight, board.height());
    statusBar1_->setGeometry(0, boardArea, width, kStatusBarHeight);
    clientArea_->setFixedSize(width, boardArea + kStatusBarHeight);
}

void FrmMain::OnPanelClick(int index) {
    flow_.StarterChosen(index == 1 ? StartPanel::Human : StartPanel::Computer);
}

void FrmMain::TmrBounceTimer() {
    flow_.DropTick();
}

// ---- Display requests --------------------------------------------------------------------------

void FrmMain::DrawEmptyBoard() {
    view_.DrawEmptyBoard();
}

void FrmMain::DrawMarker(Int16 col, Int16 player, BandClearing band) {
    view_.DrawMarker(col, player, band);
}

void FrmMain::SetPointerEnabled(Enabling input) {
    view_.SetPointerEnabled(input);
}

void FrmMain::SetStartPanels(Enabling input, PanelBevel human, PanelBevel computer) {
    statusBar1_->setEnabled(input == Enabling::On);
    statusBar1_->SetBevel(1, human);
    statusBar1_->SetBevel(2, computer);
    view_.NoteStartPanels(input);
}

bool FrmMain::IsMinimized() {
    return isMinimized();
}

void FrmMain::DrawDropStep(const DropStep& step) {
    view_.DrawDropStep(step);
}

void FrmMain::ShowWin(Int16 player, std::span<const Int16> cells) {
    // The win display draws the faces as the shown board is won.
    view_.NoteWin(player, cells);
}

void FrmMain::StopWinDisplay() {
    win_.StopWinDisplay();
}

void FrmMain::SetOptionsEnabled(Enabling item) {
    menus_->SetOptionsEnabled(item);
}

}  // namespace kelmora
