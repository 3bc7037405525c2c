#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace kelmora {

// The page view of the help viewer. Pages, style sheets and pictures of the help file
// (qthelp:// addresses) come from the help engine; the viewer's own pages (qrc:/) from the
// program's resources.
class HelpPageBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpPageBrowser(const QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

  private:
    const QHelpEngineCore& engine_;
};

}  // namespace kelmora
