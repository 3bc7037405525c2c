// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <vector>

#include "ui/help/help_request.h"

namespace kelmora {

// Keeps every help request it is handed, in order.
class RecordingHelpSink : public HelpSink {
  public:
    void Show(const HelpRequest& request) override { Requests.push_back(request); }

    std::vector<HelpRequest> Requests;
};

// Environment variables changed for the life of the object; what they held before is put back
// when it is destroyed.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        // Latest first, so that a variable changed twice ends as it began.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet) {
                qputenv(it->name.constData(), it->value);
            } else {
                qunsetenv(it->name.constData());
            }
        }
    }

    void Set(const char* name, const QByteArray& value) {
        Save(name);
        qputenv(name, value);
    }
    void Unset(const char* name) {
        Save(name);
        qunsetenv(name);
    }

  private:
    struct Saved {
        QByteArray name;
        QByteArray value;
        bool wasSet = false;
    };
    void Save(const char* name) {
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }

    std::vector<Saved> saved_;
};

}  // namespace kelmora
