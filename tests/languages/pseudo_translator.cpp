// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pseudo_translator.h"

#include <QHash>
#include <QRegularExpression>

namespace kelmora::language_tests {

namespace {

// Swaps each text of the program for a marked, accented and longer one, and strips such marked
// pieces again to tell whether a letter is left outside them. Both halves rest on this pair of
// brackets: Unmarked spells them again in its pattern, so a change here has to be made there too.
const QChar kOpen(0x27E6);   // ⟦
const QChar kClose(0x27E7);  // ⟧

QChar Accented(QChar c) {
    static const QHash<QChar, QChar> accents = {
        {u'a', u'à'}, {u'c', u'ç'}, {u'e', u'é'}, {u'i', u'î'}, {u'n', u'ñ'},
        {u'o', u'ö'}, {u'u', u'ü'}, {u'y', u'ý'}, {u'A', u'Å'}, {u'C', u'Ç'},
        {u'E', u'É'}, {u'I', u'Î'}, {u'N', u'Ñ'}, {u'O', u'Ö'}, {u'U', u'Ü'},
    };
    return accents.value(c, c);
}

QString Pseudo(const QString& source) {
    // Leading spaces stay outside the marks: such a text is appended to a sentence.
    qsizetype start = 0;
    while (start < source.size() && source[start] == QLatin1Char(' ')) ++start;
    QString text = source.left(start) + kOpen;
    for (qsizetype i = start; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('%') || c == QLatin1Char('&')) {
            // A placeholder's digits and an access key's letter stay as they are.
            text += c;
            while (i + 1 < source.size() && source[i + 1].isDigit()) text += source[++i];
            // In "&Columns" the C is copied here and passed over by the loop, so it stays plain.
            if (c == QLatin1Char('&') && i + 1 < source.size()) text += source[++i];
            continue;
        }
        text += Accented(c);
    }
    // Leading spaces don't count. Seven characters get two dots, and one or two get none, as the
    // division rounds down.
    const qsizetype length = source.size() - start;
    text += QString(length / 3, QChar(0x00B7));  // ·
    return text + kClose;
}

}  // namespace

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
    // A null string tells Qt that this translator has no answer, so it asks the next one installed
    // or falls back on the source text.
    if (context == nullptr || sourceText == nullptr || context[0] == 'Q') return {};
    return Pseudo(QString::fromUtf8(sourceText));
}

QString Unmarked(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    // Each pass removes only pairs without a bracket inside, so nesting goes from the inside out:
    // "⟦a ⟦b⟧⟧" becomes "⟦a ⟧", then nothing. The loop ends when a pass leaves the size unchanged.
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

bool HasUnmarkedLetter(const QString& text) {
    for (QChar c : Unmarked(text)) {
        if (c.isLetter()) return true;
    }
    return false;
}

}  // namespace kelmora::language_tests
