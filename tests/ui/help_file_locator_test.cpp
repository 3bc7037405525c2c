// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the help file is looked for, the help file of a language, the collection that goes with
// a help file, and the message when it is not there.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/help/help_file_locator.h"
#include "ui/help/help_language.h"

namespace kelmora {
namespace {

// Checks, on real files in a temporary folder, that a help file is found by its bare name in an
// ordered list of folders, and, on plain strings, how the language's file name, the collection's
// name and the problem message are made. A fixture case puts files in the search folders and
// compares the path returned with the expected one; an empty string means not found. The one byte
// written only makes a file exist. A failed assertion in the writing helper leaves that helper
// alone, so the calling test runs on.
void WriteFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// GoogleTest builds a new fixture for each test, so no file is left over from another. Both search
// folders lie directly under root_, which is not searched itself: a file put there is one ".."
// away from either.
class HelpFileLocator : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("program")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("data")));
    }
    QString ProgramDir() const { return root_.filePath(QStringLiteral("program")); }
    QString DataDir() const { return root_.filePath(QStringLiteral("data")); }
    // The order is the priority: the program folder comes first.
    QStringList Dirs() const { return {ProgramDir(), DataDir()}; }

    QTemporaryDir root_;
};

TEST_F(HelpFileLocator, PrefersTheProgramFolderToTheDataFolder) {
    WriteFile(ProgramDir() + QStringLiteral("/Kelmora.hlp"));
    WriteFile(DataDir() + QStringLiteral("/Kelmora.hlp"));
    // Both files exist, so only the order of the folders decides.
    EXPECT_EQ(LocateHelpFile(QStringLiteral("Kelmora.hlp"), Dirs()),
              QDir(ProgramDir()).absoluteFilePath(QStringLiteral("Kelmora.hlp")));
}

TEST_F(HelpFileLocator, FallsBackToTheDataFolder) {
    WriteFile(DataDir() + QStringLiteral("/Kelmora.hlp"));
    EXPECT_EQ(LocateHelpFile(QStringLiteral("Kelmora.hlp"), Dirs()),
              QDir(DataDir()).absoluteFilePath(QStringLiteral("Kelmora.hlp")));
}

TEST_F(HelpFileLocator, FindsNothingWhenTheFileIsMissing) {
    EXPECT_TRUE(LocateHelpFile(QStringLiteral("Kelmora.hlp"), Dirs()).isEmpty());
}

TEST_F(HelpFileLocator, IgnoresAFolderOfTheHelpFilesName) {
    // A check that the name merely exists would accept this folder.
    ASSERT_TRUE(QDir(ProgramDir()).mkdir(QStringLiteral("Kelmora.hlp")));
    EXPECT_TRUE(LocateHelpFile(QStringLiteral("Kelmora.hlp"), Dirs()).isEmpty());
}

TEST_F(HelpFileLocator, NeverLeavesTheSearchFolders) {
    // A file beside the search folders, reachable only through a path.
    WriteFile(root_.filePath(QStringLiteral("Kelmora.hlp")));
    // From either folder "../Kelmora.hlp" leads to the file just written, and so does the second
    // name once its ".." parts are resolved. The last three name a folder, not a file.
    for (const char* name : {"../Kelmora.hlp", "program/../../Kelmora.hlp", "..", ".", ""}) {
        EXPECT_TRUE(LocateHelpFile(QString::fromLatin1(name), Dirs()).isEmpty()) << name;
    }
    // QDir returns an absolute path unchanged when asked to join it to a folder, so joining alone
    // would not confine this one.
    EXPECT_TRUE(LocateHelpFile(root_.filePath(QStringLiteral("Kelmora.hlp")), Dirs()).isEmpty());
}

