// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

// The controls are laid out for "MS Sans Serif". The desktop's sans-serif font that stands in
// for it is wider, so a caption can outgrow its control. This narrows the control's font (its
// stretch, never its size or weight) just enough for the caption to fit, and leaves a control
// whose caption fits as it is.
void CondenseToFit(QWidget& control);

}  // namespace kelmora
