#include "frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "board_geometry.h"
#include "design_font.h"
#include "help_request.h"
#include "picture_surface.h"
#include "status_panels.h"

namespace kelmora {

namespace {
const QColor kBackColor(128, 0, 0);
const QColor kBandColor(255, 255, 255);
constexpr int kSmileInterval = 750;  // ms

QAction* NamedAction(QMenu* menu, const QString& text, const char* name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void NamedSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}
}  // namespace

FrmMain::FrmMain(Settings& settings, Pictures pictures, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      pictures_(std::move(pictures)),
      flow_(settings_, state_, *this, tmrBounce_, random_) {
    // A fixed border with a minimize button and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Kelmora  [Beginner]"));
    setWindowIcon(pictures_.Icon);
    setFont(DesignFont(8.25, true));

    tmrSmile_.setInterval(kSmileInterval);
    connect(&tmrBounce_, &QTimer::timeout, this, &FrmMain::TmrBounceTimer);
    connect(&tmrSmile_, &QTimer::timeout, this, &FrmMain::TmrSmileTimer);

    BuildClientArea();
    BuildMenus();
    // The window always takes exactly the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmMain::~FrmMain() = default;

void FrmMain::BuildClientArea() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    QPalette back = client->palette();
    back.setColor(QPalette::Window, kBackColor);
    client->setPalette(back);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Design sizes, those of the default 8 x 6 board; the activation check fits them to the
    // settings.
    picVeld_ = new PictureSurface(QGuiApplication::palette().color(QPalette::Base), client);
    picVeld_->setObjectName(QStringLiteral("PicVeld"));
    picVeld_->SetSurfaceSize({kDesignClientWidth, kDesignBoardHeight});

    picTop_ = new PictureSurface(kBandColor, client);
    picTop_->setObjectName(QStringLiteral("PicTop"));
    picTop_->SetSurfaceSize({kDesignClientWidth, kBandHeight});
    picTop_->raise();
    connect(picTop_, &PictureSurface::pointerMoved, this,
            [this](double x) { flow_.PointerMoved(x); });
    connect(picTop_, &PictureSurface::pointerPressed, this,
            [this](double x) { flow_.PointerPressed(x); });

    statusBar1_ = new StatusPanels(client);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->Panel(1) = {QStringLiteral("Human  4"), pictures_.PanelHuman, PanelBevel::Raised};
    statusBar1_->Panel(2) = {QStringLiteral("Computer  4"), pictures_.PanelComputer,
                             PanelBevel::Raised};
    connect(statusBar1_, &StatusPanels::panelClick, this, &FrmMain::OnPanelClick);

    FitClientArea();
}

void FrmMain::BuildMenus() {
    // The menu bar keeps the desktop's menu font rather than the window's bold one.
    QFont menuFont = QApplication::font(menuBar());
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);

    mnuGame_ = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGame_->setObjectName(QStringLiteral("MnuGame"));
    QAction* mnuNew = NamedAction(mnuGame_, QStringLiteral("&New"), "MnuNew");
    NamedSeparator(mnuGame_, "MnuSep1");
    mnuOptions_ = NamedAction(mnuGame_, QStringLiteral("&Options..."), "MnuOptions");
    NamedSeparator(mnuGame_, "MnuSep2");
    QAction* mnuExit = NamedAction(mnuGame_, QStringLiteral("E&xit"), "MnuExit");
    connect(mnuNew, &QAction::triggered, this, [this] { flow_.NewGame(); });
    connect(mnuOptions_, &QAction::triggered, this, &FrmMain::optionsRequested);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuAniSpeedMain_ = menuBar()->addMenu(QStringLiteral("&Animation Speed"));
    mnuAniSpeedMain_->setObjectName(QStringLiteral("MnuAniSpeedMain"));
    const QString speedCaptions[] = {QStringLiteral("&Low"), QStringLiteral("&Medium"),
                                     QStringLiteral("&High"), QStringLiteral("&Extreme")};
    for (int i = 1; i <= 4; ++i) {
        QAction* item = mnuAniSpeedMain_->addAction(speedCaptions[i - 1]);
        item->setObjectName(QStringLiteral("MnuAniSpeed%1").arg(i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { OnAniSpeed(i); });
        mnuAniSpeed_[static_cast<std::size_t>(i - 1)] = item;
    }
    mnuAniSpeed_[1]->setChecked(true);  // "&Medium", the default speed

    mnuHelp_ = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp_->setObjectName(QStringLiteral("MnuHelp"));
    QAction* helpOnHelp =
        NamedAction(mnuHelp_, QStringLiteral("&How to use Help"), "MnuHelpOnHelp");
    QAction* contents = NamedAction(mnuHelp_, QStringLiteral("&Contents"), "MnuHelpContents");
    contents->setShortcut(Qt::Key_F1);
    QAction* index = NamedAction(mnuHelp_, QStringLiteral("&Index"), "MnuHelpIndex");
    QAction* howToPlay = NamedAction(mnuHelp_, QStringLiteral("How to &play"), "MnuHowToPlay");
    NamedSeparator(mnuHelp_, "MnuSep3");
    QAction* about = NamedAction(mnuHelp_, QStringLiteral("&About..."), "MnuAbout");
    connect(helpOnHelp, &QAction::triggered, this, [this] { OnHelp(kHelpHelpOnHelp, QString()); });
    connect(contents, &QAction::triggered, this, [this] { OnHelp(kHelpContents, QString()); });
    connect(index, &QAction::triggered, this, [this] { OnHelp(kHelpKey, QString()); });
    connect(howToPlay, &QAction::triggered, this,
            [this] { OnHelp(kHelpKey, QStringLiteral("How to play")); });
    connect(about, &QAction::triggered, this, &FrmMain::aboutRequested);

    // The desktop's usual keys for New and Quit, usable like the menu once it is enabled.
    newShortcut_ = new QShortcut(QKeySequence::New, this);
    quitShortcut_ = new QShortcut(this);
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);  // platform has none
    quitShortcut_->setKeys(quitKeys);
    connect(newShortcut_, &QShortcut::activated, mnuNew, &QAction::trigger);
    connect(quitShortcut_, &QShortcut::activated, mnuExit, &QAction::trigger);

    for (QMenu* menu : {mnuGame_, mnuAniSpeedMain_, mnuHelp_}) menu->setEnabled(false);
    newShortcut_->setEnabled(false);
    quitShortcut_->setEnabled(false);
}

void FrmMain::EnableMenus() {
    for (QMenu* menu : {mnuGame_, mnuAniSpeedMain_, mnuHelp_}) {
        menu->setEnabled(true);
        menu->menuAction()->setEnabled(true);
    }
    newShortcut_->setEnabled(true);
    quitShortcut_->setEnabled(true);
}

void FrmMain::ShowSettingsInTexts() {
    static const char* const kLevelNames[] = {"Beginner", "Intermediate", "Expert"};
    setWindowTitle(
        QStringLiteral("Kelmora  [%1]").arg(QLatin1String(kLevelNames[settings_.Level])));
    statusBar1_->Panel(1).Text = QStringLiteral("Human  %1").arg(settings_.HumanWinNumber);
    statusBar1_->Panel(2).Text = QStringLiteral("Computer  %1").arg(settings_.ComputerWinNumber);
    statusBar1_->update();
}

void FrmMain::Load() {
    SetDefaultSettings(settings_);
    ShowSettingsInTexts();
    frames_ = ComposeFrames(pictures_.Mask, pictures_.Sprite, pictures_.Symbol);
    flow_.NewGame();
    // Only the frames are drawn from now on; the pieces stay for the band.
    ReleaseCompositionPictures(pictures_);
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
    tmrSmile_.stop();
    emit unloaded();
}

void FrmMain::ActivationCheck() {
    const int width = BandWidth(settings_.Columns);
    const int height = BoardSurfaceHeight(settings_.Rows);
    if (picVeld_->width() == width && picVeld_->height() == height) return;
    picVeld_->hide();
    picTop_->SetSurfaceSize({width, kBandHeight});
    picVeld_->SetSurfaceSize({picTop_->width(), height});
    FitClientArea();
    flow_.NewGame();
    picVeld_->show();
}

void FrmMain::FitClientArea() {
    // The design client area holds the default board; a larger board makes the window grow with
    // it, a smaller one leaves the rest of the client area in the back colour.
    const int width = std::max(kDesignClientWidth, picVeld_->width());
    const int boardArea = std::max(kDesignBoardHeight, picVeld_->height());
    statusBar1_->setGeometry(0, boardArea, width, kStatusBarHeight);
    centralWidget()->setFixedSize(width, boardArea + kStatusBarHeight);
}

void FrmMain::OnPanelClick(const StatusPanel& panel) {
    // The clicked panel is known by its text; the two texts differ.
    if (panel.Text == statusBar1_->Panel(1).Text) flow_.StarterChosen(StartPanel::Human);
    if (panel.Text == statusBar1_->Panel(2).Text) flow_.StarterChosen(StartPanel::Computer);
}

void FrmMain::OnAniSpeed(int index) {
    for (QAction* item : mnuAniSpeed_) item->setChecked(false);
    settings_.AniSpeed = static_cast<Int16>(index);
    mnuAniSpeed_[static_cast<std::size_t>(index - 1)]->setChecked(true);
}

void FrmMain::OnHelp(int command, const QString& key) {
    // F1 reaches the Contents item even while its menu is still disabled.
    if (!mnuHelp_->isEnabled()) return;
    emit helpRequested(command, key);
}

void FrmMain::TmrBounceTimer() {
    flow_.DropTick();
}

// ---- Display requests --------------------------------------------------------------------------

void FrmMain::DrawEmptyBoard() {
    picTop_->Cls();
    picVeld_->Cls();
    for (int i = 0; i < settings_.Columns; ++i) {
        for (int j = 0; j < settings_.Rows; ++j) {
            picVeld_->PaintPicture(pictures_.Matrix, i * kCellSize, j * kCellSize + kBandHeight);
        }
    }
}

void FrmMain::DrawMarker(Int16 col, Int16 player, bool clearBand) {
    if (clearBand) picTop_->Cls();
    picTop_->PaintPicture(pictures_.Symbol[player], col * kCellSize + kHoleInset, kMarkerY);
}

void FrmMain::SetPointerEnabled(bool on) {
    picTop_->SetInputEnabled(on);
}

void FrmMain::SetStartPanels(bool enabled, bool humanInset, bool computerInset) {
    statusBar1_->setEnabled(enabled);
    statusBar1_->SetBevel(1, humanInset ? PanelBevel::Inset : PanelBevel::Raised);
    statusBar1_->SetBevel(2, computerInset ? PanelBevel::Inset : PanelBevel::Raised);
}

bool FrmMain::IsMinimized() {
    return isMinimized();
}

void FrmMain::DrawDropStep(Int16 player, Int16 col, Int16 x, Int16 y, bool jump) {
    if (jump) {
        // The piece lands in this one tick: clear the band and redraw the column's empty cells
        // from the top row down to the second cell above the landing cell. The cell directly
        // above it is redrawn by the frame's upper hole.
        picTop_->Cls();
        for (int i = 0; i <= settings_.Rows - state_.ColHeight[col] - 2; ++i) {
            picVeld_->PaintPicture(pictures_.Matrix, col * kCellSize, i * kCellSize + kBandHeight);
        }
    } else {
        picTop_->PaintPicture(pictures_.Symbol[player], x, y);
    }
    // The frame whose lower hole lies on the hole the disc has reached. A frame is a column's
    // board face over two neighbouring holes (rows 0-24 and 36-60) with the disc's top row at
    // row f of the strip; the disc's top is at y + 4 on the board surface, so
    //     t = 9 + 36 * ((y - 6) \ 36)   and   f = y + 4 - t = ((y - 6) mod 36) + 1.
    const int f = ((y - 6) % kCellSize) + 1;
    const int t = ((y - 6) / kCellSize) * kCellSize + 9;
    picVeld_->PaintPicture(frames_.ImageList1[player].Item(f), x, t);
}

void FrmMain::ShowWin(Int16 player) {
    const QImage& face = player == kHuman ? pictures_.Smile3 : pictures_.Smile1;
    for (int i = 0; i < state_.WinCount; ++i) {
        const QPoint at = FacePosition(state_.WinCells[static_cast<std::size_t>(i)]);
        picVeld_->PaintPicture(face, at.x(), at.y());
    }
    if (player == kComputer) tmrSmile_.start();
}

void FrmMain::StopWinDisplay() {
    tmrSmile_.stop();
    SmileOn = kFalse;
}

void FrmMain::SetOptionsEnabled(bool on) {
    mnuOptions_->setEnabled(on);
}

void FrmMain::TmrSmileTimer() {
    if (SmileOn) {
        // The tongue goes back in.
        const QPoint at = FacePosition(state_.WinCells[static_cast<std::size_t>(SmileIndex)]);
        picVeld_->PaintPicture(pictures_.Smile1, at.x(), at.y());
        SmileOn = kFalse;
        return;
    }
    // Four ticks in ten show a tongue, on any entry of the winning cells.
    if (std::floor(10 * random_.Next()) >= 4) return;
    SmileIndex = static_cast<Int16>(std::floor(state_.WinCount * random_.Next()));
    const QPoint at = FacePosition(state_.WinCells[static_cast<std::size_t>(SmileIndex)]);
    picVeld_->PaintPicture(pictures_.Smile2, at.x(), at.y());
    SmileOn = kTrue;
}

}  // namespace kelmora
