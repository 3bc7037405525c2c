// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/level_text.h"

#include <QCoreApplication>
#include <string_view>

namespace kelmora {

namespace {

// The levels' names, marked here for the translations; they are the game's own names.
constexpr const char* kLevelTexts[] = {
    QT_TRANSLATE_NOOP("Level", "Beginner"),
    QT_TRANSLATE_NOOP("Level", "Intermediate"),
    QT_TRANSLATE_NOOP("Level", "Expert"),
};
static_assert(std::string_view(kLevelTexts[kBeginner]) == LevelName(kBeginner));
static_assert(std::string_view(kLevelTexts[kIntermediate]) == LevelName(kIntermediate));
static_assert(std::string_view(kLevelTexts[kExpert]) == LevelName(kExpert));

}  // namespace

QString LevelText(Int16 level) {
    return QCoreApplication::translate("Level", kLevelTexts[level]);
}

}  // namespace kelmora
