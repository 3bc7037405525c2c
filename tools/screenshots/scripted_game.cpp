// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_game.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "tests/ui/test_access.h"
#include "ui/board/board_geometry.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/design_colours.h"
#include "ui/program.h"
#include "ui/windows/frm_main.h"
#include "ui/windows/frm_start.h"

namespace kelmora::screenshots {

namespace {

// Plays the game by sending mouse events to the program's widgets and judges its progress from the
// pixels they draw. Start brings the program up, clicks through the start box and waits until the
// human's marker shows; Drop then makes one move and waits for the computer's answer or the
// winning faces. Start comes first, since it makes sure of the band that HoverOver and Drop use.
// The waits keep events running and give up after this many milliseconds, whereupon Fail reports
// the step and returns false to the caller.
constexpr int kWaitMs = 10000;

bool Fail(const char* what) {
    std::fprintf(stderr, "kelmora-screenshots: %s\n", what);
    return false;
}

// Null when the window has no descendant with both this object name and type T.
template <typename T>
T* Named(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// In this format pixel() reports full opacity, so comparisons with kBlue and kWhite depend on the
// colour alone.
QImage Pixels(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The human's blue marker hovers on the band when the human is to move: the middle of its
// 25-pixel disc, below the picture's three white rows, lies at (column * 36 + 17, 23).
bool BandShowsHumansMarker(QWidget& band) {
    const QImage image = Pixels(band);
    const int middleY = kMarkerY + 3 + 12;
    // One sample for each column finds the marker wherever it hovers: x is 17, 53, 89 and so on.
    for (int x = kHoleInset + 12; x < image.width(); x += kCellSize)
        if (image.pixel(x, middleY) == kBlue) return true;
    return false;
}

}  // namespace

ScriptedGame::ScriptedGame(Program& program) : program_(program) {}

bool ScriptedGame::Start() {
    bool started = false;
    // Connected before StartUp runs, so that no step it reports is missed.
    const auto ok = QObject::connect(
        &program_, &Program::startUpStepDone, [this, &started](Program::StartUpStep step) {
            // Each step overwrites the flag, so it holds only while the placed options dialog is
            // the latest step.
            started = step == Program::StartUpStep::OptionsDialogPlaced;
            if (step != Program::StartUpStep::OkButtonShown) return;  // the box waits for OK next
            // The click waits for the event loop, so it reaches the box after this handler has
            // returned; the box as context cancels it if the box is destroyed first.
            QTimer::singleShot(0, &ProgramTestAccess::Start(program_), [this] {
                if (auto* button = Named<QPushButton>(ProgramTestAccess::Start(program_), "CmdOK"))
                    QTest::mouseClick(button, Qt::LeftButton);
            });
        });
    program_.StartUp();
    const bool ended = QTest::qWaitFor([&started] { return started; }, kWaitMs);
    // The handler refers to the local variable started, so it must not outlive this call.
    QObject::disconnect(ok);
    if (!ended) return Fail("the start-up did not end");

    QWidget& main = ProgramTestAccess::Main(program_);
    auto* extreme = Named<QAction>(main, "MnuAniSpeed4");
    if (extreme == nullptr) return Fail("no menu item MnuAniSpeed4");
    extreme->trigger();  // the pieces land at the first tick

    auto* statusBar = Named<StatusPanels>(main, "StatusBar1");
    if (statusBar == nullptr) return Fail("no status bar StatusBar1");
    QTest::mouseClick(statusBar, Qt::LeftButton, {}, statusBar->PanelRect(1).center());
    QWidget* band = Named<QWidget>(main, "PicTop");
    if (band == nullptr) return Fail("no band PicTop");
    if (!QTest::qWaitFor([band] { return BandShowsHumansMarker(*band); }, kWaitMs))
        return Fail("the human's marker did not show after the click on \"Human  4\"");
    return true;
}

void ScriptedGame::HoverOver(int column) {
    QWidget* band = Named<QWidget>(ProgramTestAccess::Main(program_), "PicTop");
    // The middle of the column's cell: column 2 gives x = 2 * 36 + 18 = 90.
    const QPoint at(column * kCellSize + kCellSize / 2, 20);
    QMouseEvent move(QEvent::MouseMove, at, band->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Delivered before the call returns, so in Drop the marker is moved before the press comes.
    QApplication::sendEvent(band, &move);
}

bool ScriptedGame::Drop(int column, bool lastMove) {
    QWidget& main = ProgramTestAccess::Main(program_);
    QWidget* band = Named<QWidget>(main, "PicTop");
    HoverOver(column);
    QTest::mouseClick(band, Qt::LeftButton, {}, QPoint(column * kCellSize + kCellSize / 2, 20));
    // The marker has to vanish first: otherwise the next wait could take the marker from before
    // the press for the human's next turn.
    if (!QTest::qWaitFor([band] { return !BandShowsHumansMarker(*band); }, kWaitMs))
        return Fail("the press did not drop the piece");
    if (!lastMove) {
        if (!QTest::qWaitFor([band] { return BandShowsHumansMarker(*band); }, kWaitMs))
            return Fail("the human was not to move again");
        return true;
    }
    // The win shows the human's smiling faces: a face has a white eye at (7, 9) of its disc's
    // square, where a piece is blue.
    QWidget* board = Named<QWidget>(main, "PicVeld");
    if (board == nullptr) return Fail("no board surface PicVeld");
    const int rows = ProgramTestAccess::GameSettings(program_).Rows;
    const auto faceInColumn = [board, column, rows] {
        const QImage image = Pixels(*board);
        // The row where the piece landed is not known here, so the whole column is searched.
        for (int row = 0; row < rows; ++row) {
            const QPoint square = FacePosition(CellCode(column, row, rows));
            // Both pixels must match: the white eye tells a face from a plain piece, and the blue
            // middle shows that it is the human's.
            if (image.pixel(square + QPoint(7, 9)) == kWhite &&
                image.pixel(square + QPoint(12, 12)) == kBlue)
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(faceInColumn, kWaitMs)) return Fail("the win did not show");
    return true;
}

QImage ScriptedGame::Grab() const {
    return Pixels(ProgramTestAccess::Main(program_));
}

}  // namespace kelmora::screenshots
