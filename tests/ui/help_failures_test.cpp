// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the help cannot be shown, as the player is told: each cause has a message of its own that
// names what it is about, no viewer opens, and no file is written.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "help_test_support.h"
#include "ui/help/help_file_locator.h"
#include "ui/help/viewer/viewer_help_sink.h"
#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

QString HelpFileName() {
    return QString::fromLatin1(kHelpFileName);
}

// KELMORA_BUILT_HELP_FILE: the help file the build compiles beside the program.
QString BuiltHelpFolder() {
    return QFileInfo(QStringLiteral(KELMORA_BUILT_HELP_FILE)).absolutePath();
}

// A help sink over the given folders whose problems are recorded.
class RecordedSink {
  public:
    explicit RecordedSink(const QStringList& dirs)
        : sink_(dirs, GameLanguage(),
                [this](const QString& message) { Problems.push_back(message); }) {}

    void RequestContents() { sink_.Show(HelpTopic::Contents); }
    bool ViewerOpened() const { return sink_.Viewer() != nullptr; }

    std::vector<QString> Problems;

  private:
    ViewerHelpSink sink_;
};

// ---- A file of the help file's name that is no help file ----

QByteArray GarbageBytes() {
    // Every byte value, NUL included, in an order with no structure to it.
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 167 + 13) & 0xff));
    return bytes;
}

QByteArray EmptyFile() {
    return {};
}

QByteArray PlainText() {
    return QByteArrayLiteral("Kelmora help\n\nDrop pieces into the columns.\n");
}

