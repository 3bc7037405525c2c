#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kelmora {

// A picture box: a surface that keeps what is drawn on it in a persistent image and repaints
// itself from that image, so no drawing is ever repeated for a repaint.
//
// Every drawing is an opaque, unscaled copy of a whole picture at a pixel position, clipped to the
// surface. Pointer moves and presses are reported (x in pixels) only while its input is on.
class PictureSurface : public QWidget {
    Q_OBJECT

  public:
    explicit PictureSurface(QColor backColor, QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }

    // Gives the surface a new size at once, visible or not, with a persistent image of that size.
    void SetSurfaceSize(QSize size);

    // Fills the persistent image with the back colour.
    void Cls();
    // Copies the whole picture with its top left corner at (x, y).
    void PaintPicture(const QImage& picture, int x, int y);
    // The surface's current persistent image.
    const QImage& Image() const { return image_; }

    // The input switch: while off, pointer moves and presses deliver nothing.
    void SetInputEnabled(bool on) { inputEnabled_ = on; }
    bool InputEnabled() const { return inputEnabled_; }

  signals:
    void pointerMoved(double x);
    void pointerPressed(double x);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // A new persistent image of the given size; what fits of the old one is kept, the rest is
    // back colour.
    void FitImage(QSize size);

    QColor backColor_;
    QImage image_;
    bool inputEnabled_ = false;
};

}  // namespace kelmora
