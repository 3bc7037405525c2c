/*
 * Builds a fixed-size, frameless box from two labels and an OK button placed at pixel coordinates.
 * The button starts hidden, so the box offers no way to confirm until ShowOkButton is called. A
 * click then runs CmdOKClick, which hides the box and emits OkClicked.
 */
#include "frm_start.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "design_font.h"
#include "pictures.h"
#include "window_placement.h"

namespace kelmora {

FrmStart::FrmStart(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmStart"));
    setFixedSize(344, 189);
    setFont(DesignFont(8.25, true));

    lblTitle_ = new QLabel(QStringLiteral("Trevalk   Kelmora   Version 2.0"), this);
    lblTitle_->setObjectName(QStringLiteral("LblTitle"));
    lblTitle_->setGeometry(17, 8, 305, 20);
    lblTitle_->setFont(DesignFont(12, true, true));
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette titlePalette = lblTitle_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblTitle_->setPalette(titlePalette);

    // The icon on the desktop's window background colour (the colour behind the text of
    // windows, Qt's Base role), in its top left corner.
    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(QStringLiteral("PicIcon"));
    picIcon_->setGeometry(24, 112, 33, 33);
    picIcon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon_->setAutoFillBackground(true);
    QPalette iconPalette = picIcon_->palette();
    // An automatically filled label paints with its Window role, so the Base colour is copied into
    // that role; changing Base would leave the fill as it was.
    iconPalette.setColor(QPalette::Window, iconPalette.color(QPalette::Base));
    picIcon_->setPalette(iconPalette);
    picIcon_->setPixmap(LoadPictures().Icon.pixmap(32, 32));

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("CmdOK"));
    cmdOK_->setGeometry(256, 112, 49, 25);
    cmdOK_->setDefault(true);
    // A child hidden explicitly stays hidden when its parent is shown, so showing the box does not
    // reveal the button.
    cmdOK_->setVisible(false);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmStart::CmdOKClick);
}

void FrmStart::ShowOkButton() {
    cmdOK_->setVisible(true);
}

void FrmStart::Centre() {
    CentreOnScreen(*this);
}

// QDialog routes both Esc and a close event through reject. As the box is still visible
// afterwards, QDialog also ignores the close event.
void FrmStart::reject() {}

void FrmStart::CmdOKClick() {
    // Hidden first, so that slots called directly by the signal find the box already gone from the
    // screen.
    hide();
    emit OkClicked();
}

}  // namespace kelmora
