// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/status_panels_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <array>

#include "ui/board/status_panels.h"

namespace kelmora {

namespace {

// One panel as a button. It is not an object of its own: it reads everything from the bar.
class PanelButton : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PanelButton(StatusPanels* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return !bar_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return index_ == 1
                           ? QCoreApplication::translate("StatusPanelsAccessible", "Human begins")
                           : QCoreApplication::translate("StatusPanelsAccessible",
                                                         "Computer begins");
            case QAccessible::Description:
                return Description();
            case QAccessible::Accelerator:
                return Key();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!bar_) return {};
        const QRect panel = bar_->PanelRect(index_);
        return {bar_->mapToGlobal(panel.topLeft()), panel.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!bar_) return state;
        state.disabled = !bar_->isEnabled();
        state.invisible = !bar_->isVisible();
        state.checkable = true;
        state.checked = bar_->Bevel(index_) == PanelBevel::Inset;
        state.focusable = bar_->isEnabled();
        state.focused = bar_->hasFocus() && bar_->FocusedPanel() == index_;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }
    // A disabled panel cannot be pressed, and offers no press.
    QStringList actionNames() const override {
        if (!bar_ || !bar_->isEnabled()) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && bar_) bar_->Click(index_);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (actionNames().contains(name)) return {Key()};
        return {};
    }

  private:
    // The panel's own text, which shows the player's winning number, and what the panel does now.
    QString Description() const {
        if (!bar_) return {};
        const QString text = bar_->PanelText(index_).simplified();
        if (bar_->isEnabled()) {
            //: %1 is the panel's text, such as "Human  4", %2 what a click on it does.
            return QCoreApplication::translate("StatusPanelsAccessible", "%1: %2.")
                .arg(text, StatusPanels::ToolTip(index_));
        }
        if (bar_->Bevel(index_) == PanelBevel::Inset) {
            //: %1 is the panel's text, such as "Human  4".
            return QCoreApplication::translate("StatusPanelsAccessible", "%1: began this game.")
                .arg(text);
        }
        return QCoreApplication::translate("StatusPanelsAccessible",
                                           "%1: can be chosen before the next game.")
            .arg(text);
    }

    QString Key() const { return QString(QLatin1Char(PanelKey(index_))); }

    QPointer<StatusPanels> bar_;
    int index_;  // 1 or 2
};

// The bar, with the two panels as its children.
class StatusPanelsAccessible : public QAccessibleWidget {
  public:
    explicit StatusPanelsAccessible(StatusPanels* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    ~StatusPanelsAccessible() override {
        for (QAccessible::Id id : panels_) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("StatusPanelsAccessible", "Who begins");
        if (t == QAccessible::Description) return Description();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return kPanelCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kPanelCount) return nullptr;
        QAccessible::Id& id = panels_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new PanelButton(Bar(), index + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kPanelCount; ++i) {
            const QAccessible::Id id = panels_[static_cast<std::size_t>(i)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Bar()->PanelAt(Bar()->mapFromGlobal(QPoint(x, y)));
        return index == 0 ? nullptr : child(index - 1);
    }
    // The panel with the keyboard is what has the focus when the bar has it.
    QAccessibleInterface* focusChild() const override {
        return Bar()->hasFocus() ? child(Bar()->FocusedPanel() - 1) : nullptr;
    }

  private:
    StatusPanels* Bar() const { return static_cast<StatusPanels*>(widget()); }

    // What the bar does in the current state.
    QString Description() const {
        if (Bar()->isEnabled()) {
            return QCoreApplication::translate(
                       "StatusPanelsAccessible",
                       "Before a game, press %1 to begin yourself or %2 to let the "
                       "computer begin.")
                .arg(QChar::fromLatin1(PanelKey(1)), QChar::fromLatin1(PanelKey(2)));
        }
        if (Bar()->Bevel(1) == PanelBevel::Inset) {
            return QCoreApplication::translate(
                "StatusPanelsAccessible", "You began this game. After Game, New you choose again.");
        }
        if (Bar()->Bevel(2) == PanelBevel::Inset) {
            return QCoreApplication::translate(
                "StatusPanelsAccessible",
                "The computer began this game. After Game, New you choose again.");
        }
        return QCoreApplication::translate("StatusPanelsAccessible",
                                           "Who begins is chosen before a game.");
    }

    mutable std::array<QAccessible::Id, kPanelCount> panels_{};
};

QAccessibleInterface* StatusPanelsFactory(const QString& className, QObject* object) {
    if (object == nullptr ||
        className != QLatin1String(StatusPanels::staticMetaObject.className())) {
        return nullptr;
    }
    return new StatusPanelsAccessible(static_cast<StatusPanels*>(object));
}

// What changed about a panel: whether it takes clicks, or whether it shows the chosen player.
enum class PanelStateChange { Enabled, Chosen };

// Tells a listening screen reader that panel index (1 or 2) has the keyboard, if it still has.
void NotifyPanelFocus(StatusPanels& bar, int index) {
    if (!QAccessible::isActive() || !bar.hasFocus() || bar.FocusedPanel() != index) return;
    QAccessibleInterface* panels = QAccessible::queryAccessibleInterface(&bar);
    QAccessibleInterface* panel = panels != nullptr ? panels->child(index - 1) : nullptr;
    if (panel == nullptr) return;
    QAccessibleEvent event(panel, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Tells a listening screen reader that panel index (1 or 2) shows a new text, which its
// description holds. (The panels never have the focus, for which such an event would be spoken.)
void NotifyPanelTextChange(StatusPanels& bar, int index) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* panels = QAccessible::queryAccessibleInterface(&bar);
    QAccessibleInterface* panel = panels != nullptr ? panels->child(index - 1) : nullptr;
    if (panel == nullptr) return;
    QAccessibleEvent event(panel, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// Tells a listening screen reader that panel index (1 or 2) changed its state.
void NotifyPanelStateChange(StatusPanels& bar, int index, PanelStateChange change) {
    // Only a listening screen reader needs the panel's interface made.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* panels = QAccessible::queryAccessibleInterface(&bar);
    QAccessibleInterface* panel = panels != nullptr ? panels->child(index - 1) : nullptr;
    if (panel == nullptr) return;
    QAccessible::State changed;
    if (change == PanelStateChange::Enabled) {
        changed.disabled = true;
    } else {
        changed.checked = true;
    }
    QAccessibleStateChangeEvent event(panel, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void AttachStatusPanelsAccessibility(StatusPanels& bar) {
    static const bool installed = [] {
        QAccessible::installFactory(&StatusPanelsFactory);
        return true;
    }();
    (void)installed;
    QObject::connect(&bar, &StatusPanels::enabledChanged, &bar, [&bar] {
        for (int i = 1; i <= kPanelCount; ++i) {
            NotifyPanelStateChange(bar, i, PanelStateChange::Enabled);
        }
    });
    QObject::connect(&bar, &StatusPanels::panelBevelChanged, &bar, [&bar](int index) {
        NotifyPanelStateChange(bar, index, PanelStateChange::Chosen);
    });
    // Queued: Qt tells of the bar's own focus only after the bar has taken it, and a screen
    // reader takes the last focus it hears for the one that has the keyboard; told of the bar, it
    // reads the whole bar and never says which button has the keyboard.
    QObject::connect(
        &bar, &StatusPanels::panelFocused, &bar,
        [&bar](int index) { NotifyPanelFocus(bar, index); }, Qt::QueuedConnection);
    QObject::connect(&bar, &StatusPanels::panelTextChanged, &bar,
                     [&bar](int index) { NotifyPanelTextChange(bar, index); });
}

}  // namespace kelmora
