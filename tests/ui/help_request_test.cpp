// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help commands of the Help menu and of the options dialog, as they reach the help sink.

#include <gtest/gtest.h>

#include "help_test_support.h"
#include "ui/help/help_commands.h"

namespace kelmora {
namespace {

struct CommandCase {
    const char* name;
    HelpTopic topic;
    HelpRequest expected;
};

class HelpCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(HelpCommand, ReachesTheSinkWithItsCommandAndKeyword) {
    RecordingHelpSink sink;
    HelpRequester help(sink);
    RequestHelp(help, GetParam().topic);
    ASSERT_EQ(sink.Requests.size(), 1u);
    const HelpRequest& request = sink.Requests[0];
    EXPECT_EQ(request.File, GetParam().expected.File);
    EXPECT_EQ(request.Command, GetParam().expected.Command);
    EXPECT_EQ(request.Key, GetParam().expected.Key);
    EXPECT_EQ(request.Context, GetParam().expected.Context);
}

INSTANTIATE_TEST_SUITE_P(
    Items, HelpCommand,
    ::testing::Values(
        CommandCase{"HowToUseHelp", HelpTopic::HowToUseHelp, {"Kelmora.hlp", 4, "", 0}},
        CommandCase{"Contents", HelpTopic::Contents, {"Kelmora.hlp", 3, "", 0}},
        CommandCase{"Index", HelpTopic::Index, {"Kelmora.hlp", 257, "", 0}},
        CommandCase{"HowToPlay", HelpTopic::HowToPlay, {"Kelmora.hlp", 257, "How to play", 0}},
        CommandCase{"OptionsF1", HelpTopic::OptionsDialog, {"Kelmora.hlp", 1, "", 2}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HelpRequester, KeepsTheLastKeywordForTheCommandsThatDoNotReadIt) {
    RecordingHelpSink sink;
    HelpRequester help(sink);
    RequestHelp(help, HelpTopic::HowToPlay);
    RequestHelp(help, HelpTopic::Contents);
    RequestHelp(help, HelpTopic::Index);
    ASSERT_EQ(sink.Requests.size(), 3u);
    EXPECT_EQ(sink.Requests[1].Command, kHelpContents);
    EXPECT_EQ(sink.Requests[1].Key, QStringLiteral("How to play"));
    // The index asks with an empty keyword, not with the one left from before.
    EXPECT_EQ(sink.Requests[2].Command, kHelpKey);
    EXPECT_TRUE(sink.Requests[2].Key.isEmpty());
}

}  // namespace
}  // namespace kelmora
