// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/help_viewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "ui/help/help_file_locator.h"
#include "ui/help/viewer/collated_keywords.h"
#include "ui/help/viewer/help_on_help_page.h"
#include "ui/help/viewer/help_page_browser.h"
#include "ui/help/viewer/help_viewer_access.h"

namespace kelmora {

namespace {

// Where the contents page lies in the help file: the virtual folder of res/help/kelmora.qhp
// and its top section's page.
constexpr char kContentsPagePath[] = "/kelmora/index.html";

// The topic of help context number n carries the keyword identifier "context-n".
QString ContextIdentifier(int context) {
    return QStringLiteral("context-%1").arg(context);
}

// Opens every topic of the tree under parent that has subtopics. Only those: a topic without any
// that the tree holds open would tell a screen reader that it is expanded (as expandAll() leaves
// it).
void ExpandTopicsWithSubtopics(QTreeView& tree, const QModelIndex& parent) {
    const QAbstractItemModel& model = *tree.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex topic = model.index(row, 0, parent);
        if (model.rowCount(topic) == 0) continue;
        tree.expand(topic);
        ExpandTopicsWithSubtopics(tree, topic);
    }
}

// Whether the engine's collection registers the help file itself under its namespace, not some
// other file (as a collection left from another help file would).
bool RegistersHelpFile(QHelpEngineCore& engine, const QString& helpNamespace,
                       const QString& helpFilePath) {
    const QString registered = engine.documentationFileName(helpNamespace);
    return !registered.isEmpty() &&
           QFileInfo(registered).canonicalFilePath() == QFileInfo(helpFilePath).canonicalFilePath();
}

// The size the viewer opens at.
constexpr QSize kOpeningSize(760, 520);

// Where the screen's available area is too small for it, the viewer opens smaller, within it and
// in its middle, the frame the window manager adds included: at seven eighths of the area.
std::optional<QRect> SmallScreenPlace(const QScreen* screen) {
    if (screen == nullptr) return std::nullopt;
    const QRect area = screen->availableGeometry();
    const QSize size = kOpeningSize.boundedTo(area.size() * 7 / 8);
    if (size == kOpeningSize) return std::nullopt;
    QRect place(QPoint(), size);
    place.moveCenter(area.center());
    return place;
}

// The locale whose order the index follows: the game's language.
QLocale GameLocale(const QString& language) {
    return language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
}

}  // namespace

const QUrl HelpViewer::kHelpOnHelpPage(QStringLiteral("qrc:/help_viewer/how_to_use_help.html"));

HelpViewer::OpenResult HelpViewer::Open(const QString& helpFilePath, const QString& language,
                                        ProblemReporter reportProblem) {
    // Help files and their collections are SQLite databases, read through Qt's driver plugin:
    // without it every help file would look unreadable.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        return HelpProblem{HelpFailure::NoSqliteDriver, {}};
    }
    const QString helpNamespace = QHelpEngineCore::namespaceName(helpFilePath);
    if (helpNamespace.isEmpty()) return HelpProblem{HelpFailure::NotAHelpFile, {helpFilePath}};

    const QString collection = HelpCollectionFile(helpFilePath);
    const QFileInfo collectionInfo(collection);
    if (!collectionInfo.isFile() || !collectionInfo.isReadable()) {
        return HelpProblem{HelpFailure::NoCollection, {collection}};
    }
    // Read-only, the engine neither makes nor changes the collection; it only reads it and the
    // help file registered in it.
    auto engine = std::make_unique<QHelpEngine>(collection);
    engine->setReadOnly(true);
    if (!engine->setupData() || !RegistersHelpFile(*engine, helpNamespace, helpFilePath)) {
        return HelpProblem{HelpFailure::NotAHelpFile, {collection}};
    }
    return std::unique_ptr<HelpViewer>(
        new HelpViewer(std::move(engine), helpNamespace, language, std::move(reportProblem)));
}

HelpViewer::HelpViewer(std::unique_ptr<QHelpEngine> engine, const QString& helpNamespace,
                       const QString& language, ProblemReporter reportProblem)
    : QWidget(nullptr, Qt::Window), engine_(std::move(engine)), language_(language) {
    contentsPage_.setScheme(QStringLiteral("qthelp"));
    contentsPage_.setHost(helpNamespace);
    contentsPage_.setPath(QString::fromLatin1(kContentsPagePath));

    setWindowTitle(QCoreApplication::translate("HelpViewer", "Kelmora Help"));
    resize(kOpeningSize);

    back_ = new QPushButton(QCoreApplication::translate("HelpViewer", "&Back"));
    forward_ = new QPushButton(QCoreApplication::translate("HelpViewer", "&Forward"));
    back_->setObjectName(QStringLiteral("Back"));
    forward_->setObjectName(QStringLiteral("Forward"));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();

    QHelpContentWidget* contents = engine_->contentWidget();
    QHelpIndexWidget* index = engine_->indexWidget();
    keywords_ = new CollatedKeywords(*engine_->indexModel(), GameLocale(language_), this);
    index->setModel(keywords_);
    indexFilter_ = new QLineEdit;
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* filterLabel = new QLabel(
        QCoreApplication::translate("HelpViewer", "&Type the first letters of the keyword:"));
    filterLabel->setBuddy(indexFilter_);
    indexLayout->addWidget(filterLabel);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index);

    tabs_ = new QTabWidget;
    tabs_->addTab(contents, QCoreApplication::translate("HelpViewer", "&Contents"));
    tabs_->addTab(indexPage, QCoreApplication::translate("HelpViewer", "&Index"));

    browser_ = new HelpPageBrowser(*engine_, std::move(reportProblem));
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 520});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter);
    if (const std::optional<QRect> place = SmallScreenPlace(screen())) {
        // Its parts give up their own least sizes rather than push it off the screen.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        setGeometry(*place);
    }
    MakeHelpViewerAccessible(*this);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::SelectInContents);

    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpViewer::ShowPage);
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        ExpandTopicsWithSubtopics(*contents, QModelIndex());
        SelectInContents(CurrentPage());
    });

    // The list shows the keywords in the language's order, which the index widget's own links do
    // not follow: a keyword chosen opens its first page from here.
    connect(index, &QAbstractItemView::activated, this, &HelpViewer::ShowKeywordAt);
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpViewer::ApplyIndexFilter);
    connect(indexFilter_, &QLineEdit::returnPressed, this,
            [this, index] { ShowKeywordAt(index->currentIndex()); });
    // The index is read in the background; a filter typed or asked for meanwhile is applied
    // once it is there.
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this, [this] {
        indexReady_ = true;
        ApplyIndexFilter();
    });
}

