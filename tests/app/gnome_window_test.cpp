// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a GNOME session: mutter, headless, with XWayland, which the program takes, and
// GNOME's session variables, with which Qt takes its GNOME theme. mutter draws no frame for the
// start box's border-only request, so the box draws its own raised edge and is centred as it is
// drawn; Enter in the options dialog accepts it from a list or a level button; a drop waits
// while the main window is minimized.

#include <gtest/gtest.h>
#include <QMargins>
#include <map>
#include <optional>

#include "real_window_systems.h"
#include "shared_window_checks.h"

namespace kelmora {
namespace {

class InGnomeSession : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!compositor_.Started()) GTEST_SKIP() << compositor_.Why().toStdString();
        program_ = std::make_unique<DrivenProgram>(
            ProgramEnvironment(compositor_, compositor_.RuntimeFolder()));
    }

    QString Tool(const QString& tool, const QStringList& arguments) {
        return RunTool(compositor_, tool, arguments);
    }

    // The start box offered over the main window, both on the screen, once mutter has taken both
    // in: on a busy machine mutter may not have framed a window yet that Qt has already shown, and
    // it tells a window's frame (which the program then counts) only once it has.
    WindowsReport StartBoxOffered() {
        if (!program_->Command(QStringLiteral("offered"))) {
            ADD_FAILURE() << "the start box never offered its OK" << ErrorOutput();
            return {};
        }
        const auto report = program_->WindowsOnce([this](const WindowsReport& r) {
            for (const char* name : {"FrmMain", "FrmStart"}) {
                const auto window = r.windows.find(QString::fromLatin1(name));
                if (window == r.windows.end()) return false;
                const QMargins frame = ReportedFrame(window->second.id);
                if (window->second.frame != window->second.inner.marginsAdded(frame)) return false;
            }
            return true;
        });
        return report ? *report : WindowsReport{};
    }

    // The frame mutter reports for the window: left, right, top, bottom.
    QMargins ReportedFrame(const QString& id) {
        const QString said = Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), id,
                                                            QStringLiteral("_NET_FRAME_EXTENTS")});
        const QStringList numbers = said.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (numbers.size() != 4) return QMargins(-1, -1, -1, -1);  // not told (yet)
        return QMargins(numbers[0].trimmed().toInt(), numbers[2].trimmed().toInt(),
                        numbers[1].trimmed().toInt(), numbers[3].trimmed().toInt());
    }

    std::string ErrorOutput() { return program_->ErrorOutput().toStdString(); }

    Mutter compositor_;
    std::unique_ptr<DrivenProgram> program_;
};

// mutter reports no frame at all around the box; what the screen shows of it is the box's own
// raised edge: light along the top and the left, shadow along the bottom and the right, and
// midlight and dark inside them.
TEST_F(InGnomeSession, StartBoxDrawsItsRaisedEdgeWhereTheFrameIsEmpty) {
    const WindowsReport report = StartBoxOffered();
    ASSERT_EQ(report.platform, QStringLiteral("xcb"));
    const ShownWindow start = report.windows.at(QStringLiteral("FrmStart"));
    EXPECT_EQ(ReportedFrame(start.id), QMargins());
    EXPECT_EQ(start.frame, start.inner);

    const auto lines = program_->Command(QStringLiteral("startedge"));
    ASSERT_TRUE(lines);
    std::map<std::string, std::string> seen;
    for (const QString& line : *lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() >= 3) seen[words[1].toStdString()] = words[2].toStdString();
        if (words.value(0) == QLatin1String("size")) {
            // The client area of 344 x 189 and an edge of 3 pixels all round.
            EXPECT_EQ(words.value(1), QStringLiteral("350"));
            EXPECT_EQ(words.value(2), QStringLiteral("195"));
        }
    }
    const struct {
        const char* place;
        const char* colour;
    } expected[] = {
        {"outer-top", "light"},    {"outer-left", "light"},   {"outer-bottom", "shadow"},
        {"outer-right", "shadow"}, {"inner-top", "midlight"}, {"inner-left", "midlight"},
        {"inner-bottom", "dark"},  {"inner-right", "dark"},   {"inside", "window"},
    };
    for (const auto& [place, colour] : expected) {
        EXPECT_EQ(seen[place], seen[colour]) << place << " should be " << colour;
    }
    EXPECT_NE(seen["light"], seen["window"]);
    EXPECT_NE(seen["shadow"], seen["window"]);
}

