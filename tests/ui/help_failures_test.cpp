// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the help cannot be shown, as the player is told: each cause has a message of its own that
// names what it is about, and no viewer opens.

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
#include "ui/help/viewer_help_sink.h"

namespace kelmora {
namespace {

QString HelpFileName() {
    return QString::fromLatin1(kHelpFileName);
}

// KELMORA_BUILT_HELP_FILE: the help file the build compiles beside the program.
QString BuiltHelpFolder() {
    return QFileInfo(QStringLiteral(KELMORA_BUILT_HELP_FILE)).absolutePath();
}

// Whether one line of the message is the text alone, indented, as places are shown.
bool NamesOnALineOfItsOwn(const QString& message, const QString& text) {
    return message.split(QLatin1Char('\n')).contains(QStringLiteral("    ") + text);
}

// A help sink over the given folders whose problems are recorded.
class RecordedSink {
  public:
    explicit RecordedSink(const QStringList& dirs)
        : sink_(dirs, [this](const QString& message) { Problems.push_back(message); }) {}

    void RequestContents() { sink_.Show(HelpRequest{HelpFileName(), kHelpContents, {}, 0}); }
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
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELMORA_BUILT_HELP_FILE), HelpFilePath()));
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

// ---- No folder for the viewer's working files ----

// What an environment variable names: nothing, a file, or a folder that does not exist.
enum class Names { Nothing, AFile, NoFolder };

struct FolderCase {
    const char* name;
    Names runtime;  // XDG_RUNTIME_DIR
    Names temp;     // TMPDIR
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

// The runtime and the temporary folder both refuse a new folder (even to root, who may write
// everywhere: a file or a missing folder cannot hold one). The case runs in an empty current
// folder of its own.
class NoWorkingFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(places_.isValid() && current_.isValid());
        currentWas_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(current_.path()));
        QFile file(places_.filePath(QStringLiteral("file")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Point("XDG_RUNTIME_DIR", GetParam().runtime);
        Point("TMPDIR", GetParam().temp);
    }
    void TearDown() override { QDir::setCurrent(currentWas_); }

    // The place the variable is pointed at, as the message should name it.
    QString Place(Names names) const {
        switch (names) {
            case Names::AFile:
                return QFileInfo(places_.filePath(QStringLiteral("file"))).canonicalFilePath();
            case Names::NoFolder:
                return places_.filePath(QStringLiteral("gone"));
            case Names::Nothing:
                break;
        }
        return QString();
    }

    void Point(const char* variable, Names names) {
        if (names == Names::Nothing) {
            environment_.Unset(variable);
        } else {
            environment_.Set(variable, QFile::encodeName(Place(names)));
        }
    }

    QTemporaryDir places_;
    QTemporaryDir current_;
    QString currentWas_;
    ScopedEnvironment environment_;
};

TEST_P(NoWorkingFolder, IsReportedWithTheFolderTried) {
    RecordedSink sink({BuiltHelpFolder()});
    sink.RequestContents();
    ASSERT_EQ(sink.Problems.size(), 1u);
    const QString& message = sink.Problems[0];
    SCOPED_TRACE(message.toStdString());
    EXPECT_TRUE(NamesOnALineOfItsOwn(message, QDir::toNativeSeparators(Place(GetParam().temp))));
    EXPECT_FALSE(message.contains(QStringLiteral(KELMORA_BUILT_HELP_FILE)));
    EXPECT_FALSE(sink.ViewerOpened());
    // Nor did the working files land anywhere else.
    EXPECT_TRUE(QDir(current_.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoWorkingFolder,
    ::testing::Values(FolderCase{"TempIsAFile", Names::Nothing, Names::AFile},
                      FolderCase{"TempIsMissing", Names::Nothing, Names::NoFolder},
                      FolderCase{"RuntimeAndTempAreFiles", Names::AFile, Names::AFile},
                      FolderCase{"RuntimeIsMissingTempIsAFile", Names::NoFolder, Names::AFile}),
    [](const ::testing::TestParamInfo<FolderCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

}  // namespace
}  // namespace kelmora
