#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelmora {

// The start box: shown while the main window loads, then with its OK button until the player
// confirms, and later again as the about box. It has no title bar and no task-bar entry, so it
// can be neither moved nor closed by the user; OK is its only way out, and Esc does nothing.
// It is hidden between uses, never destroyed.
class FrmStart : public QDialog {
    Q_OBJECT
  public:
    explicit FrmStart(QWidget* parent = nullptr);

    // Makes CmdOK visible; it is invisible at first, while the main window loads.
    void ShowOkButton();
    // Places the box in the middle of the screen.
    void Centre();

  signals:
    // CmdOK was clicked and the box is hidden.
    void OkClicked();

  public slots:
    // Esc, and any other attempt to cancel the box, does nothing.
    void reject() override;

  private:
    void CmdOKClick();

    QLabel* lblTitle_ = nullptr;
    QLabel* picIcon_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace kelmora
