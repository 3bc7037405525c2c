/*
 * Shows help pages in a text browser by overriding loadResource, the call through which
 * QTextBrowser fetches pages, style sheets and pictures alike.
 */
#include "help_page_browser.h"

#include <QHelpEngineCore>

namespace kelmora {

HelpPageBrowser::HelpPageBrowser(const QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenLinks(true);
    setOpenExternalLinks(true);
}

QVariant HelpPageBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp")) {
        // The engine looks up whole files, so the fragment and query are cut off for the lookup.
        return engine_.fileData(name.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery));
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace kelmora
