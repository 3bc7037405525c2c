// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <variant>

#include "ui/help/help_problem.h"

class QHelpEngine;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;

namespace kelmora {

class CollatedKeywords;
class HelpPageBrowser;

// The program's help window: the contents tree and the keyword index (with a filter field) of
// the help file on the left, the page on the right, with Back and Forward.
//
// The help engine reads the help file through its collection, which the build makes beside it
// (HelpCollectionFile()), and opens that read-only: the viewer writes no file.
class HelpViewer : public QWidget {
    Q_OBJECT
    // What the window shows, also readable by name through Qt's meta-object: the program loads
    // the viewer's library at run time and knows the viewer only as a widget.
    Q_PROPERTY(QUrl currentPage READ CurrentPage)
    Q_PROPERTY(bool indexShown READ IndexShown)
    Q_PROPERTY(QString indexFilter READ IndexFilter)
    Q_PROPERTY(QString collectionFile READ CollectionFile CONSTANT)
  public:
    // The viewer on the help file, or why there is none.
    using OpenResult = std::variant<std::unique_ptr<HelpViewer>, HelpProblem>;

    // Opens the help file with its collection, for a game that speaks language (English: ""):
    // the index is in that language's order, and the viewer's own page in that language where it
    // has one. A link of a page that no program on the desktop takes is told of through
    // reportProblem.
    static OpenResult Open(const QString& helpFilePath, const QString& language,
                           ProblemReporter reportProblem);
    ~HelpViewer() override;

    // The commands of a help request.
    void ShowContents();                       // the contents page of the help file
    void ShowHelpOnHelp();                     // the viewer's own page on how to use help
    void ShowKeyword(const QString& keyword);  // the topic under the keyword; "" = the index
    void ShowContext(int context);             // the topic with the context number

    // Shows the window, in front and active.
    void Present();

    // What the window shows.
    QUrl CurrentPage() const;
    bool IndexShown() const;
    QString IndexFilter() const;
    QStringList IndexKeywords() const;                 // the keywords the index list shows now
    bool IsIndexReady() const { return indexReady_; }  // the index has been read from the file

    // The collection the help engine reads, beside the help file.
    QString CollectionFile() const;

    // The viewer's own page on how to use help, a resource of the program.
    static const QUrl kHelpOnHelpPage;

  private:
    HelpViewer(std::unique_ptr<QHelpEngine> engine, const QString& helpNamespace,
               const QString& language, ProblemReporter reportProblem);

    void ShowPage(const QUrl& url);
    // A page a help command asks for, with the keyboard on it: a screen reader reads it from
    // its first line.
    void ShowPageToRead(const QUrl& url);
    void ShowIndex(const QString& filter);
    void ApplyIndexFilter();
    // Opens the first page filed under the index's keyword in that row.
    void ShowKeywordAt(const QModelIndex& row);
    void SelectInContents(const QUrl& url);

    std::unique_ptr<QHelpEngine> engine_;
    QString language_;
    QUrl contentsPage_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    CollatedKeywords* keywords_ = nullptr;
    HelpPageBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    bool indexReady_ = false;
};

}  // namespace kelmora
