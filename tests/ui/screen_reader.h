// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A screen reader for the accessibility tests: it makes Qt tell of every accessible change, as Qt
// does while a desktop screen reader listens, and keeps what it heard.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <vector>

namespace kelmora::access_tests {

struct Heard {
    QAccessible::Event type;
    const QObject* object;  // null for a part of a widget, such as one status panel
    QString name;    // for a state change, a focus or a part: the accessible name of what changed
    int child = -1;  // the child of the object the event is for, or -1 for the object
};

class ScreenReader {
  public:
    // Qt tells of changes only while its platform's accessibility is active. Only a desktop's
    // screen reader switches that on, so on the offscreen platform the reader does it through
    // Qt's platform interface.
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // How often a change of this type was heard for the object, or for a part named name.
    int Count(QAccessible::Event type, const QObject* object) const;
    int Count(QAccessible::Event type, const QString& name) const;
    // How often a change of this type was heard for the given child of the object.
    int Count(QAccessible::Event type, const QObject* object, int child) const;
    // The name of what the last change of this type was heard for (a part's, or for a focus or a
    // state change an object's), empty before any.
    QString Last(QAccessible::Event type) const;
    void Forget() { heard_.clear(); }

  private:
    static void Listen(QAccessibleEvent* event);

    std::vector<Heard> heard_;
};

}  // namespace kelmora::access_tests
