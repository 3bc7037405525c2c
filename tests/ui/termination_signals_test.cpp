// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGINT and SIGHUP brought into the event loop: delivered there, not in the handler;
// left ignored when the program was started with them ignored; given back when done.

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>

#include "ui/platform/termination_signals.h"

namespace kelmora {
namespace {

struct SignalCase {
    const char* name;
    int number;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

// A handling of the test's own, to see whether it comes back.
void TestHandler(int) {}

using Handler = void (*)(int);

Handler CurrentHandler(int number) {
    struct sigaction current {};
    sigaction(number, nullptr, &current);
    return current.sa_handler;
}

// Each case starts with the test's own handling of the signal and ends with the former one.
class TerminationSignal : public ::testing::TestWithParam<SignalCase> {
  protected:
    void SetUp() override { former_ = std::signal(Number(), TestHandler); }
    void TearDown() override { std::signal(Number(), former_); }

    static int Number() { return GetParam().number; }

    Handler former_ = SIG_DFL;
};

TEST_P(TerminationSignal, ArrivesInTheEventLoop) {
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    ASSERT_EQ(std::raise(Number()), 0);
    EXPECT_EQ(received.count(), 0) << "delivered inside the signal handler";
    ASSERT_TRUE(received.wait(5000));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received[0][0].toInt(), Number());
}

TEST_P(TerminationSignal, StaysIgnoredWhenTheProgramStartsWithItIgnored) {
    std::signal(Number(), SIG_IGN);
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    EXPECT_EQ(CurrentHandler(Number()), SIG_IGN);
    ASSERT_EQ(std::raise(Number()), 0);
    QTest::qWait(50);
    EXPECT_EQ(received.count(), 0);
}

TEST_P(TerminationSignal, GetsItsFormerHandlingBack) {
    auto termination = std::make_unique<TerminationSignals>();
    EXPECT_NE(CurrentHandler(Number()), &TestHandler);
    termination.reset();
    EXPECT_EQ(CurrentHandler(Number()), &TestHandler);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Int", SIGINT},
                                           SignalCase{"Hup", SIGHUP}),
                         [](const ::testing::TestParamInfo<SignalCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace kelmora
