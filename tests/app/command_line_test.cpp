// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kelmora program's arguments, given to the built program with no display at all: --help and
// --version answer and exit 0 without one, anything else is refused in one line with status 2,
// and without arguments the program still says that it has no display.

#include <gtest/gtest.h>
#include <QProcess>
#include <QStringList>

namespace kelmora {
namespace {

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    int exitStatus;
    const char* outputStart;  // standard output begins with this ("" for nothing at all)
    const char* errorStart;   // standard error: one line beginning with this, or "" for nothing
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ProgramArguments, AnswerWithoutDisplay) {
    const ArgumentsCase& c = GetParam();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELMORA_PROGRAM), c.arguments);
    ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitStatus);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    if (*c.outputStart == '\0') {
        EXPECT_EQ(output, QString());
    } else {
        EXPECT_TRUE(output.startsWith(QString::fromUtf8(c.outputStart))) << output.toStdString();
    }
    if (*c.errorStart == '\0') {
        EXPECT_EQ(error, QString());
    } else {
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.errorStart))) << error.toStdString();
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
        EXPECT_TRUE(error.endsWith(QLatin1Char('\n'))) << error.toStdString();
    }
}

const ArgumentsCase kArgumentsCases[] = {
    {"Help", {"--help"}, 0, "Usage: kelmora [--help | --version]\n", ""},
    {"Version", {"--version"}, 0, "kelmora " KELMORA_VERSION "\n", ""},
    {"UnknownOption", {"--verbose"}, 2, "", "kelmora: unexpected argument '--verbose'"},
    {"ShortHelp", {"-h"}, 2, "", "kelmora: unexpected argument '-h'"},
    {"PlainWord", {"help"}, 2, "", "kelmora: unexpected argument 'help'"},
    {"EmptyArgument", {""}, 2, "", "kelmora: unexpected argument ''"},
    {"QtsOwnOption", {"-platform", "offscreen"}, 2, "", "kelmora: unexpected argument '-platform'"},
    {"HelpThenMore", {"--help", "--version"}, 2, "", "kelmora: unexpected argument '--version'"},
    {"VersionThenMore", {"--version", "x"}, 2, "", "kelmora: unexpected argument 'x'"},
    {"NoArgumentsNoDisplay", {}, 1, "", "kelmora: no display found"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, ProgramArguments, ::testing::ValuesIn(kArgumentsCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelmora
