// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a Wayland session (weston's headless back end): through XWayland, as it chooses
// when an X server is named, its boxes belong to the main window, a maximize changes nothing and
// Exit leaves nothing behind; natively, when the user asks for Qt's Wayland platform, no request
// of the frames that Qt draws ends or stops the game, and a protocol error ends it cleanly.

#include <gtest/gtest.h>
#include <QDir>
#include <QThread>
#include <optional>

#include "real_window_systems.h"

namespace kelmora {
namespace {

class InWaylandSession : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!compositor_.Started()) GTEST_SKIP() << compositor_.Why().toStdString();
        runtimeBefore_ = RuntimeEntries();
    }

    // What the runtime folder holds, which the compositor shares with the program.
    QStringList RuntimeEntries() const {
        return QDir(compositor_.RuntimeFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Exit from the menu: status 0, and the runtime folder as it was before the program.
    void ExitLeavesNothing(DrivenProgram& program) {
        const auto before = program.Command(QStringLiteral("windows"));
        ASSERT_TRUE(before);
        ASSERT_TRUE(program.Command(QStringLiteral("exit")))
            << before->join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(program.Finished(), 0)
            << program.ErrorOutput().toStdString() << before->join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(RuntimeEntries(), runtimeBefore_);
    }

    // The program on Qt's Wayland platform, as a user asks for it. The platform starts Mesa's EGL,
    // whose software renderer leaves a leak at the end in a library it has unloaded by then; only
    // the slow unwinder gets past that library to the ones the sanitizer build's suppressions
    // name (tests/sanitizer/lsan_suppressions.txt), and it is asked for here alone, since it
    // makes a program under the sanitizers three times slower.
    QProcessEnvironment NativeEnvironment() const {
        QProcessEnvironment environment =
            ProgramEnvironment(compositor_, compositor_.RuntimeFolder());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        QString leaks = environment.value(QStringLiteral("LSAN_OPTIONS"));
        if (!leaks.isEmpty()) leaks += QLatin1Char(':');
        environment.insert(QStringLiteral("LSAN_OPTIONS"), leaks + "fast_unwind_on_malloc=0");
        return environment;
    }

    static bool Maximized(const WindowsReport& report) {
        const auto main = report.windows.find(QStringLiteral("FrmMain"));
        return main != report.windows.end() && (main->second.state & Qt::WindowMaximized) != 0;
    }

    // The program shares the compositor's runtime folder, where its socket is.
    Weston compositor_;
    QStringList runtimeBefore_;
};

TEST_F(InWaylandSession, ThroughXWaylandBoxesBelongToTheMainWindowAndMaximizeChangesNothing) {
    DrivenProgram program(ProgramEnvironment(compositor_, compositor_.RuntimeFolder()));
    ASSERT_TRUE(program.Command(QStringLiteral("offered")));
    const auto start = program.Windows();
    ASSERT_TRUE(start && start->windows.count(QStringLiteral("FrmStart")) == 1);
    EXPECT_EQ(start->platform, QStringLiteral("xcb"));
    const QString display =
        QProcessEnvironment(ProgramEnvironment(compositor_, compositor_.RuntimeFolder()))
            .value(QStringLiteral("DISPLAY"));
    const QString startTransient =
        RunTool(display, QStringLiteral("xprop"),
                {QStringLiteral("-id"), start->windows.at(QStringLiteral("FrmStart")).id,
                 QStringLiteral("WM_TRANSIENT_FOR")});
    EXPECT_TRUE(startTransient.contains(QLatin1String("window id")))
        << startTransient.toStdString();

    ASSERT_TRUE(program.Command(QStringLiteral("ok")));
    ASSERT_TRUE(program.WindowsOnce(
        [](const WindowsReport& r) { return r.windows.count(QStringLiteral("FrmStart")) == 0; }));
    ASSERT_TRUE(program.Command(QStringLiteral("options")));
    const auto options = program.WindowsOnce(
        [](const WindowsReport& r) { return r.windows.count(QStringLiteral("FrmOptions")) == 1; });
    ASSERT_TRUE(options && options->windows.count(QStringLiteral("FrmOptions")) == 1);
    const QString mainId = options->windows.at(QStringLiteral("FrmMain")).id;
    const QString optionsTransient =
        RunTool(display, QStringLiteral("xprop"),
                {QStringLiteral("-id"), options->windows.at(QStringLiteral("FrmOptions")).id,
                 QStringLiteral("WM_TRANSIENT_FOR")});
    EXPECT_TRUE(optionsTransient.contains(QStringLiteral("0x%1").arg(mainId.toULongLong(), 0, 16)))
        << optionsTransient.toStdString();
    ASSERT_TRUE(program.Command(QStringLiteral("cancel")));
    ASSERT_TRUE(program.WindowsOnce(
        [](const WindowsReport& r) { return r.windows.count(QStringLiteral("FrmOptions")) == 0; }));

    const QRect before = options->windows.at(QStringLiteral("FrmMain")).inner;
    // The window manager's maximize, as a pager or a key of the desktop asks for it.
    RunTool(display, QStringLiteral("wmctrl"),
            {QStringLiteral("-i"), QStringLiteral("-r"), mainId, QStringLiteral("-b"),
             QStringLiteral("add,maximized_vert,maximized_horz")});
    const auto after = program.WindowsOnce([&before](const WindowsReport& r) {
        const auto main = r.windows.find(QStringLiteral("FrmMain"));
        return main != r.windows.end() && main->second.state == 0 &&
               main->second.inner.size() == before.size();
    });
    ASSERT_TRUE(after);
    EXPECT_FALSE(Maximized(*after));
    EXPECT_EQ(after->windows.at(QStringLiteral("FrmMain")).inner.size(), before.size());
    ExitLeavesNothing(program);
}

// Natively, weston ends the connection when a window of a fixed size that it has configured
// maximized commits another size. The stand-in player provokes that with a window of its own:
// the program says so in one line, with the compositor's reason, ends with status 3 and leaves
// the runtime folder as it was, its help open until then.
TEST_F(InWaylandSession, NativelyAProtocolErrorEndsWithOneLineAndLeavesNothing) {
    DrivenProgram program(NativeEnvironment());
    ASSERT_TRUE(program.Command(QStringLiteral("ok"))) << program.ErrorOutput().toStdString();
    const auto shown = program.Windows();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->platform, QStringLiteral("wayland"));
    ASSERT_TRUE(program.Command(QStringLiteral("help")));

    // The error comes with the first picture the window commits once the compositor has
    // configured it maximized; the window is painted until then.
    program.Command(QStringLiteral("protocolerror"));
    for (int tries = 0; tries < 200 && program.Command(QStringLiteral("repaint")); ++tries) {
        QThread::msleep(50);
    }
    // weston posts the error and closes the connection. Mostly the program reads the error first;
    // when its next request meets the closed connection before that (seen under the sanitizers),
    // libwayland knows only that the connection broke, and the program can say no more than that.
    const std::optional<int> status = program.Finished();
    const QString error = program.ErrorOutput();
    if (status == 2) {
        EXPECT_EQ(error,
                  QStringLiteral("kelmora: the connection to the Wayland compositor was lost\n"));
    } else {
        EXPECT_EQ(status, 3);
        EXPECT_TRUE(error.startsWith(QLatin1String(
            "kelmora: the Wayland compositor ended the connection for a protocol error (")))
            << error.toStdString();
    }
    EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
    EXPECT_EQ(RuntimeEntries(), runtimeBefore_);
}

