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

// The dynamic properties of a button of such a frame: that it is one, and whether the keyboard
// came to it from another button of the frame.
constexpr char kInGroupProperty[] = "kelmoraRadioInGroup";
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

QAccessibleInterface* RadioFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QRadioButton*>(object);
    if (button == nullptr || !button->property(kInGroupProperty).toBool()) return nullptr;
    return new GroupedRadioButton(button);
}

bool IsButtonOf(const QWidget* widget, const QGroupBox& frame) {
    return widget != nullptr && widget->parentWidget() == &frame &&
           widget->property(kInGroupProperty).toBool();
}

}  // namespace

void TellRadioGroupOnce(QGroupBox& frame) {
    static const bool installed = [] {
        QAccessible::installFactory(&RadioFactory);
        return true;
    }();
    (void)installed;
    for (QRadioButton* button : frame.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        button->setProperty(kInGroupProperty, true);
        // An interface Qt made before is its own: it gives way to this one.
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
        if (made != nullptr && dynamic_cast<GroupedRadioButton*>(made) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
    // Noted before the screen reader is told of the new focus.
    QObject::connect(qApp, &QApplication::focusChanged, &frame,
                     [&frame](QWidget* old, QWidget* now) {
                         if (IsButtonOf(now, frame)) {
                             now->setProperty(kFromGroupProperty, IsButtonOf(old, frame));
                         }
                     });
}

}  // namespace kelmora