HelpViewer::~HelpViewer() {
    // The contents tree and the index list show the engine's models: they go before the engine,
    // and nothing the models still report reaches this window.
    engine_->contentModel()->disconnect(this);
    engine_->indexModel()->disconnect(this);
    delete tabs_;
    delete browser_;
}

void HelpViewer::ShowContents() {
    tabs_->setCurrentIndex(0);
    ShowPageToRead(contentsPage_);
}

void HelpViewer::ShowHelpOnHelp() {
    ShowPageToRead(HelpOnHelpPage(language_));
}

void HelpViewer::ShowKeyword(const QString& keyword) {
    if (keyword.isEmpty()) {
        ShowIndex(QString());
        return;
    }
    const QList<QHelpLink> documents = engine_->documentsForKeyword(keyword);
    if (documents.isEmpty()) {
        // Nothing is filed under the keyword: the index, from where it would stand.
        ShowIndex(keyword);
        return;
    }
    ShowPageToRead(documents.first().url);
}

void HelpViewer::ShowContext(int context) {
    const QList<QHelpLink> documents = engine_->documentsForIdentifier(ContextIdentifier(context));
    if (documents.isEmpty()) {
        ShowContents();
        return;
    }
    tabs_->setCurrentIndex(0);
    ShowPageToRead(documents.first().url);
}

void HelpViewer::Present() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

QUrl HelpViewer::CurrentPage() const {
    return browser_->source();
}

bool HelpViewer::IndexShown() const {
    return tabs_->currentIndex() == 1;
}

QString HelpViewer::IndexFilter() const {
    return indexFilter_->text();
}

QStringList HelpViewer::IndexKeywords() const {
    QStringList keywords;
    for (int row = 0; row < keywords_->rowCount(); ++row) keywords << keywords_->Keyword(row);
    return keywords;
}

QString HelpViewer::CollectionFile() const {
    return engine_->collectionFile();
}

void HelpViewer::ShowPage(const QUrl& url) {
    browser_->setSource(url);
}

void HelpViewer::ShowPageToRead(const QUrl& url) {
    ShowPage(url);
    browser_->setFocus();
}

void HelpViewer::ShowIndex(const QString& filter) {
    tabs_->setCurrentIndex(1);
    indexFilter_->setText(filter);
    ApplyIndexFilter();
    indexFilter_->selectAll();
    indexFilter_->setFocus();
    if (CurrentPage().isEmpty()) ShowPage(contentsPage_);
}

void HelpViewer::ShowKeywordAt(const QModelIndex& row) {
    if (!row.isValid()) return;
    const QList<QHelpLink> documents = engine_->documentsForKeyword(row.data().toString());
    if (!documents.isEmpty()) ShowPage(documents.first().url);
}

void HelpViewer::ApplyIndexFilter() {
    const QString filter = indexFilter_->text();
    engine_->indexModel()->filter(filter);
    const int best = keywords_->BestMatch(filter);
    if (best >= 0) engine_->indexWidget()->setCurrentIndex(keywords_->index(best, 0));
}

void HelpViewer::SelectInContents(const QUrl& url) {
    QHelpContentWidget* contents = engine_->contentWidget();
    const QModelIndex item = contents->indexOf(url.adjusted(QUrl::RemoveFragment));
    if (!item.isValid()) return;
    if (contents->hasFocus()) {
        contents->setCurrentIndex(item);
        return;
    }
    // Qt's tree tells a screen reader that its new current topic has the focus even while the
    // keyboard is elsewhere (as on the page, after Enter on a link), and the screen reader would
    // follow it there. Made current without the tree hearing of it, the topic is drawn as it
    // would be (the tree has no focus to draw), and the tree starts from it when it gets the
    // keyboard.
    {
        const QSignalBlocker quiet(contents->selectionModel());
        contents->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    }
    contents->scrollTo(item);
    contents->viewport()->update();
}

}  // namespace kelmora
