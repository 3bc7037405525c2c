// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The composition of both players' 36 animation frames, done once while the main window loads.
// Only the raster pictures are loaded (straight from the resources, as LoadPictures does): they
// need no QGuiApplication, unlike the window's icon.

#include "ui/drawing/frame_composer.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QString>

namespace {

QImage Load(const char* name) {
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_RGB32);
}

void BM_ComposeFrames(benchmark::State& state) {
    const QImage mask = Load("mask");
    const QImage sprite = Load("sprite");
    const QImage symbol[2] = {Load("symbol_human"), Load("symbol_computer")};
    if (mask.isNull() || sprite.isNull() || symbol[0].isNull() || symbol[1].isNull()) {
        state.SkipWithError("the pictures are not in the resources");
        return;
    }
    for (auto _ : state) {
        kelmora::FrameStrips strips = kelmora::ComposeFrames(mask, sprite, symbol);
        benchmark::DoNotOptimize(strips);
    }
    state.SetItemsProcessed(state.iterations() * 72);  // frames
}
BENCHMARK(BM_ComposeFrames)->Unit(benchmark::kMicrosecond);

// The load's composition on a screen with 2 or 3 device pixels to the logical pixel: the frames
// at the design's scale, then all 72 again on the finer grid, pixel by pixel from their geometry.
void BM_ComposeFramesAtRatio(benchmark::State& state) {
    const QImage mask = Load("mask");
    const QImage sprite = Load("sprite");
    const QImage symbol[2] = {Load("symbol_human"), Load("symbol_computer")};
    const auto ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        kelmora::FrameStrips strips = kelmora::ComposeFrames(mask, sprite, symbol);
        kelmora::PrepareFrames(strips, ratio, kelmora::kWholeRatioPhase);
        benchmark::DoNotOptimize(strips);
    }
    state.SetItemsProcessed(state.iterations() * 72);  // frames
}
BENCHMARK(BM_ComposeFramesAtRatio)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
