// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

namespace kelmora::language_tests {

// A pseudo-language for tests: every text of the program comes back marked, "⟦Çölümñs··⟧", with
// its letters accented and about a third longer, its placeholders (%1), access key ("&C"),
// leading spaces and line breaks kept. Qt's own texts (contexts "Q...") are left to Qt.
class PseudoTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

// The text with its marked pieces taken out, nested ones included: what is left of a text the
// program composed of translated pieces is numbers, punctuation and spaces only.
QString Unmarked(QString text);

// Whether text has a letter outside its marked pieces: a text left untranslated.
bool HasUnmarkedLetter(const QString& text);

}  // namespace kelmora::language_tests
