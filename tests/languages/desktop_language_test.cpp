// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program started as app/main.cpp starts it, with the desktop's language settings of
// the test's environment (LANGUAGE, see CMakeLists.txt): its caption and menus are in the language
// KELMORA_EXPECTED_LANGUAGE names ("" for English).

#include <gtest/gtest.h>
#include <QMenuBar>
#include <map>

#include "program_test_support.h"
#include "ui/platform/game_language.h"
#include "ui/translations.h"

namespace kelmora::program_tests {
namespace {

struct Shown {
    const char* caption;
    QStringList menus;
};

const std::map<QString, Shown> kShown = {
    {"", {"Kelmora  [Beginner]", {"&Game", "&Animation Speed", "&Help"}}},
    {"de", {"Kelmora  [Anfänger]", {"&Spiel", "&Tempo", "&Hilfe"}}},
    {"fr", {"Kelmora  [Débutant]", {"&Partie", "&Vitesse", "&Aide"}}},
    {"nl", {"Kelmora  [Beginner]", {"&Spel", "S&nelheid", "&Help"}}},
    {"es", {"Kelmora  [Principiante]", {"&Partida", "&Velocidad", "Ay&uda"}}},
    {"it", {"Kelmora  [Principiante]", {"&Partita", "&Velocità", "&Aiuto"}}},
    {"pt_BR", {"Kelmora  [Iniciante]", {"J&ogo", "&Velocidade", "Aj&uda"}}},
};

class DesktopLanguage : public ProgramTest {};

TEST_F(DesktopLanguage, ProgramSpeaksIt) {
    const QString expected = qEnvironmentVariable("KELMORA_EXPECTED_LANGUAGE");
    ASSERT_TRUE(kShown.count(expected)) << "unknown language " << expected.toStdString();
    UseDesktopLanguage();
    EXPECT_EQ(GameLanguage(), expected);

    program = std::make_unique<Program>(help);
    StartUp();
    EXPECT_EQ(Main().windowTitle(), QString::fromUtf8(kShown.at(expected).caption));
    QStringList menus;
    for (QAction* title : Main().menuBar()->actions()) menus << title->text();
    EXPECT_EQ(menus, kShown.at(expected).menus);
}

}  // namespace
}  // namespace kelmora::program_tests
