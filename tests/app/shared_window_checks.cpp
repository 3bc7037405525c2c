// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared_window_checks.h"

#include <gtest/gtest.h>
#include <QThread>
#include <cstdlib>

#include "real_window_systems.h"

namespace kelmora {

namespace {

// How long a minimized window is watched for a piece that should not move.
constexpr int kMinimizedWatchMs = 2000;
// Long enough for several steps of a falling piece.
constexpr int kSettleMs = 300;

}  // namespace

void ExpectCentredOnScreen(const QRect& window, const QSize& screen) {
    // Doubled, so that odd sizes need no rounding.
    const QPoint d(2 * window.x() + window.width() - screen.width(),
                   2 * window.y() + window.height() - screen.height());
    EXPECT_LE(std::abs(d.x()), 2) << "window at " << window.x() << ',' << window.y();
    EXPECT_LE(std::abs(d.y()), 2) << "window at " << window.x() << ',' << window.y();
}

void ExpectDropWaitsWhileMinimized(DrivenProgram& program, const DesktopTool& desktop) {
    ASSERT_TRUE(program.Command(QStringLiteral("ok")));
    ASSERT_TRUE(program.Command(QStringLiteral("low")));
    ASSERT_TRUE(program.Command(QStringLiteral("human")));
    const auto report = program.WindowsOnceActive(QStringLiteral("FrmMain"));
    ASSERT_TRUE(report && report->windows.count(QStringLiteral("FrmMain")) == 1);
    const QString main = report->windows.at(QStringLiteral("FrmMain")).id;

    ASSERT_TRUE(program.Command(QStringLiteral("drop")));
    desktop(QStringLiteral("xdotool"),
            {QStringLiteral("windowminimize"), QStringLiteral("--sync"), main});
    const auto minimized = program.WindowsOnce([](const WindowsReport& r) {
        const auto window = r.windows.find(QStringLiteral("FrmMain"));
        return window != r.windows.end() && (window->second.state & Qt::WindowMinimized) != 0;
    });
    ASSERT_TRUE(minimized);
    ASSERT_EQ(minimized->windows.at(QStringLiteral("FrmMain")).state & Qt::WindowMinimized,
              Qt::WindowMinimized);
    // The step under way as the window manager minimized the window may still be drawn; then
    // the board stands still (a falling piece at Low speed moves at every 30 ms tick).
    auto before = program.Command(QStringLiteral("board"));
    ASSERT_TRUE(before);
    bool still = false;
    for (int tries = 0; tries < 4 && !still; ++tries) {
        QThread::msleep(kSettleMs);
        const auto now = program.Command(QStringLiteral("board"));
        ASSERT_TRUE(now);
        still = *now == *before;
        before = now;
    }
    ASSERT_TRUE(still) << "the piece went on falling while the window was minimized";
    QThread::msleep(kMinimizedWatchMs);
    const auto after = program.Command(QStringLiteral("board"));
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *before) << "the piece moved while the window was minimized";

    desktop(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    bool moved = false;
    for (int tries = 0; tries < 600 && !moved; ++tries) {
        const auto now = program.Command(QStringLiteral("board"));
        ASSERT_TRUE(now);
        moved = *now != *before;
        QThread::msleep(50);
    }
    EXPECT_TRUE(moved) << "the piece did not go on falling after the window was restored";
}

}  // namespace kelmora
