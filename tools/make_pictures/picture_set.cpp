// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_set.h"

#include "ui/drawing/icon_geometry.h"
#include "ui/drawing/picture_geometry.h"
#include "ui/drawing/scalable_picture.h"

namespace kelmora::make_pictures {

namespace {

// A picture on the design's grid: one pixel to the logical pixel, sampled at its centre.
NamedPicture Design(const char* fileName, PictureId id) {
    QImage image = DrawPicture(id, 1, kWholeRatioPhase);
    image.setDevicePixelRatio(1);
    return {QString::fromLatin1(fileName), image};
}

NamedPicture Icon(int size) {
    return {QStringLiteral("icon%1.png").arg(size), DrawIcon(size)};
}

}  // namespace

// The icon's sizes: 16 and 32 for the windows at scale 1, the larger ones for the desktop's menus
// (the installed icon theme).
std::vector<NamedPicture> MakePictures() {
    return {
        Design("symbol_human.png", PictureId::SymbolHuman),
        Design("symbol_computer.png", PictureId::SymbolComputer),
        Design("matrix.png", PictureId::Matrix),
        Design("mask.png", PictureId::Mask),
        Design("sprite.png", PictureId::Sprite),
        Design("smile1.png", PictureId::Smile1),
        Design("smile2.png", PictureId::Smile2),
        Design("smile3.png", PictureId::Smile3),
        Design("panel_human.png", PictureId::PanelHuman),
        Design("panel_computer.png", PictureId::PanelComputer),
        Icon(256),
        Icon(128),
        Icon(96),
        Icon(64),
        Icon(48),
        Icon(32),
        Icon(16),
    };
}

}  // namespace kelmora::make_pictures
