// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QMargins;
class QPushButton;

namespace kelmora {

// The start box: shown while the main window loads, then with its OK button until the player
// confirms, and later again as the about box. It has a raised dialog border around its client
// area of 344 x 189 pixels, no title bar and no task-bar entry, so it can be neither moved nor
// closed by the user; OK is its only way out, and Esc does nothing. It is hidden between uses,
// never destroyed.
//
// The border is the window manager's where one draws it; elsewhere (no window manager, or one
// that draws nothing for the border-only request, as the frame it reports once it has taken the
// box in shows) the box draws it itself, around the client area:
//
//   +---------------------+  edge: kOwnEdge logical pixels at every scale, light at the top and
//   | +-----------------+ |  left and dark at the bottom and right (raised, see DrawRaisedEdge)
//   | |   client area   | |
//   | |    344 x 189    | |
//   | +-----------------+ |
//   +---------------------+
class FrmStart : public QDialog {
    Q_OBJECT
  public:
    explicit FrmStart(QWidget* parent = nullptr);

    // Makes CmdOK visible; it is invisible at first, while the main window loads.
    void ShowOkButton();
    // Places the box in the middle of the screen, by its outer size, then calls placed (see
    // CentreOnScreen); when the box first shows, places it again by the frame really drawn around
    // it, with its own edge where there is none.
    void Centre(std::function<void()> placed = {});

    // The client area, which holds the title, the icon and OK.
    QWidget* ClientArea() const { return clientArea_; }
    // The width of the edge the box draws itself around its client area: 0 where the window
    // manager draws the border.
    int OwnEdge() const { return ownEdge_; }

    // Showing the box keeps it out of the task bar and shows the icon for its screen.
    void setVisible(bool visible) override;

  signals:
    // CmdOK was clicked and the box is hidden.
    void OkClicked();

  public slots:
    // Esc, and any other attempt to cancel the box, does nothing.
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void CmdOKClick();
    void ShowIcon();
    // The window manager has put this frame around the box.
    void FrameDrawn(const QMargins& frame);
    void SetOwnEdge(int edge);

    qreal iconRatio_ = 0;  // the device pixel ratio of the icon shown

    bool managed_ = false;  // a window manager frames the windows
    int ownEdge_ = 0;
    QWidget* clientArea_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* picIcon_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace kelmora