// Centred by what is drawn around them: the box by its own size (mutter draws nothing around
// it), the main window with mutter's title bar.
TEST_F(InGnomeSession, WindowsCentredOnTheScreenByTheFramesDrawn) {
    const WindowsReport report = StartBoxOffered();
    ASSERT_EQ(report.windows.count(QStringLiteral("FrmStart")), 1u);
    for (const char* name : {"FrmStart", "FrmMain"}) {
        const ShownWindow window = report.windows.at(QString::fromLatin1(name));
        const QMargins frame = ReportedFrame(window.id);
        EXPECT_EQ(window.frame, window.inner.marginsAdded(frame)) << name;
        ExpectCentredOnScreen(window.frame, report.screen);
    }
}

// Enter pressed where the player has chosen a value accepts the dialog, with Qt's GNOME theme as
// without it: in a list (after picking another value with Down) and on a level button (which
// GNOME's theme would press with Enter, as with Space).
struct EnterPlace {
    const char* name;
    int tabs;             // from the Rows list, which has the focus as the dialog opens
    bool choose;          // Down chooses the next value in it
    const char* control;  // the control that has the keyboard then
};

class EnterInOptionsInGnomeSession : public InGnomeSession,
                                     public ::testing::WithParamInterface<EnterPlace> {};

TEST_P(EnterInOptionsInGnomeSession, AcceptsTheDialog) {
    ASSERT_TRUE(program_->Command(QStringLiteral("ok"))) << ErrorOutput();
    ASSERT_TRUE(program_->Command(QStringLiteral("options")));
    const auto opened = program_->WindowsOnce(
        [](const WindowsReport& r) { return r.windows.count(QStringLiteral("FrmOptions")) == 1; });
    ASSERT_TRUE(opened && opened->windows.count(QStringLiteral("FrmOptions")) == 1);
    // Each key answers with the control that has the keyboard after it.
    std::optional<QStringList> focus = QStringList{QStringLiteral("focus LstRows")};
    for (int i = 0; i < GetParam().tabs; ++i) {
        focus = program_->Command(QStringLiteral("key Tab"));
        ASSERT_TRUE(focus);
    }
    if (GetParam().choose) {
        focus = program_->Command(QStringLiteral("key Down"));
        ASSERT_TRUE(focus);
    }
    EXPECT_EQ(focus->join(QLatin1Char(' ')).toStdString(),
              std::string("focus ") + GetParam().control);
    ASSERT_TRUE(program_->Command(QStringLiteral("key Return")));
    const auto after = program_->WindowsOnce(
        [](const WindowsReport& r) { return r.windows.count(QStringLiteral("FrmOptions")) == 0; });
    ASSERT_TRUE(after);
    EXPECT_EQ(after->windows.count(QStringLiteral("FrmOptions")), 0u) << "Enter left it open";
    const auto result = program_->Command(QStringLiteral("result FrmOptions"));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, QStringList{QStringLiteral("result 1")});
}

INSTANTIATE_TEST_SUITE_P(Places, EnterInOptionsInGnomeSession,
                         ::testing::Values(EnterPlace{"RowsList", 0, true, "LstRows"},
                                           EnterPlace{"ComputerList", 3, true, "LstComputer"},
                                           EnterPlace{"LevelButton", 4, false, "OptLevel(0)"}),
                         [](const ::testing::TestParamInfo<EnterPlace>& place) {
                             return place.param.name;
                         });

TEST_F(InGnomeSession, DropWaitsWhileTheMainWindowIsMinimized) {
    ExpectDropWaitsWhileMinimized(*program_,
                                  [this](const QString& tool, const QStringList& arguments) {
                                      return Tool(tool, arguments);
                                  });
}

}  // namespace
}  // namespace kelmora
