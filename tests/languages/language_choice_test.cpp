// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks for the desktop's user-interface languages, in their order.

#include <gtest/gtest.h>

#include "ui/platform/game_language.h"

namespace kelmora {
namespace {

// Feeds lists of desktop languages, most preferred first, to ChooseLanguage() and compares the
// code it returns with the expected one. Each row of the table is one test.
struct ChoiceCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    QStringList uiLanguages;
    const char* expected;  // "" for English
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase; without it a failure would show the case as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FirstLanguageTheGameSpeaksDecides) {
    // QString equality treats null and empty alike, so either one passes for English.
    EXPECT_EQ(ChooseLanguage(GetParam().uiLanguages), QString::fromUtf8(GetParam().expected));
}

// English and "C" end the search as a match does: {"en-GB", "de"} gives "", not "de". An
// untranslated entry is passed over: {"pt-PT", "es"} gives "es".
INSTANTIATE_TEST_SUITE_P(
    Desktop, LanguageChoice,
    ::testing::Values(ChoiceCase{"German", {"de-DE", "de"}, "de"},
                      ChoiceCase{"FrenchOfCanada", {"fr-CA"}, "fr"},
                      ChoiceCase{"DutchOfBelgiumWithCodeset", {"nl_BE.UTF-8"}, "nl"},
                      ChoiceCase{"SpanishWithModifier", {"es_ES@euro"}, "es"},
                      ChoiceCase{"ItalianInCapitals", {"IT"}, "it"},
                      ChoiceCase{"BrazilianPortuguese", {"pt-BR", "pt"}, "pt_BR"},
                      ChoiceCase{"PortugueseOfPortugalIsNotBrazils", {"pt-PT", "pt"}, ""},
                      ChoiceCase{"PortugueseOfPortugalThenSpanish", {"pt-PT", "es"}, "es"},
                      ChoiceCase{"UntranslatedLanguageThenDutch", {"ja-JP", "ja", "nl"}, "nl"},
                      ChoiceCase{"EnglishBeforeGerman", {"en-GB", "de"}, ""},
                      ChoiceCase{"CLocaleBeforeFrench", {"C", "fr"}, ""},
                      ChoiceCase{"OnlyUntranslatedLanguages", {"ja", "zh-Hans-CN"}, ""},
                      ChoiceCase{"EmptyEntriesSkipped", {"", "it"}, "it"},
                      ChoiceCase{"Nothing", {}, ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return param.param.name; });

}  // namespace
}  // namespace kelmora
