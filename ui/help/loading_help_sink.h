// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <memory>

#include "ui/help/help_file_locator.h"
#include "ui/help/help_problem.h"
#include "ui/help/help_problem_box.h"
#include "ui/help/help_topic.h"
#include "ui/help/help_viewer_library.h"

namespace kelmora {

// The program's help sink. The first request loads the help viewer's library (LoadHelpViewer)
// and has it make the viewer's sink, in the language the game speaks, which is handed that
// request and every later one: until then the program holds nothing of the viewer. When the
// library cannot be loaded, the problem reporter is handed a message that names the cause; the
// request is then dropped, the game goes on, and the next request tries again.
class LoadingHelpSink : public HelpSink {
  public:
    // The library is looked for in libraryDirs, the help file in helpSearchDirs.
    explicit LoadingHelpSink(QStringList libraryDirs = HelpViewerLibraryDirs(),
                             QStringList helpSearchDirs = HelpSearchDirs(),
                             ProblemReporter reportProblem = ShowHelpProblemBox);
    ~LoadingHelpSink() override;

    void Show(HelpTopic topic) override;
    void Close() override;

    // The viewer's sink, null until the library has been loaded.
    HelpSink* Loaded() const { return loaded_.get(); }

  private:
    QStringList libraryDirs_;
    QStringList helpSearchDirs_;
    ProblemReporter reportProblem_;
    std::unique_ptr<HelpSink> loaded_;
};

}  // namespace kelmora
