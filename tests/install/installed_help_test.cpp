// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help opened by the installed program: the program, installed into a temporary folder by the
// fixture InstalledTree, looks for the help viewer's library and the help file from its own folder
// as HelpViewerLibraryDirs() and HelpSearchDirs() do, and loads the installed library (this test
// does not link it, and reads the viewer's window through its properties). The collections were
// made in the build and installed beside the help files: what they register is found where they
// are, wherever that is.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <memory>
#include <vector>

#include "help_test_support.h"
#include "ui/help/help_file_locator.h"
#include "ui/help/help_language.h"
#include "ui/help/help_viewer_entry.h"
#include "ui/help/loading_help_sink.h"
#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

// KELMORA_INSTALLED_PROGRAM_DIR: the folder the fixture installed the program into.
const QString kProgramDir = QStringLiteral(KELMORA_INSTALLED_PROGRAM_DIR);

QString PageFile(const QWidget& viewer) {
    return viewer.property("currentPage").toUrl().fileName();
}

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

TEST(InstalledHelp, ViewerLibraryIsFoundFromTheInstalledProgramsFolder) {
    const QString found = LocateHelpFile(QString::fromLatin1(kHelpViewerLibraryName),
                                         HelpViewerLibraryDirs(kProgramDir));
    ASSERT_FALSE(found.isEmpty());
    // Not beside the program: in a folder of the game's own among the libraries.
    EXPECT_NE(QFileInfo(found).absolutePath(), QFileInfo(kProgramDir).absoluteFilePath());
    EXPECT_EQ(QFileInfo(found).dir().dirName(), QStringLiteral("kelmora"));
}

TEST(InstalledHelp, ContentsAndHowToPlayOpenInTheViewer) {
    std::vector<QString> problems;
    LoadingHelpSink sink(HelpViewerLibraryDirs(kProgramDir), HelpSearchDirs(kProgramDir),
                         [&problems](const QString& message) { problems.push_back(message); });

    sink.Show(HelpTopic::Contents);
    ASSERT_TRUE(problems.empty()) << problems.front().toStdString();
    QWidget* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(PageFile(*viewer), QStringLiteral("index.html"));

    sink.Show(HelpTopic::HowToPlay);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(PageFile(*viewer), QStringLiteral("how_to_play.html"));
    EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toPlainText().contains(
        QStringLiteral("Dropping a piece")));
}

// The installed help files, English first, then those of every translated language.
QStringList InstalledHelpFiles() {
    const QString english =
        LocateHelpFile(QStringLiteral("Kelmora.hlp"), HelpSearchDirs(kProgramDir));
    QStringList files{english};
    for (const QString& language : TranslatedLanguages()) {
        files << QFileInfo(english).dir().filePath(
            LanguageHelpFileName(QStringLiteral("Kelmora.hlp"), language));
    }
    return files;
}

// Each help file's collection, opened read-only, registers the help file itself, where it is.
void ExpectEachCollectionRegistersTheHelpFileBesideIt(const QStringList& helpFiles) {
    for (const QString& helpFile : helpFiles) {
        SCOPED_TRACE(helpFile.toStdString());
        const QString collection = HelpCollectionFile(helpFile);
        ASSERT_TRUE(QFileInfo(collection).isFile());
        QHelpEngineCore engine(collection);
        engine.setReadOnly(true);
        ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
        const QString helpNamespace = QHelpEngineCore::namespaceName(helpFile);
        ASSERT_FALSE(helpNamespace.isEmpty());
        EXPECT_EQ(engine.registeredDocumentations(), QStringList{helpNamespace});
        EXPECT_EQ(engine.documentationFileName(helpNamespace), helpFile);
    }
}

TEST(InstalledHelp, EveryCollectionRegistersTheHelpFileBesideIt) {
    ExpectEachCollectionRegistersTheHelpFileBesideIt(InstalledHelpFiles());
}

// The installed data folder and the viewer's library copied under another prefix, without the tree
// they came from being anywhere near: the help opens there and is read from there.
TEST(InstalledHelp, OpensUnderAnotherPrefix) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString programDir = prefix.filePath(QStringLiteral("games"));
    const QString dataDir = prefix.filePath(QStringLiteral("share/games/kelmora"));
    ASSERT_TRUE(QDir().mkpath(programDir) && QDir().mkpath(dataDir));
    // The library's folder, as far from the program's as in the installed tree.
    const QString library = LocateHelpFile(QString::fromLatin1(kHelpViewerLibraryName),
                                           HelpViewerLibraryDirs(kProgramDir));
    ASSERT_FALSE(library.isEmpty());
    const QString libraryDir = QDir::cleanPath(
        QDir(programDir)
            .filePath(QDir(kProgramDir).relativeFilePath(QFileInfo(library).absolutePath())));
    ASSERT_TRUE(QDir().mkpath(libraryDir));
    const QString libraryCopy = QDir(libraryDir).filePath(QFileInfo(library).fileName());
    ASSERT_TRUE(QFile::copy(library, libraryCopy));
    ASSERT_EQ(LocateHelpFile(QString::fromLatin1(kHelpViewerLibraryName),
                             HelpViewerLibraryDirs(programDir)),
              libraryCopy);
    QStringList copies;
    for (const QString& helpFile : InstalledHelpFiles()) {
        for (const QString& file : {helpFile, HelpCollectionFile(helpFile)}) {
            ASSERT_TRUE(QFile::copy(file, QDir(dataDir).filePath(QFileInfo(file).fileName())))
                << file.toStdString();
        }
        copies << QDir(dataDir).filePath(QFileInfo(helpFile).fileName());
    }
    ExpectEachCollectionRegistersTheHelpFileBesideIt(copies);

    std::vector<QString> problems;
    LoadingHelpSink sink(HelpViewerLibraryDirs(programDir), HelpSearchDirs(programDir),
                         [&problems](const QString& message) { problems.push_back(message); });
    sink.Show(HelpTopic::HowToPlay);
    ASSERT_TRUE(problems.empty()) << problems.front().toStdString();
    QWidget* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->property("collectionFile").toString(),
              QDir(dataDir).filePath(QStringLiteral("Kelmora.qhc")));
    EXPECT_EQ(PageFile(*viewer), QStringLiteral("how_to_play.html"));
    EXPECT_TRUE(viewer->findChild<QTextBrowser*>()->toPlainText().contains(
        QStringLiteral("Dropping a piece")));
}

}  // namespace
}  // namespace kelmora
