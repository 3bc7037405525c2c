// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "ui/help/help_problem.h"
#include "ui/help/help_topic.h"

namespace kelmora {

class HelpViewer;

// Shows each topic asked for in the program's help viewer, opened on the first request and
// reused for every later one; the library's entry point makes it for the program. The help file
// is looked for in the search folders at each request until it has been opened once: the one of
// the language the game speaks ("Kelmora_de.hlp") where it is there, else "Kelmora.hlp". When the
// help cannot be shown the problem reporter is handed a message that names the cause: no help
// file in the folders searched, a file that is no help file, no SQLite driver in Qt, or no
// collection beside the help file. The request is then dropped and the game goes on. A link of a
// help page that no program on the desktop takes is reported the same way.
class ViewerHelpSink : public HelpSink {
  public:
    // The game speaks language (English: "").
    ViewerHelpSink(QStringList searchDirs, QString language, ProblemReporter reportProblem);
    ~ViewerHelpSink() override;

    void Show(HelpTopic topic) override;
    void Close() override;

    // The viewer, null until a request has opened the help file.
    HelpViewer* Viewer() const { return viewer_.get(); }

  private:
    // Opens the viewer on the help file unless it is open already; why not, when it cannot.
    std::optional<HelpProblem> OpenViewer();

    QStringList searchDirs_;
    QString language_;
    ProblemReporter reportProblem_;
    std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace kelmora
