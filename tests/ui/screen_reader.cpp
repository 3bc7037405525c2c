// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_reader.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <algorithm>

namespace kelmora::access_tests {

namespace {

// Qt's update handler is a plain function without a context argument, so this pointer leads it to
// the reader. It holds one reader at a time.
ScreenReader* listening = nullptr;

void SetPlatformAccessibility(bool active) {
    // A platform without accessibility support gives null, and the switch then does nothing.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (accessibility != nullptr) accessibility->setActive(active);
}

}  // namespace

ScreenReader::ScreenReader() {
    // The pointer and the handler are set before the activation, so that events it causes are
    // already heard. The destructor goes the opposite way.
    listening = this;
    QAccessible::installUpdateHandler(&ScreenReader::Listen);
    SetPlatformAccessibility(true);
}

ScreenReader::~ScreenReader() {
    SetPlatformAccessibility(false);
    QAccessible::installUpdateHandler(nullptr);
    listening = nullptr;
}

void ScreenReader::Listen(QAccessibleEvent* event) {
    if (listening == nullptr) return;
    // Names are asked only of state changes, focus and parts of widgets: other events also come
    // from widgets that are being made or destroyed.
    QString name;
    if (event->type() == QAccessible::StateChanged || event->type() == QAccessible::Focus ||
        event->object() == nullptr) {
        if (const QAccessibleInterface* iface = event->accessibleInterface()) {
            name = iface->text(QAccessible::Name);
        }
    }
    // The event lives only for this call, so its values are copied. The object's address is kept
    // just for comparing, as the object may be gone by the time of a count.
    listening->heard_.push_back({event->type(), event->object(), name, event->child()});
}

// Counts the object's events whatever their child: one for child 2 and one for the object itself
// (-1) make two.
int ScreenReader::Count(QAccessible::Event type, const QObject* object) const {
    return static_cast<int>(std::count_if(heard_.begin(), heard_.end(), [&](const Heard& h) {
        return h.type == type && h.object == object;
    }));
}

int ScreenReader::Count(QAccessible::Event type, const QObject* object, int child) const {
    return static_cast<int>(std::count_if(heard_.begin(), heard_.end(), [&](const Heard& h) {
        return h.type == type && h.object == object && h.child == child;
    }));
}

// Searches from the newest back. The name is also empty if that event was of a kind whose name
// Listen does not ask.
QString ScreenReader::Last(QAccessible::Event type) const {
    const auto last = std::find_if(heard_.rbegin(), heard_.rend(),
                                   [type](const Heard& h) { return h.type == type; });
    return last == heard_.rend() ? QString() : last->name;
}

// Matches the name as it was when the event came, so a later renaming does not alter the count.
int ScreenReader::Count(QAccessible::Event type, const QString& name) const {
    return static_cast<int>(std::count_if(heard_.begin(), heard_.end(), [&](const Heard& h) {
        return h.type == type && h.name == name;
    }));
}

}  // namespace kelmora::access_tests
