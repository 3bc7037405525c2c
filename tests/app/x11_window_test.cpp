// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a real X server of its own (Xvfb), with and without a window manager (openbox):
// the start box's frame and task bar entry, the centring by the outer frame, the keyboard back
// to the main window after each box, and a drop that waits while the main window is minimized.

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include "real_window_systems.h"

namespace kelmora {
namespace {

// How long a minimized window is watched for a piece that should not move.
constexpr int kMinimizedWatchMs = 2000;
// Long enough for several steps of a falling piece.
constexpr int kSettleMs = 300;

QPoint Centre(const QRect& r) {
    // Doubled, so that odd sizes need no rounding.
    return {2 * r.x() + r.width(), 2 * r.y() + r.height()};
}

// At most a pixel apart (compared doubled).
void ExpectCentredOn(const QRect& window, const QPoint& doubledCentre) {
    const QPoint d = Centre(window) - doubledCentre;
    EXPECT_LE(std::abs(d.x()), 2) << "window at " << window.x() << ',' << window.y();
    EXPECT_LE(std::abs(d.y()), 2) << "window at " << window.x() << ',' << window.y();
}

class OnX11 : public ::testing::Test {
  protected:
    void StartOn(bool withWindowManager) {
        server_ = std::make_unique<Xvfb>(withWindowManager);
        if (!server_->Started()) GTEST_SKIP() << server_->Why().toStdString();
        ASSERT_TRUE(runtime_.isValid());
        program_ = std::make_unique<DrivenProgram>(ProgramEnvironment(*server_, runtime_.path()));
    }

    // The start box with its OK offered over the main window, both framed when a window manager
    // frames them.
    WindowsReport StartBoxOffered(bool framed) {
        if (!program_->Command(QStringLiteral("offered"))) {
            ADD_FAILURE() << "the start box never offered its OK";
            return {};
        }
        const auto report = program_->WindowsOnce([framed](const WindowsReport& r) {
            for (const char* name : {"FrmMain", "FrmStart"}) {
                const auto window = r.windows.find(QString::fromLatin1(name));
                if (window == r.windows.end()) return false;
                if (framed && window->second.frame == window->second.inner) return false;
            }
            return true;
        });
        if (!report) return {};
        return *report;
    }

    QString Tool(const QString& tool, const QStringList& arguments) {
        return RunTool(server_->Display(), tool, arguments);
    }

    std::unique_ptr<Xvfb> server_;
    QTemporaryDir runtime_;
    std::unique_ptr<DrivenProgram> program_;
};

class OnX11WithWindowManager : public OnX11 {
  protected:
    void SetUp() override { StartOn(true); }

    // The start box's frame, its task bar entry and the centring by the outer frame are asked of
    // the window manager by the program's X11 code.
    static bool BuiltWithX11Frames() { return KELMORA_X11_FRAMES; }
};

class OnX11WithoutWindowManager : public OnX11 {
  protected:
    void SetUp() override { StartOn(false); }
};

TEST_F(OnX11WithWindowManager, StartBoxHasBorderOnlyAndNoTaskBarEntry) {
    ASSERT_TRUE(BuiltWithX11Frames()) << "registered only where the program has the X11 code";
    const WindowsReport report = StartBoxOffered(true);
    ASSERT_EQ(report.windows.count(QStringLiteral("FrmStart")), 1u);
    const ShownWindow start = report.windows.at(QStringLiteral("FrmStart"));
    const QMargins border(
        start.inner.left() - start.frame.left(), start.inner.top() - start.frame.top(),
        start.frame.right() - start.inner.right(), start.frame.bottom() - start.inner.bottom());
    // A border of the same width all round: no title bar.
    EXPECT_GT(border.left(), 0);
    EXPECT_EQ(border.top(), border.left());
    EXPECT_EQ(border.right(), border.left());
    EXPECT_EQ(border.bottom(), border.left());
    // The main window has a title bar.
    const ShownWindow main = report.windows.at(QStringLiteral("FrmMain"));
    EXPECT_GT(main.inner.top() - main.frame.top(), main.inner.left() - main.frame.left());

    // The program asks for it once the box shows; the window manager writes it down when it
    // gets to the request.
    QString state;
    for (int tries = 0; tries < 100; ++tries) {
        state = Tool(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), start.id, QStringLiteral("_NET_WM_STATE")});
        if (state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))) break;
        QThread::msleep(50);
    }
    EXPECT_TRUE(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))) << state.toStdString();
}

// (The options dialog is centred the same way, when it is made; whether the window manager's
// answer about its frame comes within the program's wait depends on the machine's load, so it is
// not checked here.)
TEST_F(OnX11WithWindowManager, WindowsCentredOnTheScreenByTheirOuterFrames) {
    ASSERT_TRUE(BuiltWithX11Frames()) << "registered only where the program has the X11 code";
    const WindowsReport report = StartBoxOffered(true);
    ASSERT_EQ(report.windows.count(QStringLiteral("FrmStart")), 1u);
    const QPoint screenCentre(report.screen.width(), report.screen.height());
    ExpectCentredOn(report.windows.at(QStringLiteral("FrmMain")).frame, screenCentre);
    ExpectCentredOn(report.windows.at(QStringLiteral("FrmStart")).frame, screenCentre);
}

