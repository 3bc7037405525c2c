// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/help_page_browser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace kelmora {

namespace {

// Whether the view shows the address itself rather than handing it to the desktop.
bool IsOwnPage(const QUrl& url) {
    // A link comes resolved against the page it is on; one that stays relative had no page to
    // be resolved against and names nothing the desktop could open.
    const QString scheme = url.scheme();
    return scheme == QLatin1String("qthelp") || scheme == QLatin1String("qrc") || url.isRelative();
}

}  // namespace

HelpPageBrowser::HelpPageBrowser(const QHelpEngineCore& engine, ProblemReporter reportProblem,
                                 QWidget* parent)
    : QTextBrowser(parent), engine_(engine), reportProblem_(std::move(reportProblem)) {
    // Left to itself the browser would hand every full address to the desktop, the help file's
    // own qthelp:// pages included; links are followed here instead.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpPageBrowser::FollowLink);
    connect(this, &QTextBrowser::sourceChanged, this, [this] { linkStart_ = linkEnd_ = -1; });
}

QVariant HelpPageBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp")) {
        return engine_.fileData(name.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery));
    }
    return QTextBrowser::loadResource(type, name);
}

bool HelpPageBrowser::focusNextPrevChild(bool next) {
    const QTextCursor before = textCursor();
    // The browser moves to the next link of the page while there is one; after the last the
    // keyboard leaves the page.
    const bool handled = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor after = textCursor();
    if (hasFocus() && after.hasSelection() &&
        (after.selectionStart() != before.selectionStart() ||
         after.selectionEnd() != before.selectionEnd())) {
        linkStart_ = after.selectionStart();
        linkEnd_ = after.selectionEnd();
        emit LinkFocused();
    }
    return handled;
}

bool HelpPageBrowser::KeyboardLink(int* start, int* end) const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() || cursor.selectionStart() != linkStart_ ||
        cursor.selectionEnd() != linkEnd_) {
        return false;
    }
    *start = linkStart_;
    *end = linkEnd_;
    return true;
}

void HelpPageBrowser::FollowLink(const QUrl& url) {
    if (IsOwnPage(url)) {
        setSource(url);
    } else if (!QDesktopServices::openUrl(url)) {
        reportProblem_(LinkProblemText(url));
    }
}

}  // namespace kelmora
