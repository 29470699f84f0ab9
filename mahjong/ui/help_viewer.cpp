// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

#include "look.h"
#include "program_folders.h"
#include "translations.h"

namespace zenvale {

namespace {

QString helpTitle() {
    // The help title is used alone, or as the suffix after a page's own title.
    return HelpViewer::tr("Zenvale ヘルプ");
}

// The help window of an owner (or of the program, for help asked without a window).
QPointer<HelpViewer> g_ownerlessViewer;

// Names and paths are escaped before they go into the missing-file HTML, so characters such as <
// or & in them show as text.
QString escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

QStringList helpFileCandidates(const QString& programFolder, const QString& helpFile) {
    QStringList paths;
    const QFileInfo given(helpFile);
    // An absolute path is cleaned and tried first. The standard places then get only its file
    // name, and any duplicate of a path already listed is skipped.
    if (given.isAbsolute()) paths << QDir::cleanPath(helpFile);
    for (const QString& p : records::dataFileCandidates(programFolder, given.fileName()))
        if (!paths.contains(p)) paths << p;
    return paths;
}

QString findHelpFile(const QString& programFolder, const QString& helpFile) {
    // Only a regular file counts. The empty result tells openFile to show the missing-file
    // message.
    for (const QString& p : helpFileCandidates(programFolder, helpFile))
        if (QFileInfo(p).isFile()) return p;
    return QString();
}

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(helpTitle());
    setWindowIcon(look::programIcon());
    // An owned window is only hidden when closed, so showHelpFrom can find it again by its object
    // name and reuse it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 540);

    auto makeButton = [this](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        return b;
    };
    back_ = makeButton(tr("◀ 戻る"), tr("前のページに戻る (Alt+←)"));
    forward_ = makeButton(tr("進む ▶"), tr("次のページに進む (Alt+→)"));
    home_ = makeButton(tr("目次"), tr("このファイルの目次を表示する"));
    // Both buttons start disabled; the browser's backwardAvailable and forwardAvailable signals
    // enable them later.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    contents_ = new QTreeWidget(this);
    contents_->setHeaderLabel(tr("目次"));
    contents_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    contents_->setMinimumWidth(150);

    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    // Links are followed inside the browser itself, never handed to the desktop.
    browser_->setOpenExternalLinks(false);
    QFont pageFont = look::font(10.5);
    browser_->setFont(pageFont);
    // The document's default font is set as well, because HTML pages are laid out with it rather
    // than with the widget's font.
    browser_->document()->setDefaultFont(pageFont);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    // On resizing, the contents pane keeps its width and the page takes all the extra space.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({190, 570});

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // Every change of page, whether by link, history or home, goes through sourceChanged, which
    // keeps file_ and the contents in step.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::sourceChanged);
    // Both a click and an activation (Enter, double-click) jump to the entry.
    connect(contents_, &QTreeWidget::itemClicked, this, &HelpViewer::followContentsEntry);
    connect(contents_, &QTreeWidget::itemActivated, this, &HelpViewer::followContentsEntry);
}

void HelpViewer::openFile(const QString& path, const QStringList& lookedIn) {
    if (!path.isEmpty()) {
        const QUrl url = QUrl::fromLocalFile(path);
        // Opening the file shown again returns to its top, the contents.
        if (browser_->source().adjusted(QUrl::RemoveFragment) == url) {
            browser_->setSource(url, QTextDocument::HtmlResource);
            browser_->verticalScrollBar()->setValue(0);
        } else {
            // A different file starts with an empty history, so Back never leads into the file
            // shown before.
            browser_->clearHistory();
            browser_->setSource(url, QTextDocument::HtmlResource);
        }
        return;
    }
    // A missing file: say which file and where it was looked for, and nothing else.
    file_.clear();
    browser_->clearHistory();
    browser_->setSource(QUrl());
    // The file name is taken from the first place tried: "/opt/z/zenvale.hlp" gives "zenvale.hlp".
    const QString name = lookedIn.isEmpty() ? QString() : QFileInfo(lookedIn.first()).fileName();
    QString html = tr("<h2>ヘルプファイルが見つかりません</h2><p>ヘルプファイル「%1」が見つかりません。</p>"
                      "<p>探した場所:</p><ul>")
                       .arg(escaped(name));
    for (const QString& p : lookedIn) html += QStringLiteral("<li>%1</li>").arg(escaped(QDir::toNativeSeparators(p)));
    html += tr("</ul><p>ゲームを入れ直すと、ヘルプファイルも元に戻ります。</p>");
    browser_->setHtml(html);
    setWindowTitle(helpTitle());
    // The contents are rebuilt from the message itself, so its one heading becomes the only entry.
    rebuildContents();
}

void HelpViewer::sourceChanged(const QUrl& changedTo) {
    // A link names the next page relative to the page shown.
    const QUrl source = changedTo.isRelative() && !file_.isEmpty() ? QUrl::fromLocalFile(file_).resolved(changedTo)
                                                                    : changedTo;
    // Only local files are tracked; a non-local source leaves the title and the contents as they
    // were.
    if (!source.isLocalFile()) return;
    const QString path = source.toLocalFile();
    // A jump to an anchor within the shown file keeps its contents tree, because the path is
    // unchanged.
    if (path == file_) return;
    file_ = path;
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? helpTitle() : title + QStringLiteral(" - ") + helpTitle());
    rebuildContents();
}

