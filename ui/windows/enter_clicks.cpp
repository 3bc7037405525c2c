// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/enter_clicks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace kelmora {

namespace {

// Event filter whose parent is the button, so Qt deletes it with the button and button_ cannot
// outlive its target.
class EnterToButton : public QObject {
  public:
    explicit EnterToButton(QPushButton& button) : QObject(&button), button_(button) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter arrives with KeypadModifier set; masking it lets that key pass the
        // check for no modifiers, while Ctrl+Enter still fails it.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            modifiers != Qt::NoModifier) {
            return false;
        }
        // A hidden or disabled button is not clicked, yet the key is still consumed.
        if (button_.isVisible() && button_.isEnabled()) button_.click();
        return true;
    }

  private:
    QPushButton& button_;
};

}  // namespace

void EnterClicks(QPushButton& button, const QList<QWidget*>& controls) {
    auto* filter = new EnterToButton(button);
    for (QWidget* control : controls) control->installEventFilter(filter);
}

}  // namespace kelmora
