// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "game/display_requests.h"
#include "ui/drawing/scalable_picture.h"

namespace kelmora {

// The panels of the status bar, counted from 1: the human's (1) and the computer's (2).
inline constexpr int kPanelCount = 2;

// The key that stands for a click on a panel: H for the human's, C for the computer's. (Qt's key
// codes of the letters are their capitals.)
constexpr char PanelKey(int index) {
    return index == 1 ? 'H' : 'C';
}

// StatusBar1: a status bar of two panels that share its width equally and serve as buttons. Each
// panel is a text beside a 16 x 16 picture, within a bevelled edge (raised, or inset for the
// player chosen to begin). A click on a panel is reported with the panel's index, and only while
// the bar is enabled (QWidget::setEnabled). Each panel has a tool tip that names its key.
//
// Tab and Shift+Tab reach the panels one after the other while the bar is enabled, and Space or
// Enter then clicks the panel that has the keyboard; no focus is drawn (a screen reader is told
// of it through the panels' accessible buttons). A bar disabled while it has the keyboard hands
// it on to the next part of the window.
class StatusPanels : public QWidget {
    Q_OBJECT

  public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // Panels(1) and Panels(2), counted from 1.
    void SetPanelText(int index, const QString& text);
    void SetPanelPicture(int index, ScalablePicture picture);
    const QString& PanelText(int index) const;
    PanelBevel Bevel(int index) const;
    // The panel under a point of the bar, 1 or 2, or 0 over neither.
    int PanelAt(QPoint point) const;
    // The rectangle a panel takes, in the bar's coordinates.
    QRect PanelRect(int index) const;
    // The part of a panel's rectangle its text is drawn in, beside its picture.
    QRect PanelTextRect(int index) const;

    void SetBevel(int index, PanelBevel bevel);

    // A click on a panel, from the mouse, its key or the screen reader: reported while the bar is
    // enabled; otherwise nothing happens.
    void Click(int index);
    // The tool tip of a panel.
    static QString ToolTip(int index);
    // The panel that has the keyboard while the bar has the focus, 1 or 2.
    int FocusedPanel() const { return focusedPanel_; }

  signals:
    // A click on panel index.
    void panelClicked(int index);
    // Panel index changed its text, or its bevel (whether it shows the player chosen to begin).
    void panelTextChanged(int index);
    void panelBevelChanged(int index);
    // The bar was enabled or disabled.
    void enabledChanged();
    // Panel index took the keyboard, within the bar or with the bar.
    void panelFocused(int index);

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    struct Panel {
        QString Text;
        ScalablePicture Picture;
        PanelBevel Bevel = PanelBevel::Raised;
    };
    Panel& PanelAtIndex(int index);
    const Panel& PanelAtIndex(int index) const;

    Panel panels_[kPanelCount];
    int pressedPanel_ = 0;
    int focusedPanel_ = 1;
};

}  // namespace kelmora
