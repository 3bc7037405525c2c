// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace kelmora {

// The folders where a user's program may keep files, each new, empty and private to one test:
// the home folder (HOME), the temporary folder (TMPDIR) and the user's runtime, cache, settings
// and data folders (XDG_RUNTIME_DIR, XDG_CACHE_HOME, XDG_CONFIG_HOME, XDG_DATA_HOME). They are
// removed with the object.
class PrivateFolders {
  public:
    PrivateFolders();
    bool IsValid() const { return valid_; }

    // Points the variables at the folders.
    void AddTo(QProcessEnvironment& environment) const;
    // Everything the folders hold, each entry as "VARIABLE/path/in/it"; empty while nothing was
    // put there.
    QStringList Contents() const;

  private:
    QTemporaryDir root_;
    bool valid_ = false;
};

}  // namespace kelmora
