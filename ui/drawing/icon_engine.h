#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <map>

namespace kelmora {

// The window's icon as the window system and the start box take it: it offers the logical sizes
// 16 x 16 and 32 x 32, and every pixmap asked of it has exactly the pixels asked for, drawn for
// them from the icon's geometry (DrawIcon), never scaled from another size. The window system asks
// each offered size at the screen's device pixel ratio, so it gets each size once, at its own
// device pixels. Every mode and state looks the same. The pixmaps drawn are kept for the next
// request.
class IconEngine : public QIconEngine {
  public:
    // Starts with the pixmaps given, by their width in pixels (square, QImage::Format_RGB32).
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
