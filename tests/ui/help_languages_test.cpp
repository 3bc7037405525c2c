// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help in each language the game speaks, on the help files built for the program: the viewer
// opens the language's help file and shows its own page in the language; a language without a
// help file, or without a page, gets the English one.

#include <gtest/gtest.h>
#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "help_test_support.h"
#include "ui/help/help_file_locator.h"
#include "ui/help/help_language.h"
#include "ui/help/viewer/help_on_help_page.h"
#include "ui/help/viewer/help_viewer.h"
#include "ui/help/viewer/viewer_help_sink.h"
#include "ui/platform/game_language.h"
#include "ui/translations.h"
#include "ui/windows/frm_start.h"

namespace kelmora {
namespace {

// KELMORA_BUILT_HELP_FILE: the English help file the build compiles beside the program, with
// the other languages' files beside it.
QString BuiltHelpFolder() {
    return QFileInfo(QStringLiteral(KELMORA_BUILT_HELP_FILE)).absolutePath();
}

QString BuiltHelpFile(const QString& language) {
    return QDir(BuiltHelpFolder())
        .filePath(LanguageHelpFileName(QString::fromLatin1(kHelpFileName), language));
}

// What the help of a language shows, in the words of the glossary.
struct LanguageHelp {
    const char* language;
    const char* contentsTitle;  // the heading of the contents page
    const char* howToPlay;      // the keyword of "How to play", the menu item without "&"
    const char* optionsTitle;   // the heading of the page on the options dialog
    const char* howToUseHelp;   // the heading of the viewer's own page
};

constexpr LanguageHelp kLanguageHelp[] = {
    {"de", "Kelmora-Hilfe", "Spielanleitung", "Der Dialog Optionen", "Hilfe verwenden"},
    {"fr", "Aide de Kelmora", "Comment jouer", "La boîte de dialogue Options", "Utiliser l'aide"},
    {"nl", "Kelmora-help", "Speluitleg", "Het venster Opties", "Help gebruiken"},
    {"es", "Ayuda de Kelmora", "Cómo jugar", "El cuadro de diálogo Opciones", "Cómo usar la ayuda"},
    {"it", "Guida di Kelmora", "Come giocare", "La finestra di dialogo Opzioni",
     "Come usare la guida"},
    {"pt_BR", "Ajuda do Kelmora", "Como jogar", "A caixa de diálogo Opções", "Como usar a Ajuda"},
};

const LanguageHelp* HelpOf(const QString& language) {
    for (const LanguageHelp& help : kLanguageHelp) {
        if (language == QLatin1String(help.language)) return &help;
    }
    return nullptr;
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The help sink over the given folders with the game speaking a language; problems are
// recorded. The game is English again afterwards.
class HelpInLanguage {
  public:
    HelpInLanguage(const QString& language, const QStringList& dirs)
        : sink_(dirs, language, [this](const QString& message) { Problems.push_back(message); }) {
        SetGameLanguage(language);
    }
    ~HelpInLanguage() { SetGameLanguage(QString()); }

    void Request(HelpTopic topic) { sink_.Show(topic); }
    HelpViewer* Viewer() const { return sink_.Viewer(); }
    QUrl Page() const { return Viewer() ? Viewer()->CurrentPage() : QUrl(); }
    QString PageText() const {
        return Viewer() ? Viewer()->findChild<QTextBrowser*>()->toPlainText() : QString();
    }

    std::vector<QString> Problems;

  private:
    ViewerHelpSink sink_;
};

// Reads a help file directly, beside the viewer.
class HelpFileReader {
  public:
    explicit HelpFileReader(const QString& helpFile)
        : engine_(folder_.filePath(QStringLiteral("reader.qhc"))) {
        engine_.setReadOnly(false);
        ready_ =
            folder_.isValid() && engine_.setupData() && engine_.registerDocumentation(helpFile);
    }
    bool IsReady() const { return ready_; }
    const QHelpEngineCore& Engine() const { return engine_; }

  private:
    QTemporaryDir folder_;
    QHelpEngineCore engine_;
    bool ready_ = false;
};

// Whether the How to play page of the language's help file quotes the start box's title as the
// game draws it in that language, its spaces written as no-break spaces.
::testing::AssertionResult QuotesTheStartBox(const QString& language) {
    if (!UseLanguage(language)) return ::testing::AssertionFailure() << "no translation";
    const QString title = FrmStart().findChild<QLabel*>(QStringLiteral("LblTitle"))->text();
    UseLanguage(QString());
    const QString helpFile = BuiltHelpFile(language);
    HelpFileReader reader(helpFile);
    if (!reader.IsReady()) return ::testing::AssertionFailure() << "cannot read the help file";
    QUrl page;
    page.setScheme(QStringLiteral("qthelp"));
    page.setHost(QHelpEngineCore::namespaceName(helpFile));
    page.setPath(QStringLiteral("/kelmora/how_to_play.html"));
    QString quoted = title;
    quoted.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    if (QString::fromUtf8(reader.Engine().fileData(page)).contains(quoted)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the page does not quote " << title.toStdString();
}

TEST(EnglishHelp, HowToPlayQuotesTheStartBoxAsItIsDrawn) {
    EXPECT_TRUE(QuotesTheStartBox(QString()));
}

// ---- Each language of the game ----

// The codes of the languages the game speaks besides English, as the tests' parameters.
std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const QString& language : TranslatedLanguages()) codes.push_back(language.toStdString());
    return codes;
}

class HelpLanguage : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        expected_ = HelpOf(Language());
        ASSERT_NE(expected_, nullptr) << "no help expected for " << GetParam();
        ASSERT_TRUE(QFileInfo::exists(BuiltHelpFile(Language())));
        help_ = std::make_unique<HelpInLanguage>(Language(), QStringList{BuiltHelpFolder()});
    }
    void TearDown() override { help_.reset(); }

