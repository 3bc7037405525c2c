// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/text_fit.h"

#include <QFont>
#include <QWidget>

namespace kelmora {

namespace {

// The narrowest stretch tried, in percent of the font's normal width.
constexpr int kNarrowestStretch = 75;

}  // namespace

void CondenseToFit(QWidget& control) {
    QFont font = control.font();
    for (int stretch = 99;
         stretch >= kNarrowestStretch && control.sizeHint().width() > control.width(); --stretch) {
        font.setStretch(stretch);
        control.setFont(font);
    }
}

}  // namespace kelmora
