// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In English and in each language the game speaks, every access key sits on a letter whose
// underline shows. Under a letter with a tail (j, J, g and y in most fonts) the underline touches
// the tail and reads as part of the letter, so that nothing tells which key it is.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <cmath>
#include <variant>
#include <vector>

#include "each_language.h"
#include "game_windows.h"
#include "ui/help/viewer/help_viewer.h"
#include "ui/platform/game_language.h"
#include "ui/translations.h"

namespace kelmora::language_tests {
namespace {

// Below this share of its pixels free of the letters' ink, an underline is not seen as one.
constexpr double kVisibleShare = 0.4;

struct KeyText {
    QString where;
    QString text;
    QFont font;
    qreal ratio;
};

void AddKeyTexts(std::vector<KeyText>& texts, const QString& where, const QString& text,
                 const QWidget& widget) {
    if (text.contains(QLatin1Char('&'))) {
        texts.push_back({where, text, widget.font(), widget.devicePixelRatioF()});
    }
}

// Every text with an access key: the menu bar, the menus, the options dialog and the help viewer.
std::vector<KeyText> KeyTexts(GameWindows& windows, QWidget& viewer) {
    std::vector<KeyText> texts;
    QMenuBar* bar = windows.main.menuBar();
    for (QAction* title : bar->actions()) {
        AddKeyTexts(texts, QStringLiteral("menu bar"), title->text(), *bar);
        for (QAction* item : title->menu()->actions()) {
            AddKeyTexts(texts, title->text(), item->text(), *title->menu());
        }
    }
    for (QWidget* window : {static_cast<QWidget*>(&windows.options), &viewer}) {
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            AddKeyTexts(texts, window->objectName(), button->text(), *button);
        }
        for (auto* label : window->findChildren<QLabel*>()) {
            AddKeyTexts(texts, window->objectName(), label->text(), *label);
        }
        for (auto* tabs : window->findChildren<QTabBar*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                AddKeyTexts(texts, window->objectName(), tabs->tabText(i), *tabs);
            }
        }
    }
    return texts;
}

// The text as Qt draws it with its access key underlined, black on white, in device pixels.
QImage Drawn(const QString& text, const QFont& font, qreal ratio, int flags) {
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 8, metrics.height() + 8);
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(4, 4), size - QSizeF(8, 8)), flags, text);
    return image;
}

bool Ink(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qGray(image.pixel(x, y)) < 160;
}

// The device pixel rows the font's underline takes: those where an underlined "o" differs from a
// plain one (a single letter, so that nothing else of the drawing moves).
std::pair<int, int> UnderlineRows(const QFont& font, qreal ratio) {
    const QImage with = Drawn(QStringLiteral("&o"), font, ratio, Qt::TextShowMnemonic);
    const QImage without = Drawn(QStringLiteral("&o"), font, ratio, Qt::TextHideMnemonic);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            if (top < 0) top = y;
            bottom = y;
        }
    }
    return {top, bottom};
}

// The share of the access key's underline with no ink of the letters right above or below it.
double VisibleUnderlineShare(const KeyText& key) {
    const auto [top, bottom] = UnderlineRows(key.font, key.ratio);
    if (top < 0) return 0;
    const qsizetype at = key.text.indexOf(QLatin1Char('&'));
    QString plain = key.text;
    plain.remove(at, 1);
    const QFontMetricsF metrics(key.font);
    // The letters drawn without the underline: any ink next to its rows is the letters'.
    const QImage letters = Drawn(plain, key.font, key.ratio, Qt::TextHideMnemonic);
    const int left =
        static_cast<int>(std::floor((4 + metrics.horizontalAdvance(plain.left(at))) * key.ratio));
    const int right = static_cast<int>(
        std::ceil((4 + metrics.horizontalAdvance(plain.left(at + 1))) * key.ratio));
    int free = 0;
    for (int x = left; x < right; ++x) {
        bool touched = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int y = top - 1; y <= bottom + 1; ++y)
                touched = touched || Ink(letters, x + dx, y);
        }
        if (!touched) ++free;
    }
    return right > left ? static_cast<double>(free) / (right - left) : 0;
}

class AccessKeyUnderlines : public ::testing::TestWithParam<QString> {
  protected:
    void TearDown() override { UseLanguage(QString()); }
};

TEST_P(AccessKeyUnderlines, ShowUnderEveryAccessKey) {
    ASSERT_TRUE(UseLanguage(GetParam()));
    GameWindows windows;
    windows.options.setObjectName(QStringLiteral("options dialog"));
    auto opened = HelpViewer::Open(QStringLiteral(KELMORA_BUILT_HELP_FILE), GameLanguage(),
                                   [](const QString&) {});
    auto* viewer = std::get_if<std::unique_ptr<HelpViewer>>(&opened);
    ASSERT_NE(viewer, nullptr);
    (*viewer)->setObjectName(QStringLiteral("help viewer"));
    const std::vector<KeyText> texts = KeyTexts(windows, **viewer);
    ASSERT_FALSE(texts.empty());
    for (const KeyText& key : texts) {
        EXPECT_GE(VisibleUnderlineShare(key), kVisibleShare)
            << key.where.toStdString() << ": \"" << key.text.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeyUnderlines, EnglishAndEachLanguage(), LanguageCode);

}  // namespace
}  // namespace kelmora::language_tests
