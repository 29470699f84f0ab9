// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zenvale's own help window: a page of the help file in a text browser, the file's headings as a
// table of contents beside it, links within and between the help files, back and forward.
//
// Help files are HTML documents (UTF-8) named "*.hlp". They stand beside the program; an
// installed game keeps them in <program folder>/../share/zenvale/.

#include <QString>
#include <QUrl>
#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;

namespace zenvale {

// Opens the help window of `helpFile` at its contents. `helpFile` is a file name ("zenvale.hlp")
// or a full path; a missing file opens the window with a message that says which file was
// looked for and where. The window belongs to `owner`; asking again raises the same window.
void fnShowHelp(QWidget* owner, const QString& helpFile);

// The places where a help file is looked for, in order: the path itself when it is absolute,
// then beside the program, then the shared data folder of an installed game.
QStringList helpFileCandidates(const QString& programFolder, const QString& helpFile);

// The first candidate that exists, or the empty text.
QString findHelpFile(const QString& programFolder, const QString& helpFile);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);

    // Shows the file from its top (its contents), or the message for a missing file.
    // `lookedIn` lists the paths tried, for that message.
    void openFile(const QString& path, const QStringList& lookedIn);

    // The file shown, or empty after the missing-file message.
    const QString& currentFile() const { return file_; }
    bool showsMissingFile() const { return file_.isEmpty(); }

    QTextBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }
    QToolButton* backButton() const { return back_; }
    QToolButton* forwardButton() const { return forward_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildContents();
    void followContentsEntry(QTreeWidgetItem* item);
    void sourceChanged(const QUrl& changedTo);

    QTextBrowser* browser_;
    QTreeWidget* contents_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
    QString file_;
};

// Opens (or reuses) the help window of `owner` for `helpFile`, looked up from `programFolder`.
// fnShowHelp is this with the program's own folder.
// The help file in the windows' language: "zenvale.hlp" in Japanese, "zenvale_en.hlp" in English.
QString helpFileInLanguage(const QString& helpFile);

HelpViewer* showHelpFrom(QWidget* owner, const QString& programFolder, const QString& helpFile);

}  // namespace zenvale
