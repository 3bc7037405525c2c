// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sources of each language's help against the English ones in res/help: the same pages, the
// same anchors and links on each, the same contents tree, files and keyword targets in the help
// project, and the viewer's own page; so that every help command and link of a translation opens
// the topic it opens in English.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

// KELMORA_HELP_SOURCES_DIR: res/help of the source tree, the English help.
const QString kEnglishDir = QStringLiteral(KELMORA_HELP_SOURCES_DIR);

QString LanguageDir(const QString& language) {
    return QDir(kEnglishDir).filePath(language);
}

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The pages and the help project of a folder.
QStringList SourceFiles(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.html"), QStringLiteral("*.qhp")}, QDir::Files,
                               QDir::Name);
}

QSet<QString> Matches(const QString& text, const QString& pattern) {
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) found.insert(it.next().captured(1));
    return found;
}

// The places a page can be opened at, and where its links lead.
struct PageStructure {
    QSet<QString> anchors;
    QSet<QString> links;
};

PageStructure StructureOf(const QString& path) {
    const QString text = ReadText(path);
    return {Matches(text, QStringLiteral(R"re(<a\s[^>]*name="([^"]+)")re")) |
                Matches(text, QStringLiteral(R"re(\sid="([^"]+)")re")),
            Matches(text, QStringLiteral(R"re(href="([^"]+)")re"))};
}

// A list as one text, for comparing and for the failure messages.
std::string Joined(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}

std::string Joined(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return Joined(list);
}

// What a help project gives the program: its contents tree, files and keyword targets.
struct HelpProject {
    QString nameSpace;
    QString virtualFolder;
    QStringList contents;  // each section as its depth in dots and its page
    QStringList titles;    // the sections' titles
    QStringList files;
    QSet<QString> keywordTargets;
    QStringList identifiers;  // each keyword's identifier with its page, "context-2 options.html"
    bool wellFormed = false;
};

HelpProject ReadProject(const QString& path) {
    HelpProject project;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return project;
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("section")) --depth;
        if (!xml.isStartElement()) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("namespace")) {
            project.nameSpace = xml.readElementText();
        } else if (xml.name() == QLatin1String("virtualFolder")) {
            project.virtualFolder = xml.readElementText();
        } else if (xml.name() == QLatin1String("file")) {
            project.files.push_back(xml.readElementText());
        } else if (xml.name() == QLatin1String("section")) {
            project.contents.push_back(QString(depth, QLatin1Char('.')) +
                                       attributes.value(QLatin1String("ref")).toString());
            project.titles.push_back(attributes.value(QLatin1String("title")).toString());
            ++depth;
        } else if (xml.name() == QLatin1String("keyword")) {
            const QString target = attributes.value(QLatin1String("ref")).toString();
            project.keywordTargets.insert(target);
            if (attributes.hasAttribute(QLatin1String("id"))) {
                project.identifiers.push_back(attributes.value(QLatin1String("id")).toString() +
                                              QLatin1Char(' ') + target);
            }
        }
    }
    project.wellFormed = !xml.hasError();
    return project;
}

// The codes of the languages the game speaks besides English, as the tests' parameters.
std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const QString& language : TranslatedLanguages()) codes.push_back(language.toStdString());
    return codes;
}

class HelpSources : public ::testing::TestWithParam<std::string> {
  protected:
    QString Language() const { return QString::fromStdString(GetParam()); }
    QString Dir() const { return LanguageDir(Language()); }
};

TEST_P(HelpSources, HoldTheEnglishPagesAndTheViewersPage) {
    const QStringList english = SourceFiles(kEnglishDir);
    ASSERT_TRUE(english.contains(QStringLiteral("kelmora.qhp")));
    EXPECT_EQ(Joined(SourceFiles(Dir())), Joined(english));
    const QString viewerPage = QStringLiteral("viewer/%1/how_to_use_help.html").arg(Language());
    EXPECT_TRUE(QFile::exists(QDir(kEnglishDir).filePath(viewerPage))) << viewerPage.toStdString();
}

TEST_P(HelpSources, EveryPageHasTheEnglishAnchorsAndLinks) {
    const QStringList pages = SourceFiles(kEnglishDir).filter(QStringLiteral(".html"));
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const PageStructure english = StructureOf(QDir(kEnglishDir).filePath(page));
        const PageStructure translated = StructureOf(QDir(Dir()).filePath(page));
        EXPECT_EQ(Joined(translated.anchors), Joined(english.anchors));
        EXPECT_EQ(Joined(translated.links), Joined(english.links));
    }
}

TEST_P(HelpSources, ProjectHasTheEnglishContentsFilesAndKeywordTargets) {
    const HelpProject english =
        ReadProject(QDir(kEnglishDir).filePath(QStringLiteral("kelmora.qhp")));
    const HelpProject translated = ReadProject(QDir(Dir()).filePath(QStringLiteral("kelmora.qhp")));
    ASSERT_TRUE(english.wellFormed);
    ASSERT_TRUE(translated.wellFormed);
    // Its own namespace, and the virtual folder the program finds the contents page in.
    EXPECT_FALSE(translated.nameSpace.isEmpty());
    EXPECT_NE(translated.nameSpace, english.nameSpace);
    EXPECT_EQ(translated.virtualFolder, english.virtualFolder);
    EXPECT_EQ(Joined(translated.contents), Joined(english.contents));
    EXPECT_FALSE(translated.titles.contains(QString())) << Joined(translated.titles);
    EXPECT_EQ(Joined(translated.files), Joined(english.files));
    EXPECT_EQ(Joined(translated.keywordTargets), Joined(english.keywordTargets));
    EXPECT_EQ(Joined(translated.identifiers), Joined(english.identifiers));
    EXPECT_TRUE(translated.identifiers.contains(QStringLiteral("context-2 options.html")));
}

INSTANTIATE_TEST_SUITE_P(EveryTranslatedLanguage, HelpSources, ::testing::ValuesIn(LanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

}  // namespace
}  // namespace kelmora
