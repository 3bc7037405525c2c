// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_viewer_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWidget>

namespace kelmora {

namespace {

// The dynamic property that marks the viewer for the factory.
constexpr char kViewerProperty[] = "kelmoraHelpViewer";

// A window of its own, which a screen reader calls a frame (a plain widget would be a filler).
QAccessibleInterface* ViewerFactory(const QString&, QObject* object) {
    // Qt offers an object that needs an interface to the installed factories. Null leaves it to
    // the others, so only widgets that carry the property get the window role.
    if (object == nullptr || !object->isWidgetType() ||
        !object->property(kViewerProperty).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// Names the first W found at any depth below the viewer; where there is none, nothing happens.
template <typename W>
void Name(QWidget& viewer, const char* name) {
    if (auto* part = viewer.findChild<W*>()) part->setAccessibleName(QString::fromLatin1(name));
}

}  // namespace

void MakeHelpViewerAccessible(QWidget& viewer) {
    // The static's initializer runs once, so a second viewer does not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&ViewerFactory);
        return true;
    }();
    (void)installed;
    // The mark has to be set before the query below, because ViewerFactory reads it.
    viewer.setProperty(kViewerProperty, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&viewer);
    // An interface made before the mark was set stays cached with its other role; deleting it lets
    // the next query reach ViewerFactory.
    if (made != nullptr && made->role() != QAccessible::Window) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }

    Name<QTabWidget>(viewer, "Topics");
    Name<QHelpContentWidget>(viewer, "Contents");
    Name<QHelpIndexWidget>(viewer, "Index");
    Name<QTextBrowser>(viewer, "Help page");
    Name<QSplitter>(viewer, "Topics and page");

    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, &viewer);
        // With the window context the keys work wherever the focus is in the viewer's window.
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &viewer, &QWidget::close);
    }
}

}  // namespace kelmora