QByteArray CutShortHelpFile() {
    // The first page of the real help file's database, and nothing after it.
    QFile file(QStringLiteral(KELMORA_BUILT_HELP_FILE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(1024);
}

struct UnreadableCase {
    const char* name;
    QByteArray (*content)();
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpFileInFolder : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString HelpFilePath() const { return folder_.filePath(HelpFileName()); }
    ::testing::AssertionResult WriteHelpFile(const QByteArray& content) const {
        QFile file(HelpFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size()) {
            return ::testing::AssertionFailure() << "cannot write " << HelpFilePath().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir folder_;
};

class UnreadableHelpFile : public HelpFileInFolder,
                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableHelpFile, IsReportedByItsPathAndNotAsMissing) {
    ASSERT_TRUE(WriteHelpFile(GetParam().content()));
    RecordedSink sink({folder_.path()});
    sink.RequestContents();
    ASSERT_EQ(sink.Problems.size(), 1u);
    const QString& message = sink.Problems[0];
    SCOPED_TRACE(message.toStdString());
    EXPECT_TRUE(message.contains(QStringLiteral("\"Kelmora.hlp\"")));
    EXPECT_TRUE(NamesOnALineOfItsOwn(message, QDir::toNativeSeparators(HelpFilePath())));
    EXPECT_NE(message, HelpFileProblemText(HelpFileName(), {folder_.path()}));
    EXPECT_FALSE(sink.ViewerOpened());
}

INSTANTIATE_TEST_SUITE_P(Contents, UnreadableHelpFile,
                         ::testing::Values(UnreadableCase{"GarbageBytes", GarbageBytes},
                                           UnreadableCase{"Empty", EmptyFile},
                                           UnreadableCase{"PlainText", PlainText},
                                           UnreadableCase{"CutShort", CutShortHelpFile}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(HelpFileInFolder, OpensAtTheNextRequestOnceItIsAHelpFile) {
    ASSERT_TRUE(WriteHelpFile(GarbageBytes()));
    RecordedSink sink({folder_.path()});
    sink.RequestContents();
    EXPECT_EQ(sink.Problems.size(), 1u);

    ASSERT_TRUE(QFile::remove(HelpFilePath()));
    ASSERT_TRUE(CopyHelpFileAndCollection(QStringLiteral(KELMORA_BUILT_HELP_FILE), folder_.path()));
    sink.RequestContents();
    EXPECT_EQ(sink.Problems.size(), 1u);
    EXPECT_TRUE(sink.ViewerOpened());
}

// ---- Qt without its SQLite driver ----

// Qt looks for its plugins in an empty folder only: the SQLite driver cannot be loaded. Qt
// scans for drivers once, at their first use, so this holds only in a process that has used no
// driver yet, as each case under ctest is.
class WithoutSqliteDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(noPlugins_.isValid());
        pathsWere_ = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({noPlugins_.path()});
        if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            GTEST_SKIP() << "this process had loaded the SQLite driver before; run the case on "
                            "its own";
        }
    }
    void TearDown() override { QCoreApplication::setLibraryPaths(pathsWere_); }

    QTemporaryDir noPlugins_;
    QStringList pathsWere_;
};

TEST_F(WithoutSqliteDriver, TheMessageNamesThePackageThatBringsIt) {
    RecordedSink sink({BuiltHelpFolder()});
    sink.RequestContents();
    ASSERT_EQ(sink.Problems.size(), 1u);
    const QString& message = sink.Problems[0];
    SCOPED_TRACE(message.toStdString());
    EXPECT_TRUE(message.contains(QStringLiteral("SQLite")));
    EXPECT_TRUE(NamesOnALineOfItsOwn(message, QStringLiteral("libqt6sql6-sqlite")));
    // The help file itself is fine: the message does not blame it.
    EXPECT_FALSE(message.contains(QStringLiteral(KELMORA_BUILT_HELP_FILE)));
    EXPECT_FALSE(sink.ViewerOpened());
}

// ---- A help file without its collection beside it ----

// What lies where the help file's collection belongs.
enum class Beside { Nothing, AFolder, GarbageBytes, EmptyFile, AnotherHelpFilesCollection };
// How the player is told: the collection is missing, or it cannot be read as the help file's.
enum class Told { Missing, Damaged };

struct CollectionCase {
    const char* name;
    Beside beside;
    Told told;
};

void PrintTo(const CollectionCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpFileWithoutItsCollection : public HelpFileInFolder,
                                     public ::testing::WithParamInterface<CollectionCase> {
  protected:
    void SetUp() override {
        HelpFileInFolder::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELMORA_BUILT_HELP_FILE), HelpFilePath()));
        switch (GetParam().beside) {
            case Beside::Nothing:
                break;
            case Beside::AFolder:
                ASSERT_TRUE(QDir(folder_.path()).mkdir(CollectionName()));
                break;
            case Beside::GarbageBytes:
                ASSERT_TRUE(WriteCollection(GarbageBytes()));
                break;
            case Beside::EmptyFile:
                ASSERT_TRUE(WriteCollection(EmptyFile()));
                break;
            case Beside::AnotherHelpFilesCollection:
                // The German help file's, which registers that file and not this one.
                ASSERT_TRUE(
                    QFile::copy(QDir(BuiltHelpFolder()).filePath(QStringLiteral("Kelmora_de.qhc")),
                                CollectionPath()));
                break;
        }
    }

    static QString CollectionName() { return QStringLiteral("Kelmora.qhc"); }
    QString CollectionPath() const { return folder_.filePath(CollectionName()); }
    bool WriteCollection(const QByteArray& content) const {
        QFile file(CollectionPath());
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
};

TEST_P(HelpFileWithoutItsCollection, IsReportedByTheCollectionAndChangesNoFile) {
    const std::map<QString, QByteArray> before = FolderContents(folder_.path());
    RecordedSink sink({folder_.path()});
    sink.RequestContents();
    ASSERT_EQ(sink.Problems.size(), 1u);
    const QString& message = sink.Problems[0];
    SCOPED_TRACE(message.toStdString());
    if (GetParam().told == Told::Missing) {
        // The missing file's message, naming the collection and the folder it belongs in.
        EXPECT_EQ(message, HelpFileProblemText(CollectionName(), {folder_.path()}));
    } else {
        // The damaged file's message, naming the collection by its path.
        EXPECT_TRUE(message.contains(QStringLiteral("\"Kelmora.hlp\"")));
        EXPECT_TRUE(NamesOnALineOfItsOwn(message, QDir::toNativeSeparators(CollectionPath())));
        EXPECT_NE(message, HelpFileProblemText(HelpFileName(), {folder_.path()}));
        EXPECT_NE(message, HelpFileProblemText(CollectionName(), {folder_.path()}));
    }
    EXPECT_FALSE(sink.ViewerOpened());
    EXPECT_TRUE(FolderContents(folder_.path()) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Collections, HelpFileWithoutItsCollection,
    ::testing::Values(CollectionCase{"Missing", Beside::Nothing, Told::Missing},
                      CollectionCase{"AFolderInItsPlace", Beside::AFolder, Told::Missing},
                      CollectionCase{"GarbageBytes", Beside::GarbageBytes, Told::Damaged},
                      CollectionCase{"Empty", Beside::EmptyFile, Told::Damaged},
                      CollectionCase{"AnotherHelpFiles", Beside::AnotherHelpFilesCollection,
                                     Told::Damaged}),
    [](const ::testing::TestParamInfo<CollectionCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(HelpFileInFolder, OpensAtTheNextRequestOnceItsCollectionIsBesideIt) {
    const QString built = QStringLiteral(KELMORA_BUILT_HELP_FILE);
    ASSERT_TRUE(QFile::copy(built, HelpFilePath()));
    RecordedSink sink({folder_.path()});
    sink.RequestContents();
    EXPECT_EQ(sink.Problems.size(), 1u);

    ASSERT_TRUE(QFile::copy(HelpCollectionFile(built), HelpCollectionFile(HelpFilePath())));
    sink.RequestContents();
    EXPECT_EQ(sink.Problems.size(), 1u);
    EXPECT_TRUE(sink.ViewerOpened());
}

// The help file of the game's language is the one shown: without its own collection it is
// reported by that collection, rather than the English file shown instead.
TEST_F(HelpFileInFolder, ALanguagesHelpFileWithoutItsCollectionIsReportedByThatCollection) {
    ASSERT_TRUE(CopyHelpFileAndCollection(QStringLiteral(KELMORA_BUILT_HELP_FILE), folder_.path()));
    ASSERT_TRUE(QFile::copy(QDir(BuiltHelpFolder()).filePath(QStringLiteral("Kelmora_de.hlp")),
                            folder_.filePath(QStringLiteral("Kelmora_de.hlp"))));
    SetGameLanguage(QStringLiteral("de"));
    RecordedSink sink({folder_.path()});
    sink.RequestContents();
    SetGameLanguage(QString());
    ASSERT_EQ(sink.Problems.size(), 1u);
    EXPECT_EQ(sink.Problems[0],
              HelpFileProblemText(QStringLiteral("Kelmora_de.qhc"), {folder_.path()}));
    EXPECT_FALSE(sink.ViewerOpened());
}

}  // namespace
}  // namespace kelmora
