#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/help/help_file_locator.h"
#include "ui/help/help_request.h"

namespace kelmora {

class HelpViewer;

// Carries out help requests with the program's help viewer. The help file is looked for in the
// search folders at each request until it has been opened once. When it cannot be found or read
// the problem reporter is handed a message naming the file and the folders searched (by default
// a warning box); the request is then dropped and the game goes on.
class ViewerHelpSink : public HelpSink {
  public:
    using ProblemReporter = std::function<void(const QString& message)>;

    explicit ViewerHelpSink(QStringList searchDirs = HelpSearchDirs(),
                            ProblemReporter reportProblem = ShowProblemBox);
    ~ViewerHelpSink() override;

    void Show(const HelpRequest& request) override;

    // The viewer, null until a request has opened the help file.
    HelpViewer* Viewer() const { return viewer_.get(); }

    static void ShowProblemBox(const QString& message);

  private:
    bool OpenViewer(const QString& fileName);

    QStringList searchDirs_;
    ProblemReporter reportProblem_;
    QString openedFile_;
    std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace kelmora
