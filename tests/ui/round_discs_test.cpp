// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a finer grid than the design's every disc is round: the design's stepped edge, with its one
// pixel missing at the lower right, belongs to the design's grid alone.

#include "picture_tables.h"
#include "ui/drawing/frame_composer.h"
#include "ui/drawing/pictures.h"
#include "ui/drawing/scalable_picture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelmora {
namespace {

using namespace picture_tests;

// The phase (see ScalablePicture) that places the device pixels' centres symmetrically about the
// logical coordinate c: pixel i's centre (i + phase) / ratio mirrors to pixel j's when
// i + j = 2 c ratio - 2 phase, a whole number for phase = 1/2 + frac(2 c ratio) / 2.
double SymmetricPhase(double c, double ratio) {
    const double twice = 2 * c * ratio;
    return 0.5 + (twice - std::floor(twice)) / 2;
}

// A picture with discs: drawn for a grid, the disc's centre (of the first disc where there are
// two; the second lies 36 pixels below it), and what belongs to the discs.
struct DiscPicture {
    std::string name;
    std::function<QImage(double ratio, QPointF phase)> draw;
    QPointF centre;
    std::function<bool(QRgb)> onDisc;
};

std::function<QImage(double, QPointF)> Drawn(PictureId id) {
    return [id](double ratio, QPointF phase) { return DrawPicture(id, ratio, phase); };
}

std::function<bool(QRgb)> Is(QRgb colour) {
    return [colour](QRgb pixel) { return pixel == colour; };
}

std::function<bool(QRgb)> IsNot(QRgb colour) {
    return [colour](QRgb pixel) { return pixel != colour; };
}

// The human's last frame, the piece filling the strip's lower hole, as the board view gets it.
QImage LastFrame(double ratio, QPointF phase) {
    const Pictures pictures = LoadPictures();
    const FrameStrips frames = ComposeFrames(pictures.Mask, pictures.Sprite, pictures.Symbol);
    PrepareFrames(frames, ratio, phase);
    return frames.ImageList1[0].Item(36).On(ratio, phase);
}

const std::vector<DiscPicture> kDiscPictures = {
    {"SymbolHuman", Drawn(PictureId::SymbolHuman), {12.5, 15.5}, Is(kBlue)},
    {"SymbolComputer", Drawn(PictureId::SymbolComputer), {12.5, 15.5}, Is(kRed)},
    {"Matrix", Drawn(PictureId::Matrix), {17.5, 17.5}, Is(kWhite)},
    {"Mask", Drawn(PictureId::Mask), {12.5, 12.5}, Is(kWhite)},
    {"Sprite", Drawn(PictureId::Sprite), {12.5, 12.5}, Is(kBlack)},
    {"Smile1", Drawn(PictureId::Smile1), {12.5, 12.5}, IsNot(kGreen)},
    {"Smile2", Drawn(PictureId::Smile2), {12.5, 12.5}, IsNot(kGreen)},
    {"Smile3", Drawn(PictureId::Smile3), {12.5, 12.5}, IsNot(kGreen)},
    {"LastFrame", LastFrame, {12.5, 48.5}, Is(kBlue)},
};

struct FinerDisc {
    DiscPicture picture;
    double ratio;
};

void PrintTo(const FinerDisc& c, std::ostream* os) {
    *os << c.picture.name << " at ratio " << c.ratio;
}

class DiscOnAFinerGrid : public ::testing::TestWithParam<FinerDisc> {};

TEST_P(DiscOnAFinerGrid, IsSymmetricLeftRightAndTopBottom) {
    const DiscPicture& picture = GetParam().picture;
    const double ratio = GetParam().ratio;
    const QPointF phase(SymmetricPhase(picture.centre.x(), ratio),
                        SymmetricPhase(picture.centre.y(), ratio));
    EXPECT_TRUE(MirrorSymmetric(picture.draw(ratio, phase), picture.onDisc));
}

std::vector<FinerDisc> FinerDiscs() {
    std::vector<FinerDisc> cases;
    for (const double ratio : {1.5, 1.75, 2.0, 3.0})
        for (const DiscPicture& picture : kDiscPictures) cases.push_back({picture, ratio});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DiscOnAFinerGrid, ::testing::ValuesIn(FinerDiscs()),
                         [](const ::testing::TestParamInfo<FinerDisc>& c) {
                             std::string ratio = std::to_string(c.param.ratio);
                             ratio.erase(ratio.find_last_not_of('0') + 1);
                             if (ratio.back() == '.') ratio.pop_back();
                             std::replace(ratio.begin(), ratio.end(), '.', '_');
                             return c.param.picture.name + "AtRatio" + ratio;
                         });

}  // namespace
}  // namespace kelmora