    QString Language() const { return QString::fromStdString(GetParam()); }

    // The host of the help file's pages: its namespace.
    QString LanguageNamespace() const {
        return QHelpEngineCore::namespaceName(BuiltHelpFile(Language()));
    }
    void ExpectNoProblems() const {
        for (const QString& problem : help_->Problems) ADD_FAILURE() << problem.toStdString();
    }

    const LanguageHelp* expected_ = nullptr;
    std::unique_ptr<HelpInLanguage> help_;
};

TEST_P(HelpLanguage, ContentsOpenTheLanguagesHelpFileAtItsContentsPage) {
    help_->Request(HelpTopic::Contents);
    ExpectNoProblems();
    ASSERT_NE(help_->Viewer(), nullptr);
    EXPECT_EQ(help_->Page().fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(help_->Page().host(), LanguageNamespace());
    EXPECT_NE(LanguageNamespace(), QHelpEngineCore::namespaceName(BuiltHelpFile(QString())));
    EXPECT_TRUE(help_->PageText().startsWith(Text(expected_->contentsTitle)))
        << help_->PageText().left(80).toStdString();
}

TEST_P(HelpLanguage, OptionsContextOpensTheLanguagesOptionsPage) {
    help_->Request(HelpTopic::OptionsDialog);
    ExpectNoProblems();
    EXPECT_EQ(help_->Page().fileName(), QStringLiteral("options.html"));
    EXPECT_EQ(help_->Page().host(), LanguageNamespace());
    EXPECT_TRUE(help_->PageText().startsWith(Text(expected_->optionsTitle)))
        << help_->PageText().left(80).toStdString();
}

// Help, How to play looks up the keyword the game's translation gives it.
TEST_P(HelpLanguage, TranslatedHowToPlayKeywordOpensItsPage) {
    ASSERT_TRUE(UseLanguage(QString::fromLatin1(expected_->language)));
    help_->Request(HelpTopic::HowToPlay);
    UseLanguage(QString());
    SetGameLanguage(QString::fromLatin1(expected_->language));
    ExpectNoProblems();
    ASSERT_NE(help_->Viewer(), nullptr);
    EXPECT_FALSE(help_->Viewer()->IndexShown());
    EXPECT_EQ(help_->Page().fileName(), QStringLiteral("how_to_play.html"));
    EXPECT_EQ(help_->Page().host(), LanguageNamespace());
    EXPECT_TRUE(help_->PageText().startsWith(Text(expected_->howToPlay)));
}

TEST_P(HelpLanguage, EveryKeywordOfTheIndexLeadsToAPlaceInTheFile) {
    help_->Request(HelpTopic::Index);
    ExpectNoProblems();
    ASSERT_NE(help_->Viewer(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return help_->Viewer()->IsIndexReady(); }, 20000));
    const QStringList keywords = help_->Viewer()->IndexKeywords();
    EXPECT_GE(keywords.size(), 20) << keywords.join(QStringLiteral(", ")).toStdString();

    HelpFileReader reader(BuiltHelpFile(Language()));
    ASSERT_TRUE(reader.IsReady());
    for (const QString& keyword : keywords) {
        const QList<QHelpLink> documents = reader.Engine().documentsForKeyword(keyword);
        EXPECT_FALSE(documents.isEmpty()) << keyword.toStdString();
        for (const QHelpLink& document : documents) {
            const QByteArray page =
                reader.Engine().fileData(document.url.adjusted(QUrl::RemoveFragment));
            EXPECT_FALSE(page.isEmpty())
                << keyword.toStdString() << ": " << document.url.toString().toStdString();
            if (document.url.hasFragment()) {
                const QByteArray anchor = "name=\"" + document.url.fragment().toUtf8() + '"';
                EXPECT_TRUE(page.contains(anchor))
                    << keyword.toStdString() << ": " << document.url.toString().toStdString();
            }
        }
    }
    EXPECT_TRUE(keywords.contains(Text(expected_->howToPlay)));
}

