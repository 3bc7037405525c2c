// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the falling-piece animation in the main window: the drawing of the step
// (DrawDropStep) and the repaint of what it changed, on the offscreen platform. The screen's
// device pixel ratio is QT_SCALE_FACTOR's (1 when unset); each result is labelled with it.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <memory>
#include <string>

#include "tests/ui/test_access.h"
#include "ui/board/board_geometry.h"
#include "ui/board/board_view.h"
#include "ui/drawing/picture_surface.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"

namespace {

// Widgets need a QApplication; the benchmark's main makes none.
bool EnsureApplication() {
    if (QCoreApplication::instance() != nullptr)
        return qobject_cast<QApplication*>(qApp) != nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kelmora_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return true;
}

struct ShownWindow {
    kelmora::Settings settings;
    kelmora::ClockSeededRandom random;
    std::unique_ptr<kelmora::FrmMain> window;

    ShownWindow() {
        window = std::make_unique<kelmora::FrmMain>(settings, kelmora::LoadPictures(), random);
        window->Load();
        window->show();
        QCoreApplication::processEvents();
    }

    std::string RatioLabel() const {
        return "ratio " + QString::number(window->devicePixelRatioF()).toStdString();
    }

    // Repaints, from their persistent images, the parts of the band and the board surface that
    // a step at (x, y) changed.
    void Repaint(int x, int y, bool jump) {
        if (jump) {
            kelmora::FrmMainTestAccess::View(*window).PicTop()->repaint();
            kelmora::FrmMainTestAccess::View(*window).PicVeld()->repaint(x - 5, 40, 36,
                                                                         y + 61 - 40);
        } else {
            kelmora::FrmMainTestAccess::View(*window).PicTop()->repaint(x, y, 25, 28);
            kelmora::FrmMainTestAccess::View(*window).PicVeld()->repaint(
                x, kelmora::DropFrameAt(y).t, 25, 61);
        }
    }
};

// A tick at speeds 1 to 3: the piece on the band and one frame on the board surface.
void BM_DropTick(benchmark::State& state) {
    if (!EnsureApplication()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    ShownWindow shown;
    state.SetLabel(shown.RatioLabel());
    const kelmora::Int16 x = 3 * 36 + 5;
    kelmora::Int16 y = 9;
    for (auto _ : state) {
        kelmora::FrmMainTestAccess::View(*shown.window)
            .DrawDropStep({kelmora::kHuman, 3, x, y, kelmora::DropMotion::Step, 0, false});
        shown.Repaint(x, y, false);
        y = static_cast<kelmora::Int16>(y >= 221 ? 9 : y + 1);
    }
}
BENCHMARK(BM_DropTick)->Unit(benchmark::kMicrosecond);

// The tick of the top speed into the bottom row of a 10-row board: the band cleared, eight empty
// cells and one frame redrawn.
void BM_DropJumpTick(benchmark::State& state) {
    if (!EnsureApplication()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    ShownWindow shown;
    state.SetLabel(shown.RatioLabel());
    shown.settings.Rows = 10;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(shown.window.get(), &activate);  // fits the board to 10 rows
    const kelmora::Int16 x = 3 * 36 + 5;
    const kelmora::Int16 y = 10 * 36 + 5;
    for (auto _ : state) {
        kelmora::FrmMainTestAccess::View(*shown.window)
            .DrawDropStep({kelmora::kComputer, 3, x, y, kelmora::DropMotion::Jump, 0, true});
        shown.Repaint(x, y, true);
    }
}
BENCHMARK(BM_DropJumpTick)->Unit(benchmark::kMicrosecond);

}  // namespace
