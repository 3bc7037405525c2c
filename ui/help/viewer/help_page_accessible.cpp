// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/help_page_accessible.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/help/viewer/help_page_browser.h"

namespace kelmora {

namespace {

// QTextDocument's markers where a frame begins and ends (QTextBeginningOfFrame and
// QTextEndOfFrame in Qt's private text engine).
constexpr char16_t kFrameBegins = 0xfdd0;
constexpr char16_t kFrameEnds = 0xfdd1;

bool IsMarker(QChar c) {
    const char16_t code = c.unicode();
    return code == kFrameBegins || code == kFrameEnds || code == QChar::ParagraphSeparator ||
           code == QChar::LineSeparator;
}

// The page's text from the cursor's position to end, its markers read as line breaks.
QString ReadableText(const QTextCursor& start, int end) {
    QTextCursor cursor(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // selectedText() holds one character for each position, markers included.
    QString text = cursor.selectedText();
    std::replace_if(text.begin(), text.end(), IsMarker, QChar(u'\n'));
    return text;
}

// Where Tab selected a link of the page: its start and end, if the page is a HelpPageBrowser and
// has one.
bool FindKeyboardLink(const QTextBrowser* page, int* start, int* end) {
    const auto* browser = qobject_cast<const HelpPageBrowser*>(page);
    return browser != nullptr && browser->KeyboardLink(start, end);
}

// A link that Tab selected, as a link of its own, for as long as it is the page's keyboard link.
// Each link is another object, so that the screen reader takes the next one for a new focus.
class KeyboardLinkAccessible : public QAccessibleInterface {
  public:
    KeyboardLinkAccessible(QTextBrowser* page, int start, int end)
        : page_(page), start_(start), end_(end) {}

    bool isValid() const override { return !page_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return page_ ? page_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(page_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !page_) return {};
        QTextCursor cursor(page_->document());
        cursor.setPosition(start_);
        return ReadableText(cursor, end_).simplified();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!page_) return {};
        QTextCursor cursor(page_->document());
        cursor.setPosition(start_);
        QRect area = page_->cursorRect(cursor);
        cursor.setPosition(end_);
        area |= page_->cursorRect(cursor);
        return {page_->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const bool current = IsCurrent();
        state.invisible = !current || !page_->isVisible();
        state.focusable = current;
        state.focused = current && page_->hasFocus();
        state.linked = true;
        return state;
    }

    // Whether it is the page's keyboard link still.
    bool IsCurrent() const {
        int start = 0;
        int end = 0;
        return page_ && FindKeyboardLink(page_, &start, &end) && start == start_ && end == end_;
    }

  private:
    QPointer<QTextBrowser> page_;
    int start_;
    int end_;
};

}  // namespace

HelpPageAccessible::HelpPageAccessible(QTextBrowser* page)
    : QAccessibleWidget(page, QAccessible::Document) {}

HelpPageAccessible::~HelpPageAccessible() {
    if (link_ != 0) QAccessible::deleteAccessibleInterface(link_);
}

bool HelpPageAccessible::HasKeyboardLink() const {
    int start = 0;
    int end = 0;
    return FindKeyboardLink(Page(), &start, &end);
}

QAccessibleInterface* HelpPageAccessible::KeyboardLink() const {
    int start = 0;
    int end = 0;
    if (!FindKeyboardLink(Page(), &start, &end)) return nullptr;
    auto* link = link_ != 0
                     ? static_cast<KeyboardLinkAccessible*>(QAccessible::accessibleInterface(link_))
                     : nullptr;
    if (link == nullptr || !link->IsCurrent()) {
        if (link_ != 0) QAccessible::deleteAccessibleInterface(link_);
        link_ = QAccessible::registerAccessibleInterface(
            new KeyboardLinkAccessible(Page(), start, end));
    }
    return QAccessible::accessibleInterface(link_);
}

int HelpPageAccessible::childCount() const {
    return QAccessibleWidget::childCount() + (HasKeyboardLink() ? 1 : 0);
}

QAccessibleInterface* HelpPageAccessible::child(int index) const {
    if (index == QAccessibleWidget::childCount()) return KeyboardLink();
    return QAccessibleWidget::child(index);
}

int HelpPageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (link_ != 0 && child == QAccessible::accessibleInterface(link_)) {
        return static_cast<const KeyboardLinkAccessible*>(child)->IsCurrent()
                   ? QAccessibleWidget::childCount()
                   : -1;
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* HelpPageAccessible::focusChild() const {
    QAccessibleInterface* link = Page()->hasFocus() ? KeyboardLink() : nullptr;
    return link != nullptr ? link : QAccessibleWidget::focusChild();
}

QTextBrowser* HelpPageAccessible::Page() const {
    return static_cast<QTextBrowser*>(widget());
}

void* HelpPageAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State HelpPageAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString HelpPageAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return text(0, characterCount());
    return QAccessibleWidget::text(type);
}

int HelpPageAccessible::Clamped(int offset) const {
    return std::clamp(offset, 0, characterCount());
}

void HelpPageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    const QTextCursor cursor = Page()->textCursor();
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int HelpPageAccessible::selectionCount() const {
    // The keyboard's link is told as the focus, not as a selection.
    return Page()->textCursor().hasSelection() && !HasKeyboardLink() ? 1 : 0;
}

void HelpPageAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void HelpPageAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Page()->textCursor();
    cursor.clearSelection();
    Page()->setTextCursor(cursor);
}

void HelpPageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Page()->textCursor();
    cursor.setPosition(Clamped(startOffset));
    cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
    Page()->setTextCursor(cursor);
}

