// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_places.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <set>

#include "ui/board/status_panels.h"

namespace kelmora::language_tests {

namespace {

// What a push button's text needs besides its own width: its bevel and a little air, as the
// options dialog's tests have always asked of it.
constexpr int kButtonMargin = 8;
// A frame's title sits indented in its top edge, with room on both sides.
constexpr int kFrameTitleMargin = 16;

// Unnamed widgets of one class share a name here. The tests use it as a map key, where the first
// entry stays, so a widget needs an object name to be told apart.
QString Where(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

}  // namespace

// Font, text and size are read as they stand at the call, so the language and the board size must
// be set before it. Child widgets at any depth count, hidden ones too.
std::vector<TextPlace> TextPlaces(QWidget& window) {
    std::vector<TextPlace> places;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // A text 60 pixels wide needs 68, so it fits a button of 68 but not one of 67.
            places.push_back(
                {Where(*w),
                 button->text(),
                 {metrics.horizontalAdvance(button->text()) + kButtonMargin, metrics.height()},
                 button->size()});
        } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // The size hint brings in the label's own margins. The height asked for is a single
            // line's, even for a text with line breaks.
            places.push_back({Where(*w),
                              label->text(),
                              {label->sizeHint().width(), metrics.height()},
                              label->size()});
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // The size hint is used because the round indicator and its gap take width beside the
            // text.
            places.push_back({Where(*w),
                              radio->text(),
                              {radio->sizeHint().width(), metrics.height()},
                              radio->size()});
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            places.push_back(
                {Where(*w),
                 frame->title(),
                 {metrics.horizontalAdvance(frame->title()) + kFrameTitleMargin, metrics.height()},
                 frame->size()});
        } else if (auto* panels = qobject_cast<StatusPanels*>(w)) {
            // Panels are numbered from 1. Each is a place of its own, measured against its own
            // text rectangle and not the whole widget.
            for (int i = 1; i <= kPanelCount; ++i) {
                places.push_back(
                    {QStringLiteral("%1 panel %2").arg(Where(*w)).arg(i),
                     panels->PanelText(i),
                     {metrics.horizontalAdvance(panels->PanelText(i)), metrics.height()},
                     panels->PanelTextRect(i).size()});
            }
        }
    }
    return places;
}

int MenuBarRows(QMenuBar& bar) {
    // Menus in one row share their top edge, so the distinct tops are the rows: tops of 0, 0 and
    // 22 make two.
    std::set<int> tops;
    for (QAction* action : bar.actions()) {
        if (action->isVisible()) tops.insert(bar.actionGeometry(action).top());
    }
    return static_cast<int>(tops.size());
}

namespace {

// Goes depth first, with a menu's title ahead of its items, and keeps the "&" of the access keys.
// Hidden actions are listed as well.
void AddMenuTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        texts << action->text();
        if (QMenu* menu = action->menu()) AddMenuTexts(menu->actions(), texts);
    }
}

}  // namespace

QStringList VisibleTexts(QWidget& window) {
    QStringList texts;
    // The window is not among its own children, so its texts are taken separately.
    texts << window.windowTitle() << window.accessibleName() << window.accessibleDescription();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A tab bar's scroll buttons are Qt's, named in Qt's own translations.
        if (qobject_cast<QTabBar*>(w->parentWidget())) continue;
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        // Unlike the chain in TextPlaces, these tests are independent, and the base class takes in
        // check boxes and tool buttons along with push and radio buttons.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* frame = qobject_cast<QGroupBox*>(w)) texts << frame->title();
        if (auto* panels = qobject_cast<StatusPanels*>(w)) {
            for (int i = 1; i <= kPanelCount; ++i) {
                texts << panels->PanelText(i) << StatusPanels::ToolTip(i);
            }
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w)) AddMenuTexts(bar->actions(), texts);
    }
    // Controls without a text leave empty strings behind. With them gone, an empty list means that
    // the window shows no text at all.
    texts.removeAll(QString());
    return texts;
}

}  // namespace kelmora::language_tests
