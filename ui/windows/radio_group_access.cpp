// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/radio_group_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

namespace kelmora {

namespace {

// The dynamic properties of such a frame, and of its buttons: whether the keyboard came to one from
// another button of the frame.
constexpr char kGroupProperty[] = "kelmoraRadioGroup";
constexpr char kFromGroupProperty[] = "kelmoraRadioFocusFromGroup";

// Qt's own interface for a radio button is not public: this one tells what it tells, less the
// frame as the button's label.
class GroupedRadioButton : public QAccessibleWidget {
  public:
    explicit GroupedRadioButton(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) {
            // The caption without its access key's mark.
            QString caption = Button()->text();
            caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
            caption.remove(QLatin1Char('&'));
            caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            return caption;
        }
        if (t == QAccessible::Description && Button()->property(kFromGroupProperty).toBool()) {
            return {};
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related =
            QAccessibleWidget::relations(match);
        related.removeIf([](const QPair<QAccessibleInterface*, QAccessible::Relation>& r) {
            return r.second == QAccessible::Label &&
                   qobject_cast<QGroupBox*>(r.first->object()) != nullptr;
        });
        return related;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

  private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

bool InGroup(const QObject* object) {
    const QObject* frame = object->parent();
    return frame != nullptr && frame->property(kGroupProperty).toBool();
}

// Asked as soon as a button is made: setting its caption already tells a listening screen reader.
QAccessibleInterface* RadioFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QRadioButton*>(object);
    if (button == nullptr || !InGroup(button)) return nullptr;
    return new GroupedRadioButton(button);
}

bool IsButtonOf(const QWidget* widget, const QGroupBox& frame) {
    return qobject_cast<const QRadioButton*>(widget) != nullptr && widget->parentWidget() == &frame;
}

}  // namespace

void TellRadioGroupOnce(QGroupBox& frame) {
    static const bool installed = [] {
        QAccessible::installFactory(&RadioFactory);
        return true;
    }();
    (void)installed;
    frame.setProperty(kGroupProperty, true);
    // Noted before the screen reader is told of the new focus.
    QObject::connect(qApp, &QApplication::focusChanged, &frame,
                     [&frame](QWidget* old, QWidget* now) {
                         if (IsButtonOf(now, frame)) {
                             now->setProperty(kFromGroupProperty, IsButtonOf(old, frame));
                         }
                     });
}

}  // namespace kelmora