int HelpPageAccessible::cursorPosition() const {
    return Page()->textCursor().position();
}

void HelpPageAccessible::setCursorPosition(int position) {
    QTextCursor cursor = Page()->textCursor();
    cursor.setPosition(Clamped(position));
    Page()->setTextCursor(cursor);
}

QString HelpPageAccessible::text(int startOffset, int endOffset) const {
    QTextCursor cursor(Page()->document());
    cursor.setPosition(Clamped(startOffset));
    return ReadableText(cursor, Clamped(endOffset));
}

int HelpPageAccessible::characterCount() const {
    // The document ends with a paragraph separator of its own that no cursor can pass.
    QTextCursor cursor(Page()->document());
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
}

QRect HelpPageAccessible::characterRect(int offset) const {
    QTextBrowser* page = Page();
    QTextCursor cursor(page->document());
    cursor.setPosition(Clamped(offset));
    QRect rect = page->cursorRect(cursor);
    // The character runs from its own caret place to the next one on the same line.
    if (offset < characterCount()) {
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect next = page->cursorRect(cursor);
        if (next.top() == rect.top() && next.left() > rect.left()) {
            rect.setRight(next.left() - 1);
        }
    }
    return QRect(page->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int HelpPageAccessible::offsetAtPoint(const QPoint& point) const {
    QTextBrowser* page = Page();
    const QPoint local = page->viewport()->mapFromGlobal(point);
    if (!page->viewport()->rect().contains(local)) return -1;
    return page->cursorForPosition(local).position();
}

void HelpPageAccessible::scrollToSubstring(int startIndex, int endIndex) {
    (void)endIndex;
    // The start of the text is brought to the top of the view unless it is in view already.
    QTextBrowser* page = Page();
    QTextCursor cursor(page->document());
    cursor.setPosition(Clamped(startIndex));
    const QRect start = page->cursorRect(cursor);
    if (start.top() < 0 || start.bottom() > page->viewport()->height()) {
        QScrollBar* bar = page->verticalScrollBar();
        bar->setValue(bar->value() + start.top());
    }
}

QString HelpPageAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // No text attributes are told: the whole text is one run.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace kelmora
