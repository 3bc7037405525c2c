// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/pictures.h"

#include <QPixmap>
#include <QString>
#include <map>
#include <utility>

#include "ui/drawing/icon_engine.h"
#include "ui/drawing/icon_geometry.h"

namespace kelmora {

namespace {

// The pictures are bundled with the program under ":/pictures" (res/pictures).
QString ResourcePath(const char* name) {
    return QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name));
}

// A picture that cannot be read comes back as a null image, which the conversion leaves null; no
// error is raised here.
QImage Load(const char* name) {
    return QImage(ResourcePath(name)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Pictures LoadPictures() {
    Pictures pictures;
    // The index is the player number by which ComposeFrames picks the piece, so the two must not
    // be swapped.
    pictures.Symbol[0] = Load("symbol_human");
    pictures.Symbol[1] = Load("symbol_computer");
    pictures.Matrix = Load("matrix");
    pictures.Mask = Load("mask");
    pictures.Sprite = Load("sprite");
    pictures.Smile1 = Load("smile1");
    pictures.Smile2 = Load("smile2");
    pictures.Smile3 = Load("smile3");
    pictures.PanelHuman = Load("panel_human");
    pictures.PanelComputer = Load("panel_computer");
    return pictures;
}

QIcon ProgramIcon(qreal ratio) {
    std::map<int, QPixmap> pixmaps;
    for (const int size : kIconSizes) {
        // The key is the size in device pixels: at ratio 1.5, 16 gives 24 and 32 gives 48.
        const int pixels = qRound(size * ratio);
        // The temporary behind qPrintable lives until the end of this statement, long enough for
        // ResourcePath to copy the name into its own string.
        pixmaps[pixels] =
            ratio == 1 ? QPixmap(ResourcePath(qPrintable(QStringLiteral("icon%1").arg(size))))
                       : QPixmap::fromImage(DrawIcon(pixels));
    }
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new IconEngine(std::move(pixmaps)));
}

}  // namespace kelmora
