// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pictures as the tests expect them, written down from the game's picture tables on their
// own (not taken from the generator that drew res/pictures), and a pixel-exact image comparison.

#include <gtest/gtest.h>
#include <QImage>
#include <functional>

namespace kelmora::picture_tests {

inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kGreen = qRgb(0, 255, 0);
inline const QRgb kRed = qRgb(255, 0, 0);
inline const QRgb kBlue = qRgb(0, 0, 255);
inline const QRgb kGrey = qRgb(192, 192, 192);

// Whether (x, y) of a 25 x 25 square lies on the standard disc of every hole, piece and face.
bool OnStandardDisc(int x, int y);

// Whether (x, y) of a 16 x 16 square lies on the status panels' 16-pixel disc.
bool OnPanelDisc(int x, int y);

// A Format_RGB32 image of one colour.
QImage Filled(int width, int height, QRgb colour);

// Paints the standard disc with its square's top left corner at (left, top).
void PaintStandardDisc(QImage& image, int left, int top, QRgb colour);

// Symmetric when the pixels selected are symmetric left-right and top-bottom about the middle of
// the area they cover; otherwise names a pixel whose mirror image differs.
::testing::AssertionResult MirrorSymmetric(const QImage& image,
                                           const std::function<bool(QRgb)>& selected);

// Equal when both are Format_RGB32 of one size with the same pixels; otherwise says how they
// differ, listing the first differing pixels.
::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected);

}  // namespace kelmora::picture_tests