// Only the last extension is replaced: "Kelmora.v2.hlp" keeps ".v2", and the dot in the folder
// "kelmora.2" is left alone. A name without an extension gains one.
TEST(HelpCollectionFile, IsBesideTheHelpFileUnderItsNameWithTheExtensionQhc) {
    const struct {
        const char* helpFile;
        const char* collection;
    } cases[] = {
        {"/usr/share/games/kelmora/Kelmora.hlp", "/usr/share/games/kelmora/Kelmora.qhc"},
        {"/usr/share/games/kelmora/Kelmora_de.hlp", "/usr/share/games/kelmora/Kelmora_de.qhc"},
        {"/opt/games/Kelmora_pt_BR.hlp", "/opt/games/Kelmora_pt_BR.qhc"},
        {"/opt/games/Kelmora", "/opt/games/Kelmora.qhc"},
        {"/opt/kelmora.2/Kelmora.v2.hlp", "/opt/kelmora.2/Kelmora.v2.qhc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelpCollectionFile(QString::fromLatin1(c.helpFile)),
                  QString::fromLatin1(c.collection))
            << c.helpFile;
    }
}

// An empty language stands for English and leaves the name as it is; without an extension the tag
// goes at the end.
TEST(LanguageHelpFileName, TagsTheNameWithTheLanguageBeforeItsExtension) {
    const QString english = QStringLiteral("Kelmora.hlp");
    EXPECT_EQ(LanguageHelpFileName(english, QString()), english);
    EXPECT_EQ(LanguageHelpFileName(english, QStringLiteral("de")),
              QStringLiteral("Kelmora_de.hlp"));
    EXPECT_EQ(LanguageHelpFileName(english, QStringLiteral("pt_BR")),
              QStringLiteral("Kelmora_pt_BR.hlp"));
    EXPECT_EQ(LanguageHelpFileName(QStringLiteral("Kelmora"), QStringLiteral("fr")),
              QStringLiteral("Kelmora_fr"));
}

// Language outranks folder: the German file in the second folder wins over the English one in the
// first. Trying both names folder by folder would return the English file.
TEST_F(HelpFileLocator, PrefersTheLanguagesFileInAnyFolderToTheEnglishOne) {
    WriteFile(ProgramDir() + QStringLiteral("/Kelmora.hlp"));
    WriteFile(DataDir() + QStringLiteral("/Kelmora_de.hlp"));
    const QString english = QStringLiteral("Kelmora.hlp");
    EXPECT_EQ(LocateLanguageHelpFile(english, QStringLiteral("de"), Dirs()),
              QDir(DataDir()).absoluteFilePath(QStringLiteral("Kelmora_de.hlp")));
    // A language without a file of its own, and English, get the English file.
    for (const QString& language : {QStringLiteral("fr"), QString()}) {
        EXPECT_EQ(LocateLanguageHelpFile(english, language, Dirs()),
                  QDir(ProgramDir()).absoluteFilePath(english))
            << language.toStdString();
    }
}

TEST_F(HelpFileLocator, NeverLeavesTheSearchFoldersForALanguage) {
    // A language that would make the name "Kelmora_/../../beside.hlp", a path from the program
    // folder to a file beside the search folders.
    ASSERT_TRUE(QDir(ProgramDir()).mkdir(QStringLiteral("Kelmora_")));
    WriteFile(root_.filePath(QStringLiteral("beside.hlp")));
    // With no English file to fall back on, only the file outside could give a path here.
    EXPECT_TRUE(LocateLanguageHelpFile(QStringLiteral("Kelmora.hlp"),
                                       QStringLiteral("/../../beside"), Dirs())
                    .isEmpty());
}

TEST(HelpFileProblemText, NamesTheFileAndEveryFolderSearched) {
    const QString text = HelpFileProblemText(QStringLiteral("Kelmora.hlp"),
                                             {QStringLiteral("/opt/a"), QStringLiteral("/usr/b")});
    EXPECT_TRUE(text.contains(QStringLiteral("\"Kelmora.hlp\""))) << text.toStdString();
    // The message shows folders with the platform's separators, so the expected text is converted
    // too.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QStringLiteral("/opt/a"))));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QStringLiteral("/usr/b"))));
}

}  // namespace
}  // namespace kelmora
