// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checks of the program's windows that the tests on several window systems share.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelmora {

class DrivenProgram;

// The window's middle is the screen's, to a pixel.
void ExpectCentredOnScreen(const QRect& window, const QSize& screen);

// Runs a tool (xdotool) as a client of the window system the program is on.
using DesktopTool = std::function<QString(const QString& tool, const QStringList& arguments)>;

// The human's piece falls at Low speed while the window manager minimizes the main window (as
// the desktop does, through xdotool): once the step under way has been drawn, the board stands
// still while the window is minimized, and the piece goes on falling once it is restored.
// Reports failures to GoogleTest.
void ExpectDropWaitsWhileMinimized(DrivenProgram& program, const DesktopTool& desktop);

}  // namespace kelmora
