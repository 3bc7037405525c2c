// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help opened by the installed program: the program, installed into a temporary folder by the
// fixture InstalledTree, looks for the help file from its own folder as HelpSearchDirs() does.

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <memory>
#include <vector>

#include "ui/help/help_commands.h"
#include "ui/help/help_file_locator.h"
#include "ui/help/help_language.h"
#include "ui/help/help_requester.h"
#include "ui/help/help_viewer.h"
#include "ui/help/viewer_help_sink.h"
#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

// KELMORA_INSTALLED_PROGRAM_DIR: the folder the fixture installed the program into.
const QString kProgramDir = QStringLiteral(KELMORA_INSTALLED_PROGRAM_DIR);

TEST(InstalledHelp, IsFoundFromTheInstalledProgramsFolder) {
    ASSERT_TRUE(QFileInfo(QDir(kProgramDir).filePath(QStringLiteral("kelmora"))).isExecutable());
    const QString found =
        LocateHelpFile(QStringLiteral("Kelmora.hlp"), HelpSearchDirs(kProgramDir));
    // Not beside the program: in the data folder of the games.
    EXPECT_EQ(found,
              QDir::cleanPath(kProgramDir + QStringLiteral("/../share/games/kelmora/Kelmora.hlp")));
}

TEST(InstalledHelp, EveryLanguagesFileIsFoundBesideTheEnglishOne) {
    const QString english =
        LocateHelpFile(QStringLiteral("Kelmora.hlp"), HelpSearchDirs(kProgramDir));
    ASSERT_FALSE(english.isEmpty());
    for (const QString& language : TranslatedLanguages()) {
        EXPECT_EQ(LocateLanguageHelpFile(QStringLiteral("Kelmora.hlp"), language,
                                         HelpSearchDirs(kProgramDir)),
                  QFileInfo(english).dir().filePath(QStringLiteral("Kelmora_%1.hlp").arg(language)))
            << language.toStdString();
    }
}

TEST(InstalledHelp, ContentsAndHowToPlayOpenInTheViewer) {
    std::vector<QString> problems;
    ViewerHelpSink sink(HelpSearchDirs(kProgramDir),
                        [&problems](const QString& message) { problems.push_back(message); });
    HelpRequester help(sink);

    RequestHelp(help, HelpTopic::Contents);
    ASSERT_TRUE(problems.empty()) << problems.front().toStdString();
    ASSERT_NE(sink.Viewer(), nullptr);
    EXPECT_TRUE(sink.Viewer()->isVisible());
    EXPECT_EQ(sink.Viewer()->CurrentPage().fileName(), QStringLiteral("index.html"));

    RequestHelp(help, HelpTopic::HowToPlay);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(sink.Viewer()->CurrentPage().fileName(), QStringLiteral("how_to_play.html"));
    EXPECT_TRUE(sink.Viewer()->findChild<QTextBrowser*>()->toPlainText().contains(
        QStringLiteral("Dropping a piece")));
}

}  // namespace
}  // namespace kelmora