// The contents are the headings of the page (levels 1 to 3), nested by level. An entry leads to
// the anchor named in its heading, or to the heading itself when it has none.
void HelpViewer::rebuildContents() {
    contents_->clear();
    // open is the chain of ancestors of the last entry. A new heading pops every entry of its
    // level or deeper. For h1, h2, h3, h2, the second h2 pops h3 and h2 and hangs under h1.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;  // level, item: the path to the last entry
    const QTextDocument* doc = browser_->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 3) continue;
        const QString text = block.text().simplified();
        if (text.isEmpty()) continue;
        QString anchor;
        // The first fragment that carries an anchor name supplies the anchor.
        for (auto it = block.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (!names.isEmpty()) anchor = names.first();
        }
        while (!open.empty() && open.back().first >= level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(open.back().second);
        item->setText(0, text);
        item->setData(0, Qt::UserRole, anchor);
        // The heading's position is kept as well, for the headings that have no anchor.
        item->setData(0, Qt::UserRole + 1, block.position());
        open.emplace_back(level, item);
    }
    contents_->expandAll();
}

void HelpViewer::followContentsEntry(QTreeWidgetItem* item) {
    if (!item) return;
    const QString anchor = item->data(0, Qt::UserRole).toString();
    // An anchor is reached through setSource, which records a history step. Without an anchor, or
    // on the missing-file message, the cursor is moved to the stored heading position instead.
    if (!anchor.isEmpty() && !file_.isEmpty()) {
        QUrl url = QUrl::fromLocalFile(file_);
        url.setFragment(anchor);
        browser_->setSource(url, QTextDocument::HtmlResource);
        return;
    }
    QTextCursor cursor(browser_->document());
    cursor.setPosition(item->data(0, Qt::UserRole + 1).toInt());
    browser_->setTextCursor(cursor);
    browser_->ensureCursorVisible();
}

void HelpViewer::showEvent(QShowEvent* event) {
    // The window is centred on every showing, not only the first.
    look::centreOnScreen(this);
    QWidget::showEvent(event);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window. An owned window is only hidden by this; the ownerless one is
    // deleted.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Alt+Left and Alt+Right go through the browser's history, as the button tips say.
    if (event->modifiers() & Qt::AltModifier) {
        if (event->key() == Qt::Key_Left) {
            browser_->backward();
            return;
        }
        if (event->key() == Qt::Key_Right) {
            browser_->forward();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QString helpFileInLanguage(const QString& helpFile) {
    if (uiLanguage() == Language::Japanese) return helpFile;
    // The language code goes before the last dot: "zenvale.hlp" becomes "zenvale_en.hlp". A name
    // without a dot gets the suffix at its end: "help" becomes "help_en".
    const qsizetype dot = helpFile.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('_') + QLatin1String(languageCode(uiLanguage()).data());
    return dot < 0 ? helpFile + suffix : helpFile.left(dot) + suffix + helpFile.mid(dot);
}

HelpViewer* showHelpFrom(QWidget* owner, const QString& programFolder, const QString& helpFile) {
    HelpViewer* viewer = nullptr;
    if (owner) {
        // Only a direct child named "helpViewer" is reused, so each owner has at most one help
        // window.
        viewer = owner->findChild<HelpViewer*>(QStringLiteral("helpViewer"), Qt::FindDirectChildrenOnly);
        if (!viewer) viewer = new HelpViewer(owner);
    } else {
        if (!g_ownerlessViewer) {
            g_ownerlessViewer = new HelpViewer(nullptr);
            // The ownerless window is deleted on close. The QPointer then reads null, and the next
            // call builds a new window.
            g_ownerlessViewer->setAttribute(Qt::WA_DeleteOnClose, true);
        }
        viewer = g_ownerlessViewer;
    }
    // A missing file arrives as an empty path, together with every place tried for the message.
    viewer->openFile(findHelpFile(programFolder, helpFile), helpFileCandidates(programFolder, helpFile));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void fnShowHelp(QWidget* owner, const QString& helpFile) {
    // The places are looked up from the folder of the running program.
    showHelpFrom(owner, QCoreApplication::applicationDirPath(), helpFile);
}

}  // namespace zenvale