TEST_F(OnX11WithWindowManager, KeyboardBackToTheMainWindowAfterEachBox) {
    ASSERT_TRUE(program_->Command(QStringLiteral("ok")));
    auto report = program_->WindowsOnceActive(QStringLiteral("FrmMain"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->active, QStringLiteral("FrmMain")) << "after the start box";

    ASSERT_TRUE(program_->Command(QStringLiteral("about")));
    ASSERT_TRUE(program_->Command(QStringLiteral("ok")));
    report = program_->WindowsOnceActive(QStringLiteral("FrmMain"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->active, QStringLiteral("FrmMain")) << "after the About box";

    ASSERT_TRUE(program_->Command(QStringLiteral("options")));
    ASSERT_TRUE(program_->Command(QStringLiteral("cancel")));
    report = program_->WindowsOnceActive(QStringLiteral("FrmMain"));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->active, QStringLiteral("FrmMain")) << "after the options dialog";
}

TEST_F(OnX11WithWindowManager, DropWaitsWhileTheMainWindowIsMinimized) {
    ASSERT_TRUE(program_->Command(QStringLiteral("ok")));
    ASSERT_TRUE(program_->Command(QStringLiteral("low")));
    ASSERT_TRUE(program_->Command(QStringLiteral("human")));
    const auto report = program_->WindowsOnceActive(QStringLiteral("FrmMain"));
    ASSERT_TRUE(report && report->windows.count(QStringLiteral("FrmMain")) == 1);
    const QString main = report->windows.at(QStringLiteral("FrmMain")).id;

    ASSERT_TRUE(program_->Command(QStringLiteral("drop")));
    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("windowminimize"), QStringLiteral("--sync"), main});
    const auto minimized = program_->WindowsOnce([](const WindowsReport& r) {
        const auto window = r.windows.find(QStringLiteral("FrmMain"));
        return window != r.windows.end() && (window->second.state & Qt::WindowMinimized) != 0;
    });
    ASSERT_TRUE(minimized);
    ASSERT_EQ(minimized->windows.at(QStringLiteral("FrmMain")).state & Qt::WindowMinimized,
              Qt::WindowMinimized);
    // The step under way as the window manager minimized the window may still be drawn; then
    // the board stands still (a falling piece at Low speed moves at every 30 ms tick).
    auto before = program_->Command(QStringLiteral("board"));
    ASSERT_TRUE(before);
    bool still = false;
    for (int tries = 0; tries < 4 && !still; ++tries) {
        QThread::msleep(kSettleMs);
        const auto now = program_->Command(QStringLiteral("board"));
        ASSERT_TRUE(now);
        still = *now == *before;
        before = now;
    }
    ASSERT_TRUE(still) << "the piece went on falling while the window was minimized";
    QThread::msleep(kMinimizedWatchMs);
    const auto after = program_->Command(QStringLiteral("board"));
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *before) << "the piece moved while the window was minimized";

    Tool(QStringLiteral("xdotool"),
         {QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    bool moved = false;
    for (int tries = 0; tries < 600 && !moved; ++tries) {
        const auto now = program_->Command(QStringLiteral("board"));
        ASSERT_TRUE(now);
        moved = *now != *before;
        QThread::msleep(50);
    }
    EXPECT_TRUE(moved) << "the piece did not go on falling after the window was restored";
}

TEST_F(OnX11WithoutWindowManager, WindowsUnframedCentredAndKeyboardBackAfterTheStartBox) {
    const WindowsReport report = StartBoxOffered(false);
    ASSERT_EQ(report.windows.count(QStringLiteral("FrmStart")), 1u);
    const QPoint screenCentre(report.screen.width(), report.screen.height());
    for (const auto& [name, window] : report.windows) {
        EXPECT_EQ(window.frame, window.inner) << name.toStdString();
        ExpectCentredOn(window.frame, screenCentre);
    }
    ASSERT_TRUE(program_->Command(QStringLiteral("ok")));
    const auto after = program_->WindowsOnceActive(QStringLiteral("FrmMain"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->active, QStringLiteral("FrmMain"));
}

// Everything the folder holds.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The X server goes away while the help is open: one line, status 2, nothing left in the runtime
// folder.
TEST_F(OnX11WithoutWindowManager, LostServerWithTheHelpOpenEndsWithOneLineAndLeavesNothing) {
    ASSERT_TRUE(program_->Command(QStringLiteral("ok")));
    ASSERT_TRUE(program_->Command(QStringLiteral("help")));
    server_->Kill();
    EXPECT_EQ(program_->Finished(), 2);
    EXPECT_EQ(program_->ErrorOutput(),
              QStringLiteral("kelmora: the connection to the X server was lost\n"));
    EXPECT_EQ(Entries(runtime_.path()), QStringList());
}

// Every window, the help viewer's too, shows the game's icon; neither the runtime folder nor the
// temporary folder is given a file, with the help open nor after Exit.
TEST_F(OnX11WithoutWindowManager, WithTheHelpOpenEveryWindowHasTheIconAndNoFileIsMade) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QProcessEnvironment environment = ProgramEnvironment(*server_, runtime_.path());
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    DrivenProgram program(environment);
    ASSERT_TRUE(program.Command(QStringLiteral("ok")));
    ASSERT_TRUE(program.Command(QStringLiteral("help")));
    EXPECT_EQ(Entries(temp.path()), QStringList());
    EXPECT_EQ(Entries(runtime_.path()), QStringList());

    const auto report = program.Windows();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->windows.count(QStringLiteral("HelpViewer")), 1u);
    for (const auto& [name, window] : report->windows) {
        EXPECT_TRUE(window.gameIcon) << name.toStdString();
    }
    ASSERT_TRUE(program.Command(QStringLiteral("exit")));
    EXPECT_EQ(program.Finished(), 0);
    EXPECT_EQ(Entries(temp.path()), QStringList());
    EXPECT_EQ(Entries(runtime_.path()), QStringList());
}

}  // namespace
}  // namespace kelmora
