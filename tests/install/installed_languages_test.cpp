// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop entry and the AppStream metainfo, as installed, in the languages the game speaks
// (TranslatedLanguages()). desktop-file-validate and appstreamcli check the form of the texts;
// these tests, that every language has all of them, so that a language dropped or added by halves
// shows.

#include <gtest/gtest.h>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>

#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

// KELMORA_INSTALLED_SHARE_DIR: the data folder of the tree the fixture InstalledTree installed.
const QString kShareDir = QStringLiteral(KELMORA_INSTALLED_SHARE_DIR);

QString ReadInstalledFile(const QString& relativePath) {
    QFile file(kShareDir + QLatin1Char('/') + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The localized keys of the desktop entry by language: "Comment[de]=..." is ["de"]["Comment"].
using LocalizedKeys = QMap<QString, QMap<QString, QString>>;

LocalizedKeys DesktopEntryKeys() {
    static const QRegularExpression localized(
        QStringLiteral(R"(^([A-Za-z0-9-]+)\[([^\]]+)\]=(.*)$)"));
    LocalizedKeys keys;
    const QString entry = ReadInstalledFile(QStringLiteral("applications/kelmora.desktop"));
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = localized.match(line);
        if (match.hasMatch()) keys[match.captured(2)][match.captured(1)] = match.captured(3);
    }
    return keys;
}

// The translatable elements of the metainfo, counted by language (English is "").
const QStringList kMetainfoElements = {QStringLiteral("summary"), QStringLiteral("p"),
                                       QStringLiteral("caption")};
using ElementCounts = QMap<QString, QMap<QString, int>>;

ElementCounts MetainfoElementCounts() {
    ElementCounts counts;
    QXmlStreamReader xml(
        ReadInstalledFile(QStringLiteral("metainfo/invalid.kelmora.kelmora.metainfo.xml")));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            kMetainfoElements.contains(xml.name().toString())) {
            ++counts[xml.attributes().value(QStringLiteral("xml:lang")).toString()]
                    [xml.name().toString()];
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return counts;
}

class InstalledDesktopTexts : public testing::TestWithParam<QString> {};

TEST_P(InstalledDesktopTexts, EntryHasGenericNameCommentAndKeywords) {
    const QMap<QString, QString> keys = DesktopEntryKeys().value(GetParam());
    for (const QString& key :
         {QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
        EXPECT_FALSE(keys.value(key).trimmed().isEmpty()) << key.toStdString() << " missing";
    }
}

TEST_P(InstalledDesktopTexts, MetainfoHasTheSummaryEveryParagraphAndEveryCaption) {
    const ElementCounts counts = MetainfoElementCounts();
    const QMap<QString, int> english = counts.value(QString());
    ASSERT_EQ(english.value(QStringLiteral("summary")), 1);
    ASSERT_GT(english.value(QStringLiteral("p")), 0);
    for (const QString& element : kMetainfoElements) {
        EXPECT_EQ(counts.value(GetParam()).value(element), english.value(element))
            << "<" << element.toStdString() << ">";
    }
}

INSTANTIATE_TEST_SUITE_P(TranslatedLanguages, InstalledDesktopTexts,
                         testing::ValuesIn(TranslatedLanguages()),
                         [](const testing::TestParamInfo<QString>& language) {
                             return language.param.toStdString();
                         });

// No language beyond the game's own: a language begun in one of the files is either the game's,
// and then complete by the tests above, or shows here.
TEST(InstalledDesktopLanguages, AreTheGamesLanguages) {
    QStringList found = DesktopEntryKeys().keys();
    for (const QString& language : MetainfoElementCounts().keys()) {
        if (!language.isEmpty() && !found.contains(language)) found.append(language);
    }
    found.sort();
    QStringList expected = TranslatedLanguages();
    expected.sort();
    EXPECT_EQ(found.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

}  // namespace
}  // namespace kelmora
