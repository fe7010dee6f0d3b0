#include "list_conflict_merge.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "app/desktop/long_work.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "exchange/list_conflicts.h"

namespace kavrix {

ListConflictMerge::ListConflictMerge(NoteDocument& doc, CategoryCommands& categories,
                                     NoteAttachments& attachments, QObject* parent)
    : QObject(parent), doc_(doc), categories_(categories), attachments_(attachments) {
    // Once the window has settled on the file (after its own reaction to the opening).
    connect(&doc_, &NoteDocument::fileOpened, this, &ListConflictMerge::lookEverywhere,
            Qt::QueuedConnection);
}

void ListConflictMerge::lookNearby() {
    look(Where::Nearby);
}
void ListConflictMerge::lookEverywhere() {
    look(Where::Everywhere);
}
void ListConflictMerge::lookAtShownNote() {
    look(Where::ShownNote);
}

void ListConflictMerge::look(Where where) {
    const NoteDocument& doc = doc_;
    // Only the window that holds the file for changes writes its lists; work on the files
    // that is running has them in hand, and the next look finds the copies still there.
    if (looking_ || doc.readOnly() || doc.CurrentFilePath().isEmpty() ||
        doc.NoteFolder().isEmpty() || LongWork::running())
        return;
    looking_ = true;
    QStringList folders;
    const QString shown = attachments_.CurrentAttachmentFolder();
    if (!shown.isEmpty()) folders << QFileInfo(QDir::cleanPath(shown)).fileName();
    const ListScope scope = where == Where::Everywhere ? ListScope::AllLists
                            : where == Where::Nearby   ? ListScope::CategoryList
                                                       : ListScope::NamedFolders;
    const ListMergeResult r = mergeListConflictCopies(doc.NoteFolder(), scope, folders);
    if (r.copiesMerged > 0) {
        // The trees show the lists again (a copy in the shown note's folder is gone as well).
        categories_.reloadFromOutside();
        attachments_.reloadFromOutside();
    }
    looking_ = false;
    if (r.copiesMerged == 0 && r.problems.isEmpty()) return;
    QStringList told;
    if (r.copiesMerged > 0) {
        told << tr("A file-sync program had left conflict copies of this file's category list "
                   "or link lists; they were merged, so nothing added on either side is lost, "
                   "and moved to the trash. Categories added: %1; links added: %2.")
                    .arg(r.categoriesAdded)
                    .arg(r.linksAdded);
        if (!r.addedCategories.isEmpty())
            told.last() +=
                QLatin1Char(' ') +
                tr("New categories: %1.").arg(r.addedCategories.join(QStringLiteral(", ")));
    }
    told += r.problems;
    emit notice(told.join(QLatin1Char('\n')));
}

}  // namespace kavrix
