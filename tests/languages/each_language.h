// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "ui/platform/game_language.h"

// Test names and failures show a language as its code.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace kelmora::language_tests {

// The cases of a test over every language the game speaks besides English, named by their codes:
//   INSTANTIATE_TEST_SUITE_P(Languages, Suite, EachLanguage(), LanguageCode);
inline auto EachLanguage() {
    return ::testing::ValuesIn(TranslatedLanguages().begin(), TranslatedLanguages().end());
}

// English (the empty code) and then each translation.
inline auto EnglishAndEachLanguage() {
    std::vector<QString> languages{QString()};
    languages.insert(languages.end(), TranslatedLanguages().begin(), TranslatedLanguages().end());
    return ::testing::ValuesIn(languages);
}

inline std::string LanguageCode(const ::testing::TestParamInfo<QString>& language) {
    return language.param.isEmpty() ? std::string("en") : language.param.toStdString();
}

}  // namespace kelmora::language_tests