// What the frame that Qt draws natively asks of the compositor for the main window: its
// maximize button and a double click on its title bar (maximize), its minimize button, and full
// screen, which a compositor configures as it does a maximize.
struct FrameRequest {
    const char* name;
    const char* command;
};

class NativelyOnWeston : public InWaylandSession,
                         public ::testing::WithParamInterface<FrameRequest> {};

// The window is painted while the compositor answers; then it is back in the normal state at
// its own size, the game goes on (a piece of the human's falls) and Exit ends it as ever.
TEST_P(NativelyOnWeston, FrameRequestLeavesTheGameRunningAtItsSize) {
    DrivenProgram program(NativeEnvironment());
    ASSERT_TRUE(program.Command(QStringLiteral("ok"))) << program.ErrorOutput().toStdString();
    ASSERT_TRUE(program.Command(QStringLiteral("normal")));
    const auto before = program.Windows();
    ASSERT_TRUE(before && before->windows.count(QStringLiteral("FrmMain")) == 1);
    EXPECT_EQ(before->platform, QStringLiteral("wayland"));
    const QSize size = before->windows.at(QStringLiteral("FrmMain")).inner.size();

    ASSERT_TRUE(program.Command(QString::fromLatin1(GetParam().command)));
    for (int tries = 0; tries < 20; ++tries) {
        ASSERT_TRUE(program.Command(QStringLiteral("repaint")))
            << program.ErrorOutput().toStdString();
        QThread::msleep(50);
    }
    ASSERT_TRUE(program.Command(QStringLiteral("normal"))) << program.ErrorOutput().toStdString();
    const auto after = program.Windows();
    ASSERT_TRUE(after && after->windows.count(QStringLiteral("FrmMain")) == 1);
    EXPECT_FALSE(Maximized(*after));
    EXPECT_EQ(after->windows.at(QStringLiteral("FrmMain")).state, 0);
    EXPECT_EQ(after->windows.at(QStringLiteral("FrmMain")).inner.size(), size);

    const auto board = program.Command(QStringLiteral("board"));
    ASSERT_TRUE(program.Command(QStringLiteral("human")));
    ASSERT_TRUE(program.Command(QStringLiteral("drop")));
    std::optional<QStringList> dropped;
    for (int tries = 0; tries < 100; ++tries) {
        dropped = program.Command(QStringLiteral("board"));
        if (!dropped || dropped != board) break;
        QThread::msleep(50);
    }
    ASSERT_TRUE(board && dropped) << program.ErrorOutput().toStdString();
    EXPECT_NE(*dropped, *board);
    ExitLeavesNothing(program);
}

INSTANTIATE_TEST_SUITE_P(Requests, NativelyOnWeston,
                         ::testing::Values(FrameRequest{"Maximize", "maximize"},
                                           FrameRequest{"FullScreen", "fullscreen"},
                                           FrameRequest{"Minimize", "minimize"}),
                         [](const ::testing::TestParamInfo<FrameRequest>& request) {
                             return request.param.name;
                         });

}  // namespace
}  // namespace kelmora
