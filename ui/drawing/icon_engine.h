// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <map>

namespace kelmora {

// The logical sizes the window's icon offers: 16 x 16 and 32 x 32.
inline constexpr int kIconSizes[] = {16, 32};

// The window's icon as the window system and the start box take it: it offers the sizes of
// kIconSizes, and every pixmap asked of it has exactly the pixels asked for, never scaled from
// another size: the pixmaps it was made with where they have that size, else the icon drawn for
// those pixels from its geometry (DrawIcon). The window system asks for each offered size at the
// screen's device pixel ratio, so it gets each size once, at its own device pixels. Every mode and
// state looks the same. The pixmaps drawn are kept for the next request.
class IconEngine : public QIconEngine {
  public:
    // Starts with the square pixmaps given, by their width in pixels.
    explicit IconEngine(std::map<int, QPixmap> pixmaps);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override { return false; }

  private:
    std::map<int, QPixmap> pixmaps_;
};

}  // namespace kelmora
