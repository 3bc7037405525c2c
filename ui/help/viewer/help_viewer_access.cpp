// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/help_viewer_access.h"

#include "ui/help/viewer/help_page_accessible.h"
#include "ui/help/viewer/help_page_browser.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWidget>

namespace kelmora {

namespace {

// The dynamic properties that mark the viewer, its page and the tabs' pages for the factory.
constexpr char kViewerProperty[] = "kelmoraHelpViewer";
constexpr char kPageProperty[] = "kelmoraHelpPage";
constexpr char kTabPagesProperty[] = "kelmoraHelpTabPages";

// The viewer is a window of its own, which a screen reader calls a frame (a plain widget would be
// a filler); the page's text reaches the screen reader without the document's markers. The stack
// of the tabs' pages only lays them out: as a filler it is passed over where a screen reader says
// where the focus is (Qt's own "layered pane" would be read before the contents tree).
QAccessibleInterface* ViewerFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (object->property(kViewerProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (object->property(kTabPagesProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Client);
    }
    if (object->property(kPageProperty).toBool()) {
        if (auto* page = qobject_cast<QTextBrowser*>(object)) return new HelpPageAccessible(page);
    }
    return nullptr;
}

// Marks the widget for the factory; an interface Qt made for it before (isOurs tells them apart)
// is dropped, so that the factory's is made when it is next asked for.
template <typename IsOurs>
void MarkForFactory(QWidget& widget, const char* property, IsOurs isOurs) {
    widget.setProperty(property, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && !isOurs(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// The page tells the screen reader which of its links has the keyboard: Tab and Shift+Tab select
// the next or previous link, which takes the focus as a link of the page (Orca: "The rules
// link"). Qt's text view says nothing of it. A new page, as Enter on a link opens, gives the focus
// back to the page, which a screen reader then reads from its first line.
void TellFocusedLinks(HelpPageBrowser& page) {
    QObject::connect(&page, &HelpPageBrowser::LinkFocused, &page, [&page] {
        if (!QAccessible::isActive()) return;
        auto* iface =
            dynamic_cast<HelpPageAccessible*>(QAccessible::queryAccessibleInterface(&page));
        if (QAccessibleInterface* link = iface != nullptr ? iface->KeyboardLink() : nullptr) {
            QAccessibleEvent event(link, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
    QObject::connect(&page, &QTextBrowser::sourceChanged, &page, [&page] {
        if (!QAccessible::isActive() || !page.hasFocus()) return;
        QAccessibleEvent event(&page, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
}

template <typename W>
void Name(QWidget& viewer, const QString& name) {
    if (auto* part = viewer.findChild<W*>()) part->setAccessibleName(name);
}

}  // namespace

void MakeHelpViewerAccessible(QWidget& viewer) {
    static const bool installed = [] {
        QAccessible::installFactory(&ViewerFactory);
        return true;
    }();
    (void)installed;
    MarkForFactory(viewer, kViewerProperty,
                   [](QAccessibleInterface* made) { return made->role() == QAccessible::Window; });
    if (auto* page = viewer.findChild<QTextBrowser*>()) {
        MarkForFactory(*page, kPageProperty, [](QAccessibleInterface* made) {
            return dynamic_cast<HelpPageAccessible*>(made) != nullptr;
        });
        if (auto* browser = qobject_cast<HelpPageBrowser*>(page)) TellFocusedLinks(*browser);
    }

    if (auto* tabs = viewer.findChild<QTabWidget*>()) {
        if (auto* pages = tabs->findChild<QStackedWidget*>()) {
            MarkForFactory(*pages, kTabPagesProperty, [](QAccessibleInterface* made) {
                return made->role() == QAccessible::Client;
            });
        }
    }

    Name<QTabWidget>(viewer, QCoreApplication::translate("HelpViewerAccess", "Topics"));
    Name<QHelpContentWidget>(viewer, QCoreApplication::translate("HelpViewerAccess", "Contents"));
    Name<QHelpIndexWidget>(viewer, QCoreApplication::translate("HelpViewerAccess", "Index"));
    Name<QTextBrowser>(viewer, QCoreApplication::translate("HelpViewerAccess", "Help page"));
    Name<QSplitter>(viewer, QCoreApplication::translate("HelpViewerAccess", "Topics and page"));

    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, &viewer);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &viewer, &QWidget::close);
    }
}

}  // namespace kelmora