// The index lists its keywords as the language orders words, letters with accents among the
// plain ones, not by character code.
TEST_P(HelpLanguage, IndexFollowsTheLanguagesOrder) {
    // Keywords that character codes would put the other way round.
    static const std::map<std::string, std::pair<const char*, const char*>> kBefore = {
        {"fr", {"Lâcher un pion", "Lignes"}},
        {"es", {"Cómo jugar", "Cuadro de diálogo Opciones"}},
        {"pt_BR", {"Média", "Menus"}},
    };
    help_->Request(HelpTopic::Index);
    ASSERT_NE(help_->Viewer(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return help_->Viewer()->IsIndexReady(); }, 20000));
    const QStringList keywords = help_->Viewer()->IndexKeywords();
    if (const auto pair = kBefore.find(GetParam()); pair != kBefore.end()) {
        const qsizetype first = keywords.indexOf(Text(pair->second.first));
        const qsizetype second = keywords.indexOf(Text(pair->second.second));
        EXPECT_GE(first, 0);
        EXPECT_LT(first, second) << keywords.join(QStringLiteral(", ")).toStdString();
    }
    QCollator collator{QLocale(Language())};
    for (qsizetype i = 1; i < keywords.size(); ++i) {
        EXPECT_LE(collator.compare(keywords[i - 1], keywords[i]), 0)
            << keywords[i - 1].toStdString() << " before " << keywords[i].toStdString();
    }
}

// How to play quotes the start box's title as the game draws it in the language, version and all.
TEST_P(HelpLanguage, HowToPlayQuotesTheStartBoxAsItIsDrawn) {
    EXPECT_TRUE(QuotesTheStartBox(Language()));
}

TEST_P(HelpLanguage, HowToUseHelpShowsTheViewersPageInTheLanguage) {
    help_->Request(HelpTopic::HowToUseHelp);
    ExpectNoProblems();
    EXPECT_EQ(help_->Page(), HelpOnHelpPage(Language()));
    EXPECT_NE(help_->Page(), HelpViewer::kHelpOnHelpPage);
    EXPECT_TRUE(help_->PageText().startsWith(Text(expected_->howToUseHelp)))
        << help_->PageText().left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTranslatedLanguage, HelpLanguage,
                         ::testing::ValuesIn(LanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

// ---- English where a language has no help of its own ----

TEST(HelpLanguageFallback, ALanguageWithoutAHelpFileIsShownTheEnglishFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(CopyHelpFileAndCollection(BuiltHelpFile(QString()), folder.path()));
    HelpInLanguage help(QStringLiteral("de"), {folder.path()});
    help.Request(HelpTopic::Contents);
    EXPECT_TRUE(help.Problems.empty());
    EXPECT_EQ(help.Page().host(), QHelpEngineCore::namespaceName(BuiltHelpFile(QString())));
    EXPECT_TRUE(help.PageText().startsWith(QStringLiteral("Kelmora Help")));
}

TEST(HelpLanguageFallback, ALanguageWithoutAnyHelpIsShownTheEnglishFileAndPage) {
    // Esperanto: neither a help file nor a page of the viewer.
    HelpInLanguage help(QStringLiteral("eo"), {BuiltHelpFolder()});
    help.Request(HelpTopic::Contents);
    EXPECT_TRUE(help.Problems.empty());
    EXPECT_EQ(help.Page().host(), QHelpEngineCore::namespaceName(BuiltHelpFile(QString())));
    help.Request(HelpTopic::HowToUseHelp);
    EXPECT_EQ(help.Page(), HelpViewer::kHelpOnHelpPage);
    EXPECT_TRUE(help.PageText().startsWith(QStringLiteral("How to use Help")));
}

TEST(HelpLanguageFallback, NoHelpFileAtAllIsReportedByTheEnglishName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HelpInLanguage help(QStringLiteral("de"), {folder.path()});
    help.Request(HelpTopic::Contents);
    ASSERT_EQ(help.Problems.size(), 1u);
    EXPECT_EQ(help.Problems[0],
              HelpFileProblemText(QString::fromLatin1(kHelpFileName), {folder.path()}));
    EXPECT_EQ(help.Viewer(), nullptr);
}

}  // namespace
}  // namespace kelmora
