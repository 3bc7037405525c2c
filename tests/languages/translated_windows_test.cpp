// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in each language the game speaks, at the screen ratio the test runs at
// (QT_SCALE_FACTOR, see CMakeLists.txt): every text fits its place wherever the English one does,
// every window keeps its size, and the access keys of each menu and of the help viewer differ.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <map>
#include <variant>

#include "each_language.h"
#include "game_windows.h"
#include "text_places.h"
#include "ui/help/viewer/help_viewer.h"
#include "ui/platform/game_language.h"
#include "ui/translations.h"
#include "window_test_support.h"

namespace kelmora::language_tests {
namespace {

// The board sizes the main window is checked at: its narrowest, the design's, its widest.
constexpr int kColumns[] = {3, 4, 5, 6, 7, 8, 9, 10};

struct Fit {
    TextPlace place;
    bool fits;
};

// Every text place of the windows in the language now in use, for each board width, with both
// winning numbers at 10, the widest the panels show.
std::map<QString, Fit> PlacesInUse() {
    std::map<QString, Fit> places;
    GameWindows windows;
    windows.settings.HumanWinNumber = kMaxWinNumber;
    windows.settings.ComputerWinNumber = kMaxWinNumber;
    windows.main.ShowSettingsInTexts();
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.start), static_cast<QWidget*>(&windows.options)}) {
        for (const TextPlace& place : TextPlaces(*window)) {
            places.insert({place.where, {place, place.Fits()}});
        }
    }
    for (int columns : kColumns) {
        window_tests::ActivateWithBoardSize(windows.main, 6, columns);
        for (const TextPlace& place : TextPlaces(windows.main)) {
            places.insert({QStringLiteral("%1 at %2 columns").arg(place.where).arg(columns),
                           {place, place.Fits()}});
        }
    }
    return places;
}

struct Sizes {
    QSize start;
    QSize options;
    std::map<int, QSize> mainBelowMenuBar;  // by columns
    std::map<int, int> menuBarRows;         // by columns
};

Sizes SizesInUse() {
    Sizes sizes;
    GameWindows windows;
    sizes.start = windows.start.size();
    sizes.options = windows.options.size();
    for (int columns : kColumns) {
        window_tests::ActivateWithBoardSize(windows.main, 6, columns);
        windows.main.adjustSize();
        sizes.mainBelowMenuBar[columns] =
            windows.main.size() - QSize(0, windows.main.menuBar()->height());
        sizes.menuBarRows[columns] = MenuBarRows(*windows.main.menuBar());
    }
    return sizes;
}

class TranslatedWindows : public ::testing::TestWithParam<QString> {
  protected:
    void TearDown() override { UseLanguage(QString()); }

    void UseTheLanguage() { ASSERT_TRUE(UseLanguage(GetParam())); }
};

TEST_P(TranslatedWindows, TextsFitWhereverTheEnglishOnesFit) {
    ASSERT_TRUE(UseLanguage(QString()));
    const std::map<QString, Fit> english = PlacesInUse();
    UseTheLanguage();
    const std::map<QString, Fit> translated = PlacesInUse();
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [where, fit] : translated) {
        if (!english.at(where).fits) continue;
        EXPECT_TRUE(fit.fits) << where.toStdString() << ": \"" << fit.place.text.toStdString()
                              << "\" needs " << fit.place.needed.width() << " x "
                              << fit.place.needed.height() << ", has " << fit.place.room.width()
                              << " x " << fit.place.room.height();
    }
}

// The menu bar may need fewer rows than the English one on a narrow board, never more; below it
// the main window is the English one's size.
TEST_P(TranslatedWindows, KeepTheirSizes) {
    ASSERT_TRUE(UseLanguage(QString()));
    const Sizes english = SizesInUse();
    UseTheLanguage();
    const Sizes translated = SizesInUse();
    EXPECT_EQ(translated.start, english.start);
    EXPECT_EQ(translated.options, english.options);
    for (int columns : kColumns) {
        EXPECT_EQ(translated.mainBelowMenuBar.at(columns), english.mainBelowMenuBar.at(columns))
            << columns << " columns";
        EXPECT_LE(translated.menuBarRows.at(columns), english.menuBarRows.at(columns))
            << columns << " columns";
    }
}

// Every text with an access key has one, and no two texts of a menu, or of the help viewer, share
// theirs.
::testing::AssertionResult UniqueAccessKeys(const QString& where, const QStringList& texts) {
    std::map<QString, QString> owners;
    for (const QString& text : texts) {
        if (!text.contains(QLatin1Char('&'))) continue;
        const QString key = QKeySequence::mnemonic(text).toString();
        if (key.isEmpty()) {
            return ::testing::AssertionFailure()
                   << where.toStdString() << ": \"" << text.toStdString() << "\" has no access key";
        }
        if (const auto [it, added] = owners.insert({key, text}); !added) {
            return ::testing::AssertionFailure()
                   << where.toStdString() << ": \"" << it->second.toStdString() << "\" and \""
                   << text.toStdString() << "\" share " << key.toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) texts << action->text();
    return texts;
}

TEST_P(TranslatedWindows, AccessKeysDifferWithinEachMenuAndTheHelpViewer) {
    UseTheLanguage();
    GameWindows windows;
    QMenuBar* bar = windows.main.menuBar();
    EXPECT_TRUE(UniqueAccessKeys(QStringLiteral("menu bar"), ActionTexts(bar->actions())));
    for (QAction* title : bar->actions()) {
        ASSERT_NE(title->menu(), nullptr);
        EXPECT_TRUE(UniqueAccessKeys(title->text(), ActionTexts(title->menu()->actions())));
    }

    auto opened = HelpViewer::Open(QStringLiteral(KELMORA_BUILT_HELP_FILE), GameLanguage(),
                                   [](const QString&) {});
    auto* viewer = std::get_if<std::unique_ptr<HelpViewer>>(&opened);
    ASSERT_NE(viewer, nullptr);
    QStringList texts;
    for (auto* button : (*viewer)->findChildren<QAbstractButton*>()) texts << button->text();
    for (auto* label : (*viewer)->findChildren<QLabel*>()) texts << label->text();
    for (auto* tabs : (*viewer)->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    EXPECT_TRUE(UniqueAccessKeys(QStringLiteral("help viewer"), texts));
}

// Qt's own texts, such as a message box's Cancel and the help page's context menu, come from Qt's
// translations (Debian's qt6-translations-l10n).
TEST_P(TranslatedWindows, QtsOwnTextsAreInTheLanguage) {
    UseTheLanguage();
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(QCoreApplication::translate("QWidgetTextControl", "Select All"),
              QStringLiteral("Select All"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, EachLanguage(), LanguageCode);

}  // namespace
}  // namespace kelmora::language_tests
