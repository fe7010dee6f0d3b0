#pragma once
// File > "Merge Conflict Copy…": when a file-sync program kept two versions of the open note
// file, the second lies beside it as a conflict copy. The window says so once, and this command
// merges the copy's notes back into the file as a whole, then offers to move the copy to the
// desktop's trash.

#include <QObject>
#include <QSet>
#include <QStringList>

class QAction;

namespace kavrix {

class CategoryCommands;
class FileCommandsHost;
class NoteDocument;

class ConflictMerge : public QObject {
    Q_OBJECT
  public:
    // Follows `doc`; `action` is the File menu's "Merge Conflict Copy…"; `host` owns the
    // dialogs and the shown note's edits.
    ConflictMerge(NoteDocument& doc, CategoryCommands& categories, FileCommandsHost& host,
                  QAction* action, QObject* parent = nullptr);

    // The conflict copies beside the open file, as last looked for.
    const QStringList& copies() const { return copies_; }

  public slots:
    // Looks again for conflict copies beside the open file (a file was opened, or its folder
    // changed): a copy not seen since the file was opened is told in the status bar and by
    // copiesNotice, once; the menu item is available while there is one.
    void checkForCopies();
    // File > "Merge Conflict Copy…": the copy (chosen when there are several) is merged into the
    // open file, the notes and categories are shown again, the counts are told, and the copy
    // may go to the trash.
    void MergeConflictCopy();

  signals:
    // A text for the status bar.
    void statusText(const QString& text);
    // Conflict copies not told before were found (`text` says which, and how to merge them);
    // an empty text: there is none any more.
    void copiesNotice(const QString& text);

  private:
    void fileOpened();
    void lookForCopies();
    void updateAction();
    // Runs the merge of `copy` (its password, if any, already answered).
    void mergeCopy(const QString& copy);
    void offerTrash(const QString& copy);
    NoteDocument& doc_;
    CategoryCommands& categories_;
    FileCommandsHost& host_;
    QAction* action_;
    QStringList copies_;
    QSet<QString> told_;
};

}  // namespace kavrix
