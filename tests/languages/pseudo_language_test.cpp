// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a marked pseudo-language (PseudoTranslator): a text with a letter outside the
// marks never went through the translations. The windows with everything a screen reader finds in
// them, and what it is told as a game goes on; and, for the translators, a list of the places
// where a text a third longer than the English one would not fit.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <variant>

#include "game/game_state.h"
#include "game_windows.h"
#include "pseudo_translator.h"
#include "text_places.h"
#include "ui/access/board_description.h"
#include "ui/access/board_news.h"
#include "ui/help/viewer/help_viewer.h"
#include "ui/platform/game_language.h"
#include "ui/translations.h"
#include "window_test_support.h"

namespace kelmora::language_tests {
namespace {

using window_tests::LandingStep;

class PseudoLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        UseLanguage(QString());
        QCoreApplication::installTranslator(&pseudo_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&pseudo_); }

    ::testing::AssertionResult AllMarked(const QStringList& texts) {
        for (const QString& text : texts) {
            if (HasUnmarkedLetter(text)) {
                return ::testing::AssertionFailure()
                       << "untranslated: \"" << text.toStdString() << "\"";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // What is spoken comes from the translations with its punctuation too: outside the marked
    // pieces there is nothing but numbers and the spaces between sentences.
    ::testing::AssertionResult AllMarkedWithTheirPunctuation(const QStringList& texts) {
        for (const QString& text : texts) {
            const QString rest = Unmarked(text);
            if (std::any_of(rest.begin(), rest.end(),
                            [](QChar c) { return !c.isSpace() && !c.isDigit(); })) {
                return ::testing::AssertionFailure()
                       << "not translated as a whole: \"" << text.toStdString() << "\"";
            }
        }
        return ::testing::AssertionSuccess();
    }

    PseudoTranslator pseudo_;
};

// The names and descriptions of a window's accessible objects and of theirs, as a screen reader
// walks them: the panels' buttons, the board's table and its cells included.
void AddAccessibleTexts(QAccessibleInterface* object, QStringList& texts, int depth = 0) {
    if (object == nullptr || depth > 8) return;
    texts << object->text(QAccessible::Name) << object->text(QAccessible::Description);
    for (int i = 0; i < object->childCount(); ++i) {
        AddAccessibleTexts(object->child(i), texts, depth + 1);
    }
}

QStringList ScreenReaderTexts(QWidget& window) {
    QStringList texts;
    AddAccessibleTexts(QAccessible::queryAccessibleInterface(&window), texts);
    texts.removeAll(QString());
    return texts;
}

TEST_F(PseudoLanguage, EveryTextOfTheWindowsIsTranslated) {
    GameWindows windows;
    // The panels while they take clicks, and what they say they do.
    const QStringList waiting = ScreenReaderTexts(windows.main);
    EXPECT_TRUE(AllMarked(waiting));
    EXPECT_TRUE(AllMarkedWithTheirPunctuation(waiting));
    // The board with a piece of each side, so that its cells name both.
    window_tests::ClickPanel(windows.main, 1);
    window_tests::Place(windows.main, 2, {kHuman, kComputer});
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.main), static_cast<QWidget*>(&windows.start),
          static_cast<QWidget*>(&windows.options)}) {
        const QStringList seen = VisibleTexts(*window);
        EXPECT_FALSE(seen.isEmpty());
        EXPECT_TRUE(AllMarked(seen)) << window->objectName().toStdString();
        EXPECT_TRUE(AllMarked(ScreenReaderTexts(*window))) << window->objectName().toStdString();
        EXPECT_TRUE(AllMarkedWithTheirPunctuation(ScreenReaderTexts(*window)))
            << window->objectName().toStdString();
    }

    auto opened = HelpViewer::Open(QStringLiteral(KELMORA_BUILT_HELP_FILE), GameLanguage(),
                                   [](const QString&) {});
    auto* viewer = std::get_if<std::unique_ptr<HelpViewer>>(&opened);
    ASSERT_NE(viewer, nullptr);
    QStringList seen = VisibleTexts(**viewer);
    for (auto* tabs : (*viewer)->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) seen << tabs->tabText(i);
    }
    EXPECT_TRUE(AllMarked(seen));
}

