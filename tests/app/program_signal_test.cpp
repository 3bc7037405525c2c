// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kelmora program ended by a signal once its help is open: SIGTERM, SIGINT and SIGHUP end it
// as Exit does, every window closed and exit status 0, with nothing left in the folders where a
// user's program keeps files.

#include <gtest/gtest.h>
#include <QProcessEnvironment>
#include <csignal>
#include <memory>

#include "played_program.h"
#include "private_folders.h"

namespace kelmora {
namespace {

struct SignalCase {
    const char* name;
    int signalNumber;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramEndedBySignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ProgramEndedBySignal, EndsAsByExitAndLeavesNothing) {
    PrivateFolders folders;
    ASSERT_TRUE(folders.IsValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    folders.AddTo(environment);
    PlayedProgram program(environment);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.AwaitLine("help shown")) << "the help did not open\n" << program.Written();

    ASSERT_TRUE(program.EndBySignal(GetParam().signalNumber)) << "the program did not end\n"
                                                              << program.Written();
    EXPECT_EQ(program.ExitStatus(), QProcess::NormalExit) << program.Written();
    EXPECT_EQ(program.ExitCode(), 0) << program.Written();
    EXPECT_TRUE(program.AwaitLine("windows shown at the end: 0")) << program.Written();
    EXPECT_TRUE(folders.Contents().isEmpty())
        << folders.Contents().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndedBySignal,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Int", SIGINT},
                                           SignalCase{"Hup", SIGHUP}),
                         [](const ::testing::TestParamInfo<SignalCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace kelmora
