#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "display_requests.h"
#include "scalable_picture.h"

namespace kelmora {

// One panel of the status bar: a text beside a 16 x 16 picture, within a bevelled edge (raised,
// or inset for the player chosen to begin).
struct StatusPanel {
    QString Text;
    ScalablePicture Picture;
    PanelBevel Bevel = PanelBevel::Raised;
};

// StatusBar1: a status bar of two panels that share its width equally and serve as buttons.
// A click on a panel is reported with the panel itself, and only while the bar is enabled
// (QWidget::setEnabled). Each panel has a tool tip that names its key, and the screen reader
// sees the two panels as the buttons "Human begins" and "Computer begins"
// (status_panels_accessible.h).
class StatusPanels : public QWidget {
    Q_OBJECT

  public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // Panels(1) and Panels(2), counted from 1.
    StatusPanel& Panel(int index);
    const StatusPanel& Panel(int index) const;
    // The panel under a point of the bar, 1 or 2, or 0 over neither.
    int PanelAt(QPoint point) const;
    // The rectangle a panel takes, in the bar's coordinates.
    QRect PanelRect(int index) const;

    void SetBevel(int index, PanelBevel bevel);

    // A click on a panel, from the mouse, its key or the screen reader: reported while the bar is
    // enabled; otherwise nothing happens.
    void Click(int index);
    // The tool tip of a panel.
    static QString ToolTip(int index);

  signals:
    void panelClick(const kelmora::StatusPanel& panel);

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    StatusPanel panels_[2];
    int pressedPanel_ = 0;
};

}  // namespace kelmora