// Shows the moments of two games on the board, one after the other, and calls after at each: the
// human begins, moves the marker, drops, the computer answers, the human wins; then the computer
// begins and wins with two lines; then a one-row board fills up.
void PlayTwoGames(ShownBoard& board, const std::function<void()>& after) {
    auto moment = [&](const std::function<void(ShownBoard&)>& change) {
        change(board);
        after();
    };
    moment([](ShownBoard& b) {
        b.Cleared(8, 6);
        b.StartPanels(Enabling::On);
    });
    moment([](ShownBoard& b) {
        b.StartPanels(Enabling::Off);
        b.MarkerDrawn(0, kHuman);
        b.BandInput(Enabling::On);
    });
    moment([](ShownBoard& b) { b.MarkerDrawn(3, kHuman); });
    moment([](ShownBoard& b) {
        b.BandInput(Enabling::Off);
        DropStep step = LandingStep(kHuman, 3, 0, 6);
        step.landed = false;
        step.motion = DropMotion::Step;
        b.DropStepDrawn(step);
    });
    moment([](ShownBoard& b) {
        b.DropStepDrawn(LandingStep(kHuman, 3, 0, 6));
        b.MarkerDrawn(1, kComputer);
    });
    moment([](ShownBoard& b) { b.MarkerDrawn(-1, kComputer); });
    moment([](ShownBoard& b) {
        b.DropStepDrawn(LandingStep(kComputer, 1, 0, 6));
        b.MarkerDrawn(3, kHuman);
        b.BandInput(Enabling::On);
    });
    moment([](ShownBoard& b) { b.MarkerDrawn(1, kHuman); });
    moment([](ShownBoard& b) {
        b.BandInput(Enabling::Off);
        for (int col = 4; col < 7; ++col) b.DropStepDrawn(LandingStep(kHuman, col, 0, 6));
        const Int16 line[] = {CellCode(3, 0, 6), CellCode(4, 0, 6), CellCode(5, 0, 6),
                              CellCode(6, 0, 6)};
        b.Won(kHuman, line);
    });
    moment([](ShownBoard& b) {
        b.Cleared(8, 6);
        b.StartPanels(Enabling::On);
    });
    moment([](ShownBoard& b) {
        b.StartPanels(Enabling::Off);
        b.MarkerDrawn(5, kComputer);
    });
    moment([](ShownBoard& b) {
        for (int i = 0; i < 3; ++i) {
            for (int row = 0; row < 3; ++row) {
                if (row != i) b.DropStepDrawn(LandingStep(kHuman, i, row, 6));
            }
            b.DropStepDrawn(LandingStep(kComputer, i, i, 6));
        }
        for (int row = 0; row < 3; ++row) b.DropStepDrawn(LandingStep(kHuman, 3, row, 6));
        b.DropStepDrawn(LandingStep(kComputer, 3, 3, 6));
        Int16 lines[8];
        for (int i = 0; i < 4; ++i) {
            lines[i] = CellCode(i, 3, 6);
            lines[4 + i] = CellCode(i, i, 6);
        }
        b.Won(kComputer, lines);
    });
    moment([](ShownBoard& b) {
        b.Cleared(2, 1);
        b.DropStepDrawn(LandingStep(kHuman, 0, 0, 1));
    });
    moment([](ShownBoard& b) { b.DropStepDrawn(LandingStep(kComputer, 1, 0, 1)); });
}

TEST_F(PseudoLanguage, EverythingTheScreenReaderIsToldIsTranslated) {
    Settings settings;
    SetDefaultSettings(settings);
    ShownBoard board;
    BoardHappeningsLog happenings(board);
    QStringList told;
    PlayTwoGames(board, [&] {
        told << BoardNews(happenings.Take(), board, settings) << DescribeBoard(board, settings)
             << DescribeBand(board, settings) << DescribeMarker(board);
    });
    told.removeAll(QString());
    EXPECT_GT(told.size(), 30);
    EXPECT_TRUE(AllMarked(told));
    EXPECT_TRUE(AllMarkedWithTheirPunctuation(told));
}

// Each place of fixed size with the text it holds, by where it is.
std::map<QString, TextPlace> FixedPlaces() {
    std::map<QString, TextPlace> places;
    GameWindows windows;
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.main), static_cast<QWidget*>(&windows.start),
          static_cast<QWidget*>(&windows.options)}) {
        for (const TextPlace& place : TextPlaces(*window)) {
            places.insert({window->objectName() + QLatin1Char(' ') + place.where, place});
        }
    }
    return places;
}

// The places a text a third longer than the English one outgrows are listed for the translators,
// who keep their texts short there. The measure is live: such places exist, and a longer text
// never fits where the English one does not.
TEST_F(PseudoLanguage, ShowsThePlacesTooSmallForLongerTexts) {
    const std::map<QString, TextPlace> longer = FixedPlaces();
    QCoreApplication::removeTranslator(&pseudo_);
    const std::map<QString, TextPlace> english = FixedPlaces();
    ASSERT_EQ(longer.size(), english.size());
    int tight = 0;
    for (const auto& [where, place] : longer) {
        EXPECT_GT(place.needed.width(), english.at(where).needed.width()) << where.toStdString();
        if (place.Fits()) {
            EXPECT_TRUE(english.at(where).Fits()) << where.toStdString();
            continue;
        }
        ++tight;
        std::cout << "Too small for a longer text: " << where.toStdString() << ", "
                  << place.room.width() << " pixels for \"" << english.at(where).text.toStdString()
                  << "\"\n";
    }
    EXPECT_GT(tight, 0);
}

}  // namespace
}  // namespace kelmora::language_tests
