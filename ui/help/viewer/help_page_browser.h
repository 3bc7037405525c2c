// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

#include "ui/help/help_problem.h"

class QHelpEngineCore;

namespace kelmora {

// The page view of the help viewer. Pages, style sheets and pictures of the help file
// (qthelp:// addresses) come from the help engine; the viewer's own pages (qrc:/) from the
// program's resources.
//
// A link to a page of either kind opens in the view itself, so that Back and Forward retrace it;
// a link to anything else (a web page, a mail address, a file) is handed to the desktop, and
// when no program there takes it, the problem reporter is told.
class HelpPageBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpPageBrowser(const QHelpEngineCore& engine, ProblemReporter reportProblem,
                    QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // The link that Tab or Shift+Tab selected, while the text cursor's selection is still that
    // link's text: its start and end in the page's text. False when there is none.
    bool KeyboardLink(int* start, int* end) const;

  signals:
    // Tab or Shift+Tab has selected the next or previous link of the page (the text cursor's
    // selection), which Enter follows.
    void LinkFocused();

  protected:
    bool focusNextPrevChild(bool next) override;

  private:
    void FollowLink(const QUrl& url);

    const QHelpEngineCore& engine_;
    ProblemReporter reportProblem_;
    int linkStart_ = -1;  // the link Tab selected last
    int linkEnd_ = -1;
};

}  // namespace kelmora
