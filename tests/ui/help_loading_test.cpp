// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer's library, loaded by the program's help sink on the first request: nothing of
// it before; a library that is missing or cannot be loaded told of by the folders searched or its
// path and the loader's reason, with the game going on; and loaded once it is there.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "help_test_support.h"
#include "loaded_help_viewer.h"
#include "program_test_support.h"
#include "ui/help/help_viewer_entry.h"
#include "ui/help/help_viewer_library.h"

namespace kelmora {
namespace {

QString LibraryName() {
    return QString::fromLatin1(kHelpViewerLibraryName);
}

// The program's help sink over library folders made for the test, with the built help file;
// problems are recorded.
class HelpViewerLoading : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(first_.isValid() && second_.isValid()); }

    LoadingHelpSink Sink(const QStringList& libraryDirs) {
        return LoadingHelpSink(libraryDirs, {BuiltProgramFolder()},
                               [this](const QString& message) { problems_.push_back(message); });
    }
    QString LibraryIn(const QTemporaryDir& folder) const {
        return QDir(folder.path()).filePath(LibraryName());
    }

    QTemporaryDir first_;
    QTemporaryDir second_;
    std::vector<QString> problems_;
};

TEST_F(HelpViewerLoading, MissingLibraryIsToldWithEveryFolderSearched) {
    LoadingHelpSink sink = Sink({first_.path(), second_.path()});
    sink.Show(HelpTopic::Contents);
    ASSERT_EQ(problems_.size(), 1u);
    const QString& message = problems_[0];
    SCOPED_TRACE(message.toStdString());
    EXPECT_TRUE(message.contains(QLatin1Char('"') + LibraryName() + QLatin1Char('"')));
    EXPECT_TRUE(NamesOnALineOfItsOwn(message, QDir::toNativeSeparators(first_.path())));
    EXPECT_TRUE(NamesOnALineOfItsOwn(message, QDir::toNativeSeparators(second_.path())));
    EXPECT_EQ(sink.Loaded(), nullptr);
    EXPECT_EQ(HelpViewerWindow(), nullptr);
}

TEST_F(HelpViewerLoading, UnloadableLibraryIsToldByItsPathWithTheLoadersReason) {
    QFile file(LibraryIn(first_));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    LoadingHelpSink sink = Sink({first_.path(), second_.path()});
    sink.Show(HelpTopic::Contents);
    ASSERT_EQ(problems_.size(), 1u);
    const QString& message = problems_[0];
    SCOPED_TRACE(message.toStdString());
    EXPECT_TRUE(message.contains(QLatin1Char('"') + LibraryName() + QLatin1Char('"')));
    EXPECT_TRUE(NamesOnALineOfItsOwn(message, QDir::toNativeSeparators(LibraryIn(first_))));
    QLibrary library(LibraryIn(first_));
    ASSERT_FALSE(library.load());
    EXPECT_TRUE(message.contains(library.errorString()));
    EXPECT_EQ(sink.Loaded(), nullptr);
    EXPECT_EQ(HelpViewerWindow(), nullptr);
}

// Each request tries again; once the library is in one of the folders, the help opens.
TEST_F(HelpViewerLoading, LoadsAtTheNextRequestOnceTheLibraryIsThere) {
    LoadingHelpSink sink = Sink({first_.path(), second_.path()});
    sink.Show(HelpTopic::HowToPlay);
    EXPECT_EQ(problems_.size(), 1u);
    ASSERT_TRUE(
        QFile::copy(QDir(BuiltProgramFolder()).filePath(LibraryName()), LibraryIn(second_)));
    sink.Show(HelpTopic::HowToPlay);
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_NE(sink.Loaded(), nullptr);
    QWidget* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->property("currentPage").toUrl().fileName(),
              QStringLiteral("how_to_play.html"));
}

TEST(HelpViewerLibraryFolders, AreTheProgramsOwnThenTheInstalledOne) {
    const QStringList dirs = HelpViewerLibraryDirs(QStringLiteral("/opt/kelmora/games"));
    ASSERT_EQ(dirs.size(), 2);
    EXPECT_EQ(dirs[0], QStringLiteral("/opt/kelmora/games"));
    // Under the same prefix, outside the program's folder.
    EXPECT_TRUE(dirs[1].startsWith(QStringLiteral("/opt/kelmora/"))) << dirs[1].toStdString();
    EXPECT_FALSE(dirs[1].startsWith(QStringLiteral("/opt/kelmora/games"))) << dirs[1].toStdString();
}

}  // namespace

namespace program_tests {
namespace {

// Without the viewer's library, a help request is told of once, and the game goes on.
class HelpWithoutViewer : public ProgramTest {
  protected:
    HelpWithoutViewer() {
        program = std::make_unique<Program>(std::make_unique<LoadingHelpSink>(
            QStringList{folder_.path()}, QStringList{BuiltProgramFolder()},
            [this](const QString& message) { problems_.push_back(message); }));
    }
    void SetUp() override { StartUp(); }

    QTemporaryDir folder_;
    std::vector<QString> problems_;
};

TEST_F(HelpWithoutViewer, IsToldOnceAndTheGameGoesOn) {
    Item("MnuHelpContents")->trigger();
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_TRUE(problems_[0].contains(QString::fromLatin1(kHelpViewerLibraryName)));
    EXPECT_EQ(HelpViewerWindow(), nullptr);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(MenusEnabled());
    ThroughOptions([](FrmOptions&) {}, "CmdCancel");
    EXPECT_TRUE(Main().isVisible());
}

}  // namespace
}  // namespace program_tests
}  // namespace kelmora
