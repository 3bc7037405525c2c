// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program with no window system to show its windows on: one line naming what is missing,
// exit status 1, and nothing left in the temporary folder; never Qt's abort.

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace kelmora {
namespace {

// Starts the built program once per table row in an environment where no window can be shown, and
// checks from outside how it ends. A row gives the variables that steer the choice of window
// system and the exact line expected on standard error. The test body turns the row into a child
// environment with fresh runtime and temporary folders, then compares the exit, the error output
// and the temporary folder with what the row asks for.
struct MissingCase {
    const char* name;
    const char* display;         // DISPLAY, unset when null
    const char* waylandDisplay;  // WAYLAND_DISPLAY, unset when null
    const char* platform;        // QT_QPA_PLATFORM, unset when null
    const char* line;            // what the program says; %1 stands for the runtime folder
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// MissingCase; without it a failure would show the struct's raw bytes.
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class NoWindowSystem : public ::testing::TestWithParam<MissingCase> {};

TEST_P(NoWindowSystem, SaysWhatIsMissingInOneLineAndEndsWithStatusOne) {
    const MissingCase& c = GetParam();
    QTemporaryDir runtime;
    QTemporaryDir temp;
    ASSERT_TRUE(runtime.isValid() && temp.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const char*> variables[] = {{"DISPLAY", c.display},
                                                             {"WAYLAND_DISPLAY", c.waylandDisplay},
                                                             {"QT_QPA_PLATFORM", c.platform}};
    for (const auto& [name, value] : variables) {
        if (value != nullptr) {
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        } else {
            // The test may itself run in a desktop session, and an inherited value would let the
            // program find a real display.
            environment.remove(QString::fromLatin1(name));
        }
    }
    // A relative WAYLAND_DISPLAY is looked up in this folder, so in the CompositorNotReachable
    // case the program must name runtime.path() followed by "/kelmora-nowhere".
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELMORA_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    // The whole of standard error is compared, so one additional warning line fails the test as
    // well.
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()),
              QString::fromLatin1(c.line).replace(QStringLiteral("%1"), runtime.path()) +
                  QLatin1Char('\n'));
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoWindowSystem,
    ::testing::Values(
        MissingCase{"NoneNamed", nullptr, nullptr, nullptr,
                    "kelmora: no display found: set DISPLAY or start it from a desktop session"},
        MissingCase{"XServerNotReachable", ":4321", nullptr, nullptr,
                    "kelmora: cannot show its windows: the X display \":4321\" cannot be reached"},
        MissingCase{"CompositorNotReachable", nullptr, "kelmora-nowhere", nullptr,
                    "kelmora: cannot show its windows: the Wayland display "
                    "\"%1/kelmora-nowhere\" cannot be reached"},
        MissingCase{"PlatformPluginMissing", nullptr, nullptr, "kelmora-nowhere",
                    "kelmora: cannot show its windows: the Qt platform plugin "
                    "\"kelmora-nowhere\" is not installed"},
        MissingCase{"NoListedPlatformStarts", nullptr, nullptr, "kelmora-nowhere;kelmora-nothing",
                    "kelmora: cannot show its windows: no window system could be reached"}),
    [](const ::testing::TestParamInfo<MissingCase>& param) { return param.param.name; });

}  // namespace
}  // namespace kelmora
