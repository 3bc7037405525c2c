// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation files (translations/kelmora_<language>.ts): one for each language the game
// speaks, each holding exactly the program's texts (as lupdate finds them now), each text
// translated, with its placeholders, access key, leading space and line breaks kept.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "each_language.h"
#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    QStringList forms;        // the translation: its forms for a count (%n), else one
    QString translationType;  // "" when finished; "unfinished", "obsolete", "vanished"
};

struct TranslationFile {
    QString language;
    std::vector<Message> messages;
};

QString TranslationsDir() {
    return QStringLiteral(KELMORA_SOURCE_DIR "/translations");
}

QString FileOf(const QString& language) {
    return QDir(TranslationsDir()).filePath(QStringLiteral("kelmora_%1.ts").arg(language));
}

TranslationFile Read(const QString& path) {
    TranslationFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.translationType = xml.attributes().value(QLatin1String("type")).toString();
            if (numerus) {
                // The forms for the counts of the language, as <numerusform> elements.
                while (xml.readNextStartElement()) message.forms << xml.readElementText();
            } else {
                message.forms << xml.readElementText();
            }
            file.messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return file;
}

// The file's texts, by context, source and disambiguating comment.
std::set<std::tuple<QString, QString, QString>> Keys(const TranslationFile& file) {
    std::set<std::tuple<QString, QString, QString>> keys;
    for (const Message& m : file.messages) keys.insert({m.context, m.source, m.comment});
    return keys;
}

std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    std::multiset<QString> found;
    for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured());
    return found;
}

// The access keys: "&" before a character other than "&" ("&&" stands for a plain "&").
int AccessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber()) ++keys;
    }
    return keys;
}

class TranslationFiles : public ::testing::TestWithParam<QString> {};

TEST(TranslationFileSet, OneForEachLanguageTheGameSpeaks) {
    QStringList expected;
    for (const QString& language : TranslatedLanguages()) {
        expected << QStringLiteral("kelmora_%1.ts").arg(language);
    }
    QStringList found = QDir(TranslationsDir()).entryList({QStringLiteral("*.ts")}, QDir::Files);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

// The language a file names ("de_DE") is the one its file name gives.
TEST_P(TranslationFiles, NameTheirLanguage) {
    EXPECT_EQ(ChooseLanguage({Read(FileOf(GetParam())).language}), GetParam());
}

// lupdate, run afresh over the program's sources into a copy, finds the same texts as the file
// holds: no text of the program is missing, none is left that the program no longer has.
TEST_P(TranslationFiles, HoldExactlyTheProgramsTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("kelmora_%1.ts").arg(GetParam()));
    ASSERT_TRUE(QFile::copy(FileOf(GetParam()), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(KELMORA_SOURCE_DIR));
    lupdate.start(
        QStringLiteral(KELMORA_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
         QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
         QStringLiteral("ui"), QStringLiteral("app"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    EXPECT_EQ(Keys(Read(copy)), Keys(Read(FileOf(GetParam()))))
        << "run tools/update_translations.sh and translate what it adds";
}

TEST_P(TranslationFiles, TranslateEveryText) {
    for (const Message& m : Read(FileOf(GetParam())).messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_EQ(m.translationType, QString()) << where;
        EXPECT_FALSE(m.forms.isEmpty()) << where;
        for (const QString& form : m.forms) EXPECT_FALSE(form.trimmed().isEmpty()) << where;
    }
}

TEST_P(TranslationFiles, KeepPlaceholdersAccessKeysSpacesAndLineBreaks) {
    for (const Message& m : Read(FileOf(GetParam())).messages) {
        for (const QString& form : m.forms) {
            if (form.isEmpty()) continue;  // reported as untranslated
            const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
            EXPECT_EQ(Placeholders(form), Placeholders(m.source)) << where;
            EXPECT_EQ(AccessKeys(form), AccessKeys(m.source)) << where;
            EXPECT_EQ(form.startsWith(QLatin1Char(' ')), m.source.startsWith(QLatin1Char(' ')))
                << where;
            EXPECT_EQ(form.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n'))) << where;
            EXPECT_EQ(form.endsWith(QLatin1String("...")), m.source.endsWith(QLatin1String("...")))
                << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFiles, language_tests::EachLanguage(),
                         language_tests::LanguageCode);

}  // namespace
}  // namespace kelmora
