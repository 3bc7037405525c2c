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
#include "shared_window_checks.h"

namespace kelmora {
namespace {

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
    ExpectCentredOnScreen(report.windows.at(QStringLiteral("FrmMain")).frame, report.screen);
    ExpectCentredOnScreen(report.windows.at(QStringLiteral("FrmStart")).frame, report.screen);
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
    ExpectDropWaitsWhileMinimized(*program_,
                                  [this](const QString& tool, const QStringList& arguments) {
                                      return Tool(tool, arguments);
                                  });
}

TEST_F(OnX11WithoutWindowManager, WindowsUnframedCentredAndKeyboardBackAfterTheStartBox) {
    const WindowsReport report = StartBoxOffered(false);
    ASSERT_EQ(report.windows.count(QStringLiteral("FrmStart")), 1u);
    for (const auto& [name, window] : report.windows) {
        EXPECT_EQ(window.frame, window.inner) << name.toStdString();
        ExpectCentredOnScreen(window.frame, report.screen);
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
