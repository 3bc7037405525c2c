// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/frm_start.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include "ui/drawing/design_colours.h"
#include "ui/drawing/pictures.h"
#include "ui/platform/x11_frames.h"
#include "ui/windows/design_font.h"
#include "ui/windows/raised_edge.h"
#include "ui/windows/window_placement.h"

namespace kelmora {

namespace {

constexpr int kClientWidth = 344;
constexpr int kClientHeight = 189;
// A dialog frame: a raised edge of two pixels and one of the window colour inside it.
constexpr int kOwnEdge = 3;

}  // namespace

FrmStart::FrmStart(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmStart"));
    // Where a window manager draws frames it is asked for a border only; elsewhere the box has no
    // frame from outside and draws its own edge.
    managed_ = WindowManagerDrawsFrames();
    setWindowFlags(Qt::Tool | (managed_ ? Qt::CustomizeWindowHint : Qt::FramelessWindowHint));
    setFont(DesignFont(kDesignPointSize, true));

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    SetOwnEdge(managed_ ? 0 : kOwnEdge);

    lblTitle_ = new QLabel(clientArea_);
    lblTitle_->setTextFormat(Qt::PlainText);
    //: %1 is the game's version, such as 2.0.
    lblTitle_->setText(QCoreApplication::translate("FrmStart", "Trevalk   Kelmora   Version %1")
                           .arg(QStringLiteral(KELMORA_VERSION)));
    lblTitle_->setObjectName(QStringLiteral("LblTitle"));
    lblTitle_->setGeometry(17, 8, 305, 20);
    lblTitle_->setFont(DesignFont(12, true, true));
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette titlePalette = lblTitle_->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(kBlue));
    lblTitle_->setPalette(titlePalette);

    // The icon on the desktop's window background colour (the colour behind the text of
    // windows, Qt's Base role), in its top left corner.
    picIcon_ = new QLabel(clientArea_);
    picIcon_->setObjectName(QStringLiteral("PicIcon"));
    picIcon_->setGeometry(24, 112, 33, 33);
    picIcon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon_->setAutoFillBackground(true);
    QPalette iconPalette = picIcon_->palette();
    iconPalette.setColor(QPalette::Window, iconPalette.color(QPalette::Base));
    picIcon_->setPalette(iconPalette);
    ShowIcon();

    cmdOK_ = new QPushButton(QCoreApplication::translate("FrmStart", "OK"), clientArea_);
    cmdOK_->setObjectName(QStringLiteral("CmdOK"));
    cmdOK_->setGeometry(256, 112, 49, 25);
    cmdOK_->setDefault(true);
    cmdOK_->setVisible(false);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmStart::CmdOKClick);

    if (managed_) RequestBorderOnlyFrame(*this);

    // The box has no caption; a screen reader names it by this, and reads its title with it.
    setAccessibleName(QCoreApplication::translate("FrmStart", "Kelmora"));
    picIcon_->setAccessibleName(QCoreApplication::translate("FrmStart", "Kelmora icon"));
}

void FrmStart::ShowOkButton() {
    cmdOK_->setVisible(true);
}

void FrmStart::Centre(std::function<void()> placed) {
    CentreOnScreen(*this, std::move(placed), [this](const QMargins& frame) { FrameDrawn(frame); });
}

void FrmStart::FrameDrawn(const QMargins& frame) {
    // A window manager that draws no border for the request (nothing at all, as mutter) leaves the
    // edge to the box.
    if (managed_) SetOwnEdge(frame.isNull() ? kOwnEdge : 0);
}

void FrmStart::SetOwnEdge(int edge) {
    ownEdge_ = edge;
    setFixedSize(kClientWidth + 2 * edge, kClientHeight + 2 * edge);
    clientArea_->setGeometry(edge, edge, kClientWidth, kClientHeight);
    update();
}

void FrmStart::reject() {}

void FrmStart::ShowIcon() {
    // The 32 x 32 icon for the device pixels of the box's screen: a larger size where it has more.
    // It is read again only when the box shows on a screen of another ratio.
    const qreal ratio = devicePixelRatioF();
    if (ratio == iconRatio_) return;
    iconRatio_ = ratio;
    picIcon_->setPixmap(ProgramIcon(ratio).pixmap(QSize(32, 32), ratio));
}

void FrmStart::setVisible(bool visible) {
    if (visible) ShowIcon();
    QDialog::setVisible(visible);
    if (visible && managed_) KeepOutOfTaskBar(*this);
}

void FrmStart::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (ownEdge_ == 0) return;
    QPainter painter(this);
    DrawRaisedEdge(painter, size(), palette(), devicePixelRatioF());
}

void FrmStart::CmdOKClick() {
    hide();
    emit OkClicked();
}

}  // namespace kelmora
