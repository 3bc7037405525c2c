// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_tables.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace kelmora::picture_tests {

namespace {

// Holds the pixel shapes of two discs as tables and checks pictures pixel by pixel for tests. The
// disc tables answer whether a point lies on a disc, and the painter of the 25-pixel disc asks its
// table for each point. The two checks return a gtest result whose message says where a picture
// failed, so that a test can assert on them directly.
struct DiscRows {
    std::vector<int> rows;  // y, 0 at the top of the square
    int x0;
    int x1;
};

// The standard disc's table: these rows cover columns x0 to x1.
const std::vector<DiscRows> kStandardDisc = {
    {{0, 24}, 9, 15},        {{1, 23}, 7, 17},        {{2}, 5, 19},
    {{22}, 5, 18},           {{3, 21}, 4, 20},        {{4, 20}, 3, 21},
    {{5, 6, 18, 19}, 2, 22}, {{7, 8, 16, 17}, 1, 23}, {{9, 10, 11, 12, 13, 14, 15}, 0, 24},
};

// Unlike DiscRows, a run doesn't name its rows: its place in the table gives them, so the order
// matters and the counts must add up to the disc's height.
struct RunOfRows {
    int x0;
    int x1;
    int count;  // of consecutive rows, from the top
};

// The 16-pixel disc, from the top.
const std::vector<RunOfRows> kPanelDisc = {
    {5, 10, 1}, {3, 12, 1}, {2, 13, 1}, {1, 14, 2}, {0, 15, 6},
    {1, 14, 2}, {2, 13, 1}, {3, 12, 1}, {5, 10, 1},
};

// The mask drops alpha, and the padding keeps leading zeros: 0x00005A gives #00005a.
QString Hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace

// Coordinates outside the square match no entry and give false. Row 2 ends at column 19 and row 22
// at 18, so (19, 2) is on the disc and (19, 22) is not.
bool OnStandardDisc(int x, int y) {
    return std::any_of(kStandardDisc.begin(), kStandardDisc.end(), [&](const DiscRows& d) {
        return std::find(d.rows.begin(), d.rows.end(), y) != d.rows.end() && d.x0 <= x && x <= d.x1;
    });
}

bool OnPanelDisc(int x, int y) {
    int top = 0;
    // For y = 4 the first three runs bring top to 3; the fourth covers rows 3 and 4, so columns 1
    // to 14 are on.
    for (const RunOfRows& run : kPanelDisc) {
        if (top <= y && y < top + run.count) return run.x0 <= x && x <= run.x1;
        top += run.count;
    }
    return false;
}

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(colour);
    return image;
}

// Pixels off the disc keep their colour. The 25 x 25 square at left, top must lie inside the
// image, as setPixel needs valid coordinates.
void PaintStandardDisc(QImage& image, int left, int top, QRgb colour) {
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if (OnStandardDisc(x, y)) image.setPixel(left + x, top + y, colour);
}

::testing::AssertionResult MirrorSymmetric(const QImage& image,
                                           const std::function<bool(QRgb)>& selected) {
    // Starts as an inside-out box, which the first selected pixel turns into a real one; right
    // stays -1 if there is none.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int v = 0; v < image.height(); ++v) {
        for (int u = 0; u < image.width(); ++u) {
            if (!selected(image.pixel(u, v))) continue;
            left = std::min(left, u);
            right = std::max(right, u);
            top = std::min(top, v);
            bottom = std::max(bottom, v);
        }
    }
    // Without this the loops below would not run and an empty selection would pass.
    if (right < 0) return ::testing::AssertionFailure() << "no pixel selected";
    for (int v = top; v <= bottom; ++v) {
        for (int u = left; u <= right; ++u) {
            const bool on = selected(image.pixel(u, v));
            // Mirrors about the middle of the box, not of the image: with left 3 and right 10,
            // column 4 pairs with 9.
            if (on != selected(image.pixel(left + right - u, v)))
                return ::testing::AssertionFailure()
                       << "(" << u << ", " << v << ") mirrors left-right";
            if (on != selected(image.pixel(u, top + bottom - v)))
                return ::testing::AssertionFailure()
                       << "(" << u << ", " << v << ") mirrors top-bottom";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    if (actual.format() != expected.format())
        return ::testing::AssertionFailure()
               << "format " << actual.format() << ", expected " << expected.format();
    // Equal sizes keep the reads of expected below within its bounds.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "size " << actual.width() << " x " << actual.height() << ", expected "
               << expected.width() << " x " << expected.height();
    auto failure = ::testing::AssertionFailure();
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb got = actual.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            if (got == want) continue;
            // Every difference counts towards the total, but only the first eight are spelled out.
            if (++differing <= 8)
                failure << "(" << x << ", " << y << ") is " << Hex(got).toStdString()
                        << ", expected " << Hex(want).toStdString() << "; ";
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return failure << differing << " pixels differ";
}

}  // namespace kelmora::picture_tests
