// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_test_support.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>

#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora::window_tests {

// Builds reference images pixel by pixel, compares them with what the main window has drawn, and
// drives that window without a user. The drawing half works from plain state and settings; the
// driving half reaches the window's parts through FrmMainTestAccess and sends events or calls
// timer handlers directly. Coordinates share one scale: cells of 36 pixels, holes of 25 set 5
// pixels in, and a 40-pixel band above the board that reference images leave out.
QImage DiscSquare(QRgb disc, QRgb around) {
    QImage square(25, 25, QImage::Format_RGB32);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) square.setPixel(x, y, OnStandardDisc(x, y) ? disc : around);
    }
    return square;
}

QImage ExpectedBoard(const GameState& state, const Settings& settings) {
    const int rows = settings.Rows;
    QImage board(settings.Columns * 36, rows * 36, QImage::Format_RGB32);
    // Pixels outside the discs are never written again, so this fill supplies the green between
    // the holes.
    board.fill(kGreen);
    for (int c = 0; c < settings.Columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int content = state.Board[c][r];
            const QRgb colour = content == kHuman ? kBlue : content == kComputer ? kRed : kWhite;
            // Row r counted from the bottom; its hole 5 pixels into the cell.
            const int left = c * 36 + 5;
            // With 6 rows, row 0 gives 5 * 36 + 5 = 185 here, which is y 225 on the window's
            // surface once the 40-pixel band is added.
            const int top = (rows - 1 - r) * 36 + 5;
            for (int y = 0; y < 25; ++y) {
                for (int x = 0; x < 25; ++x) {
                    if (OnStandardDisc(x, y)) board.setPixel(left + x, top + y, colour);
                }
            }
        }
    }
    return board;
}

QImage VisibleBoard(FrmMain& window) {
    const QImage& surface = FrmMainTestAccess::View(window).PicVeld()->Image();
    return surface.copy(0, 40, surface.width(), surface.height() - 40);
}

::testing::AssertionResult AllOneColour(const QImage& image, QRgb colour, QRect area) {
    // The default argument is a null rectangle, which selects the whole image.
    if (area.isNull()) area = image.rect();
    QImage plain(area.size(), QImage::Format_RGB32);
    plain.fill(colour);
    // This comparison settles the passing case; the loop below serves to name the first differing
    // pixel, row by row.
    if (image.copy(area).convertToFormat(QImage::Format_RGB32) == plain) {
        return ::testing::AssertionSuccess();
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Forcing alpha to opaque on both sides makes only red, green and blue count.
            if ((image.pixel(x, y) | 0xff000000u) != (colour | 0xff000000u)) {
                return ::testing::AssertionFailure()
                       << "(" << x << "," << y << ") is " << std::hex << image.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void SendToBand(FrmMain& window, QEvent::Type type, double x, Qt::MouseButton button) {
    PictureSurface* band = FrmMainTestAccess::View(window).PicTop();
    const QPointF at(x, 20);
    const Qt::MouseButton pressed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, band->mapToGlobal(at), pressed, pressed, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and its effects are
    // visible to the caller at once.
    QApplication::sendEvent(band, &event);
}

void ClickPanel(FrmMain& window, int index) {
    StatusPanels* panels = FrmMainTestAccess::StatusBar1(window);
    QTest::mouseClick(panels, Qt::LeftButton, {}, panels->PanelRect(index).center());
}

void Place(FrmMain& window, int column, std::initializer_list<Int16> pieces) {
    GameState& state = FrmMainTestAccess::State(window);
    const int rows = FrmMainTestAccess::GameSettings(window).Rows;
    for (Int16 piece : pieces) {
        // The column's height doubles as the index of its lowest empty cell: at height 2 the next
        // piece goes into row 2 and the height becomes 3. The pieces must fit into the column's
        // free cells.
        const int row = state.ColHeight[column];
        state.Board[column][row] = piece;
        state.ColHeight[column] = static_cast<Int16>(row + 1);
        FrmMainTestAccess::View(window).DrawDropStep(LandingStep(piece, column, row, rows));
    }
}

::testing::AssertionResult ShownReadyToPlay(FrmMain& window) {
    window.Load();
    window.EnableMenus();
    window.show();
    window.activateWindow();
    // Activation by the window system arrives asynchronously, so this processes events until it
    // happens or the wait times out.
    if (QTest::qWaitForWindowActive(&window)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the main window did not become active";
}

void ActivateWithBoardSize(FrmMain& window, int rows, int columns) {
    FrmMainTestAccess::GameSettings(window).Rows = static_cast<Int16>(rows);
    FrmMainTestAccess::GameSettings(window).Columns = static_cast<Int16>(columns);
    // The new size must be stored before this event is sent, because the window handles it during
    // the call.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

void TickUntilStill(FrmMain& window) {
    // A drop into a 10-row board takes at most 365 ticks; the computer's reply as many again.
    for (int guard = 0; FrmMainTestAccess::TmrBounce(window).isActive() && guard < 2000; ++guard) {
        // Calling the handler directly spares the test the real timer intervals.
        window.TmrBounceTimer();
    }
    // A fatal assertion leaves only this helper; the calling test carries on after it.
    ASSERT_FALSE(FrmMainTestAccess::TmrBounce(window).isActive()) << "the drop never ended";
}

}  // namespace kelmora::window_tests
