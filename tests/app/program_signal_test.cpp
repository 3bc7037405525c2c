// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kelmora program ended by a signal once its help is open: SIGTERM, SIGINT and SIGHUP end it
// as Exit does, every window closed, the help viewer's folder removed and exit status 0. That
// folder lies in the runtime folder when there is one, else in the temporary folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace kelmora {
namespace {

enum class RuntimeFolder { Given, None };

struct SignalCase {
    const char* name;
    int signalNumber;
    RuntimeFolder runtime;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

// Run in the started program before it begins: every signal handled as by default and none
// blocked, whatever the test was started with (a shell's background job ignores SIGINT).
void DefaultSignalHandling() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The program, offscreen, with the player's stand-in loaded; a runtime folder and a temporary
// folder of its own.
class ProgramEndedBySignal : public ::testing::TestWithParam<SignalCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid() && temp_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           QStringLiteral(KELMORA_AGENT_PLUGIN_DIR));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("kelmoraplayer"));
        environment.insert(QStringLiteral("TMPDIR"), temp_.path());
        if (GetParam().runtime == RuntimeFolder::Given) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        } else {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        }
        program_.setProgram(QStringLiteral(KELMORA_PROGRAM));
        program_.setProcessEnvironment(environment);
        program_.setChildProcessModifier(DefaultSignalHandling);
        program_.start();
        ASSERT_TRUE(program_.waitForStarted()) << program_.errorString().toStdString();
    }

    void TearDown() override {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();
        program_.waitForFinished();
    }

    // Waits until the program has written the line to its standard output.
    bool AwaitLine(const QByteArray& line) {
        const QDeadlineTimer deadline(120000);
        for (;;) {
            output_ += program_.readAllStandardOutput();
            if (output_.contains(line + '\n')) return true;
            if (program_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
            program_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        }
    }

    // What the program wrote, for failure messages.
    std::string Written() {
        output_ += program_.readAllStandardOutput();
        errors_ += program_.readAllStandardError();
        return "standard output:\n" + output_.toStdString() + "standard error:\n" +
               errors_.toStdString();
    }

    // The folders that the program's help viewer made there.
    static QStringList ViewerFolders(const QTemporaryDir& in) {
        return QDir(in.path()).entryList({QStringLiteral("kelmora-*")},
                                         QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir runtime_;
    QTemporaryDir temp_;
    QProcess program_;
    QByteArray output_;
    QByteArray errors_;
};

TEST_P(ProgramEndedBySignal, EndsAsByExitAndRemovesTheHelpFolder) {
    ASSERT_TRUE(AwaitLine("help shown")) << "the help did not open\n" << Written();
    const bool runtimeGiven = GetParam().runtime == RuntimeFolder::Given;
    const QTemporaryDir& used = runtimeGiven ? runtime_ : temp_;
    const QTemporaryDir& unused = runtimeGiven ? temp_ : runtime_;
    const QStringList folders = ViewerFolders(used);
    ASSERT_EQ(folders.size(), 1) << folders.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(used.path()).filePath(folders[0] + "/kelmora.qhc")));
    EXPECT_TRUE(ViewerFolders(unused).isEmpty());

    ASSERT_EQ(::kill(static_cast<pid_t>(program_.processId()), GetParam().signalNumber), 0);
    ASSERT_TRUE(program_.waitForFinished(60000)) << "the program did not end\n" << Written();
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << Written();
    EXPECT_EQ(program_.exitCode(), 0) << Written();
    EXPECT_TRUE(AwaitLine("windows shown at the end: 0")) << Written();
    EXPECT_TRUE(ViewerFolders(used).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ProgramEndedBySignal,
    ::testing::Values(SignalCase{"TermWithRuntimeFolder", SIGTERM, RuntimeFolder::Given},
                      SignalCase{"IntWithRuntimeFolder", SIGINT, RuntimeFolder::Given},
                      SignalCase{"HupWithRuntimeFolder", SIGHUP, RuntimeFolder::Given},
                      SignalCase{"TermWithoutRuntimeFolder", SIGTERM, RuntimeFolder::None}),
    [](const ::testing::TestParamInfo<SignalCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

}  // namespace
}  // namespace kelmora
