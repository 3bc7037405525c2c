// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QString>

class QTextBrowser;

namespace kelmora {

// The help page as a screen reader reads it: a read-only document of many lines, with its caret
// and selection, whose characters are the page's own.
//
// The link that Tab selected (HelpPageBrowser::KeyboardLink) is a child of the page, a link
// named by its text, which has the keyboard while the page has it; its text is not told as a
// selection, which a screen reader would read with the text that was selected before it.
//
// The page's document keeps a marker character in its text where a frame, such as a table or
// one of its cells, begins or ends, and paragraph separators between blocks; Qt's own interface
// hands these to the screen reader, which speaks them. Here each of them reads as a line break
// instead: one character for one, so that every offset the screen reader uses is the page's own
// position (its caret, its selection, the place of a character on the screen).
class HelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit HelpPageAccessible(QTextBrowser* page);
    ~HelpPageAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // The keyboard's link after the page's own children, while there is one.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    // The link that Tab selected, or null while there is none.
    QAccessibleInterface* KeyboardLink() const;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QTextBrowser* Page() const;
    int Clamped(int offset) const;
    bool HasKeyboardLink() const;

    mutable QAccessible::Id link_ = 0;  // the interface of the keyboard's link, once made
};

}  // namespace kelmora
