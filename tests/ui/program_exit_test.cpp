// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exit: from a falling piece or the teasing, by the menu or the close box, the program ends at
// once with all its windows closed and its timers stopped.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <string>
#include <vector>

#include "loaded_help_viewer.h"
#include "program_test_support.h"
#include "ui/platform/termination_signals.h"

namespace kelmora::program_tests {
namespace {

enum class During { Drop, Teasing };
enum class ClosedBy { ExitItem, CloseBox };

struct ExitCase {
    During during;
    ClosedBy closedBy;
};

class ExitFrom : public ProgramTest, public ::testing::WithParamInterface<ExitCase> {
  protected:
    void SetUp() override { StartUp(); }

    void Enter(During during) {
        if (during == During::Drop) {
            ClickPanel(Main(), 2);  // the computer's first piece falls
            ASSERT_TRUE(FrmMainTestAccess::TmrBounce(Main()).isActive());
            return;
        }
        ClickPanel(Main(), 1);
        const Int16 cells[] = {CellCode(2, 0, 6)};
        FrmMainTestAccess::View(Main()).NoteWin(kComputer, cells);
        ASSERT_TRUE(FrmMainTestAccess::Win(Main()).TmrSmile().isActive());
    }

    void Close(ClosedBy by) {
        if (by == ClosedBy::ExitItem) {
            Item("MnuExit")->trigger();
        } else {
            Main().close();
        }
    }
};

TEST_P(ExitFrom, ClosesEveryWindowAndStopsTheTimers) {
    Enter(GetParam().during);
    Close(GetParam().closedBy);

    EXPECT_FALSE(Main().isVisible());
    EXPECT_FALSE(Start().isVisible());
    EXPECT_FALSE(ProgramTestAccess::Options(*program)->isVisible());
    EXPECT_FALSE(FrmMainTestAccess::TmrBounce(Main()).isActive());
    EXPECT_FALSE(FrmMainTestAccess::Win(Main()).TmrSmile().isActive());
    // Nothing is left to tick into the windows as they go.
    QApplication::processEvents();
    program.reset();
}

INSTANTIATE_TEST_SUITE_P(States, ExitFrom,
                         ::testing::Values(ExitCase{During::Drop, ClosedBy::ExitItem},
                                           ExitCase{During::Drop, ClosedBy::CloseBox},
                                           ExitCase{During::Teasing, ClosedBy::ExitItem},
                                           ExitCase{During::Teasing, ClosedBy::CloseBox}),
                         [](const auto& test) {
                             return std::string(test.param.during == During::Drop ? "Drop"
                                                                                  : "Teasing") +
                                    (test.param.closedBy == ClosedBy::ExitItem ? "ExitItem"
                                                                               : "CloseBox");
                         });

using ProgramExit = ProgramTest;

TEST_F(ProgramExit, EndsTheEventLoop) {
    StartUp();
    ClickPanel(Main(), 2);
    QTimer::singleShot(0, &Main(), [this] { Item("MnuExit")->trigger(); });
    // Should the program not end, this ends the loop with another code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(30000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program did not end";
}

// A signal raised as the start box is first shown, wired as the program wires it, ends the
// program as soon as the event loop reads it (with the main window not made yet, by taking the
// start box down): the start-up takes no step after that rather than wait for OK.
TEST_F(ProgramExit, ASignalWhileTheStartBoxIsFirstShownEndsTheStartUp) {
    // SIGTERM as a program gets it, whatever the test was started with; made first, put back
    // last.
    struct DefaultSigterm {
        DefaultSigterm() : former(std::signal(SIGTERM, SIG_DFL)) {}
        ~DefaultSigterm() { std::signal(SIGTERM, former); }
        void (*former)(int);
    } defaultSigterm;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, program.get(), &Program::Close);
    std::vector<StartUpStep> steps;
    std::size_t stepsWhenClosed = 0;
    QObject::connect(program.get(), &Program::startUpStepDone, [&](StartUpStep step) {
        steps.push_back(step);
        if (step == StartUpStep::StartBoxPlaced) std::raise(SIGTERM);
    });
    QObject::connect(program.get(), &Program::unloaded, [&] { stepsWhenClosed = steps.size(); });
    // Should the start-up go on, OK lets it end.
    ClickOkWhenShown(*program);
    EXPECT_FALSE(RunStartUp(*program));
    // The box's first showing waits for the window system at most half a second.
    QTest::qWait(600);
    ASSERT_GE(stepsWhenClosed, 1u);
    EXPECT_LE(steps.size(), stepsWhenClosed + 1) << "the step under way may end, no further one";
    EXPECT_LT(steps.back(), StartUpStep::Confirmed);
    // The main window, if it was made at all, is not shown.
    FrmMain* main = ProgramTestAccess::MainIfMade(*program);
    EXPECT_TRUE(main == nullptr || !main->isVisible());
    EXPECT_FALSE(Start().isVisible());
}

// With the real help viewer: exit closes it too.
class ExitWithHelpViewer : public ::testing::Test {
  protected:
    ExitWithHelpViewer() { program_ = std::make_unique<Program>(BuiltHelpSink()); }

    std::unique_ptr<Program> program_;
};

TEST_F(ExitWithHelpViewer, ClosesTheOpenHelpViewer) {
    ClickOkWhenShown(*program_);
    ASSERT_TRUE(RunStartUp(*program_));
    ProgramTestAccess::Main(*program_)
        .findChild<QAction*>(QStringLiteral("MnuHelpContents"))
        ->trigger();
    QWidget* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());

    ProgramTestAccess::Main(*program_).findChild<QAction*>(QStringLiteral("MnuExit"))->trigger();
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(ProgramTestAccess::Main(*program_).isVisible());
    program_.reset();
}

}  // namespace
}  // namespace kelmora::program_tests
