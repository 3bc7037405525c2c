// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/status_panels.h"

#include <qdrawutil.h>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace kelmora {

namespace {
constexpr int kPictureSize = 16;
constexpr int kGap = 2;  // between the bevel, the picture and the text
}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    // Only the keyboard's Tab gives it the focus: a click on a panel leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

StatusPanels::Panel& StatusPanels::PanelAtIndex(int index) {
    return panels_[index - 1];
}

const StatusPanels::Panel& StatusPanels::PanelAtIndex(int index) const {
    return panels_[index - 1];
}

void StatusPanels::SetPanelText(int index, const QString& text) {
    if (PanelAtIndex(index).Text == text) return;
    PanelAtIndex(index).Text = text;
    update(PanelRect(index));
    emit panelTextChanged(index);
}

void StatusPanels::SetPanelPicture(int index, ScalablePicture picture) {
    PanelAtIndex(index).Picture = std::move(picture);
    update(PanelRect(index));
}

const QString& StatusPanels::PanelText(int index) const {
    return PanelAtIndex(index).Text;
}

PanelBevel StatusPanels::Bevel(int index) const {
    return PanelAtIndex(index).Bevel;
}

QRect StatusPanels::PanelRect(int index) const {
    // The panels share the width equally; the second takes the odd pixel.
    const int half = width() / kPanelCount;
    if (index == 1) return QRect(0, 0, half, height());
    return QRect(half, 0, width() - half, height());
}

QRect StatusPanels::PanelTextRect(int index) const {
    // | gap | picture | gap | text ... | gap |
    return PanelRect(index).adjusted(kGap + kPictureSize + kGap, 0, -kGap, 0);
}

int StatusPanels::PanelAt(QPoint point) const {
    for (int i = 1; i <= kPanelCount; ++i) {
        if (PanelRect(i).contains(point)) return i;
    }
    return 0;
}

void StatusPanels::SetBevel(int index, PanelBevel bevel) {
    const bool changed = PanelAtIndex(index).Bevel != bevel;
    PanelAtIndex(index).Bevel = bevel;
    update(PanelRect(index));
    if (changed) emit panelBevelChanged(index);
}

void StatusPanels::paintEvent(QPaintEvent*) {
    // A common control: drawn in the desktop's colours, whatever the window's back colour.
    QPalette colours = QGuiApplication::palette();
    colours.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
    QPainter painter(this);
    painter.fillRect(rect(), colours.color(QPalette::Window));
    for (int i = 1; i <= kPanelCount; ++i) {
        const Panel& panel = PanelAtIndex(i);
        const QRect area = PanelRect(i);
        qDrawShadePanel(&painter, area, colours, panel.Bevel == PanelBevel::Inset, 1);
        const int pictureTop = area.top() + (area.height() - kPictureSize) / 2;
        if (!panel.Picture.IsNull()) {
            // As drawn for the screen's device pixels, which meet the bar's.
            const QImage& picture = panel.Picture.On(devicePixelRatioF(), kWholeRatioPhase);
            painter.drawImage(QPointF(area.left() + kGap, pictureTop), picture);
        }
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(PanelTextRect(i), Qt::AlignLeft | Qt::AlignVCenter, panel.Text);
    }
}

void StatusPanels::mousePressEvent(QMouseEvent* event) {
    pressedPanel_ = event->button() == Qt::LeftButton ? PanelAt(event->position().toPoint()) : 0;
}

void StatusPanels::mouseReleaseEvent(QMouseEvent* event) {
    // A click: pressed and released over the same panel. The bar may have been disabled in
    // between, and a disabled bar delivers nothing.
    const int pressed = pressedPanel_;
    pressedPanel_ = 0;
    if (event->button() != Qt::LeftButton || pressed == 0 || !isEnabled()) return;
    if (PanelAt(event->position().toPoint()) != pressed) return;
    Click(pressed);
}

// ---- Keys and tool tips -----------------------------------------------------

void StatusPanels::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                Click(focusedPanel_);
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void StatusPanels::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Tab comes to the first panel, Shift+Tab to the last.
    if (event->reason() == Qt::TabFocusReason) focusedPanel_ = 1;
    if (event->reason() == Qt::BacktabFocusReason) focusedPanel_ = kPanelCount;
    emit panelFocused(focusedPanel_);
}

bool StatusPanels::focusNextPrevChild(bool next) {
    // Within the bar only while it takes clicks: disabled as a game starts, it hands the keyboard
    // on to the next part of the window rather than to its other panel.
    if (hasFocus() && isEnabled()) {
        const int panel = focusedPanel_ + (next ? 1 : -1);
        if (panel >= 1 && panel <= kPanelCount) {
            focusedPanel_ = panel;
            emit panelFocused(panel);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void StatusPanels::Click(int index) {
    if (!isEnabled() || index < 1 || index > kPanelCount) return;
    emit panelClicked(index);
}

QString StatusPanels::ToolTip(int index) {
    //: %1 is the key H or C, which stays as it is in every language.
    return (index == 1
                ? QCoreApplication::translate("StatusPanels", "Click or press %1 to begin yourself")
                : QCoreApplication::translate("StatusPanels",
                                              "Click or press %1 to let the computer begin"))
        .arg(QLatin1Char(PanelKey(index)));
}

bool StatusPanels::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = PanelAt(help->pos());
    if (index == 0) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), ToolTip(index), this, PanelRect(index));
    }
    return true;
}

void StatusPanels::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) emit enabledChanged();
}

}  // namespace kelmora
