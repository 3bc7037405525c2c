// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the stand-ins for the player, loaded into the program as input plugins, share: a line
// reported to the test outside, and the program's windows found by their class.

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <cstdio>

namespace kelmora::agents {

// One line on standard output, at once: the test outside reads it as it comes.
inline void Report(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The visible top-level window of the class named ("kelmora::FrmMain"), or null.
inline QWidget* ShownWindowOfClass(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qstrcmp(window->metaObject()->className(), className) == 0) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace kelmora::agents
