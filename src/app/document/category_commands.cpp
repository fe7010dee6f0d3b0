#include "category_commands.h"

#include <QSet>

#include "app/document/note_document.h"
#include "categories/category_file.h"
#include "categories/category_filter.h"

namespace kavrix {

namespace {
// How often a write is tried again when the list keeps changing between reading it and
// writing it (another machine's changes arriving one after the other).
constexpr int Attempts = 3;

bool holdsName(const QStringList& names, const QString& name, int exceptIndex = 0) {
    for (int i = 0; i < names.size(); ++i)
        if (i + 1 != exceptIndex && names.at(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
}  // namespace

CategoryCommands::CategoryCommands(NoteDocument* doc, QObject* parent)
    : QObject(parent), doc_(doc) {
    // Notes read again (an import, a merge, a file changed outside) may carry categories the
    // list does not name, or no longer carry one: the marked nodes follow.
    connect(doc_, &NoteDocument::notesReset, this, [this] {
        if (!shownNames_.isEmpty() && listPath_ == doc_->CategoryFilePath())
            showTrees(shownNames_, true);
    });
}

void CategoryCommands::runWork(const QString& what, const std::function<void()>& work) {
    if (runWork_)
        runWork_(what, work);
    else
        work();
}

CategoryCommands::ListNow CategoryCommands::readListNow() const {
    ListNow now;
    const CategoryList list = readCategoryList(doc_->CategoryFilePath(), &now.seen);
    for (const QByteArray& n : list.Names) now.names << QString::fromUtf8(n);
    now.valid = list.Valid;
    if (now.names.isEmpty()) now.names << QLatin1String(AllRecordsName);
    now.changed = listPath_ != doc_->CategoryFilePath() || now.seen != listSeen_;
    return now;
}

QStringList CategoryCommands::categoryNames() {
    const ListNow now = readListNow();
    listPath_ = doc_->CategoryFilePath();
    listSeen_ = now.seen;
    listValid_ = now.valid;
    CategoryCount_ = qint16(now.names.size());
    return now.names;
}

QStringList CategoryCommands::missingCategories(const QStringList& names) const {
    // Without a usable list (missing or damaged) every category would be missing from it; the
    // trees then show "All Records" alone, which lists every note.
    if (!listValid_) return {};
    return categoriesMissingFrom(names, doc_->NoteTable());
}

bool CategoryCommands::AddCategory(const QString& name) {
    if (!doc_->mayChange()) return false;
    const QString path = doc_->CategoryFilePath();
    const QString stored = QString::fromUtf8(categoryListName(name.toUtf8()));
    QString error;
    bool ok = false, outside = false;
    for (int attempt = 0; attempt < Attempts && !ok; ++attempt) {
        // Read afresh: the count written is the list's own, never one remembered.
        const ListNow now = readListNow();
        // A list changed outside may hold the name by now; it is not added a second time.
        if ((now.changed || outside) && holdsName(now.names, stored)) {
            ok = true;
            break;
        }
        FileIdentity guard = now.seen;
        qint16 count = qint16(now.names.size());
        ok = appendCategory(path, name.toUtf8(), count, &error, &guard, &outside);
        if (ok) {
            CategoryCount_ = count;
            listPath_ = path;
            listSeen_ = guard;
        } else if (!outside) {
            break;
        }
    }
    if (!ok) listNotWritten(error);
    LoadCategoryTree();
    return ok;
}

void CategoryCommands::LoadCategoryTree() {
    showTrees(categoryNames(), false);
}

void CategoryCommands::reloadFromOutside() {
    showTrees(categoryNames(), true);
}

void CategoryCommands::showTrees(const QStringList& names, bool keepSelection) {
    const QStringList missing = missingCategories(names);
    // A reload that finds what the trees show (the window's own write coming back through a
    // watcher) leaves them, and their selection, alone.
    if (keepSelection && names == shownNames_ && missing == shownMissing_) return;
    shownNames_ = names;
    shownMissing_ = missing;
    emit categoriesChanged(names, missing, keepSelection);
}

bool CategoryCommands::RemoveCategory(int index) {
    if (!doc_->mayChange()) return false;
    const QString path = doc_->CategoryFilePath();
    const ListNow now = readListNow();
    QString error;
    bool outside = now.changed;
    qint16 count = CategoryCount_;
    FileIdentity guard = now.seen;
    // Record `index` names a category only in the picture the caller had.
    if (!outside && removeCategoryRecord(path, index, &count, &error, &guard, &outside)) {
        CategoryCount_ = count;
        listSeen_ = guard;
        return true;
    }
    if (!outside) {
        listNotWritten(error);
        return false;
    }
    emit refused(tr("The category list %1 was changed outside Kavrix, so nothing was removed. "
                    "The list was reloaded.")
                     .arg(path));
    LoadCategoryTree();
    return false;
}

void CategoryCommands::listNotWritten(const QString& error) {
    emit failed(tr("The category list %1 could not be written.").arg(doc_->CategoryFilePath()),
                error);
}

void CategoryCommands::categoryGone(const QString& name) {
    emit refused(tr("The category %1 is no longer in the category list %2: it was renamed or "
                    "deleted outside Kavrix. Nothing was changed; the list was reloaded.")
                     .arg(name, doc_->CategoryFilePath()));
}

bool CategoryCommands::nameTaken(const QString& name, int exceptIndex) {
    return holdsName(readListNow().names, name, exceptIndex);
}

bool CategoryCommands::refuseTakenName(const QString& name, int exceptIndex) {
    const ListNow now = readListNow();
    if (!holdsName(now.names, name, exceptIndex)) return false;
    // Two entries of one name could not be told apart, and deleting one would clear the
    // category of the other's notes.
    emit refused(tr("There is already a category named %1. Please choose another name.")
                     .arg(name.trimmed()));
    // Taken by a change made outside: the trees show the list that has it.
    if (now.changed) LoadCategoryTree();
    return true;
}

void CategoryCommands::createCategory(const QString& typed) {
    // At most what the list holds, so the list and the notes name the category alike.
    const QString name = fittingCategoryName(typed);
    if (refuseTakenName(name, 0)) return;
    AddCategory(name);
}

bool CategoryCommands::changeCategory(int index, const QString& oldName, const QString* newName) {
    if (!doc_->mayChange()) return false;
    const QString path = doc_->CategoryFilePath();
    // The notes get the new name as the list holds it.
    const QString fitted = newName ? fittingCategoryName(*newName) : QString();
    if (newName) newName = &fitted;
    const QByteArray to = newName ? newName->toUtf8() : QByteArray();
    CategoryChange change;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const ListNow now = readListNow();
        // The list may no longer be what the manager showed (changed outside): the change goes
        // to the category by its name, where the list holds it now.
        if (now.names.value(index - 1) != oldName) index = int(now.names.indexOf(oldName, 1)) + 1;
        if (index < 2) {
            categoryGone(oldName);
            LoadCategoryTree();
            return false;
        }
        if (newName && refuseTakenName(*newName, index)) return false;
        FileIdentity guard = now.seen;
        // Bound to the notes as the document last saw them, too.
        FileIdentity noteGuard = doc_->seenIdentity();
        // The list and the notes of the category change in one commit.
        const QByteArray from = oldName.toUtf8();
        const QString notePath = doc_->CurrentFilePath();
        const qint16 last = doc_->LastRecord();
        const TextEncoding encoding = doc_->textEncoding();
        runWork(newName ? tr("Renaming the category %1 in %2…").arg(oldName, notePath)
                        : tr("Deleting the category %1 in %2…").arg(oldName, notePath),
                [&, index] {
                    change = kavrix::changeCategory(path, index, from, newName ? &to : nullptr,
                                                    notePath, last, &guard, &noteGuard, encoding);
                });
        if (change.NotesChangedOutside) {
            // The notes changed outside: the document reads them again; nothing was written.
            doc_->checkOutside();
            break;
        }
        if (change.Done) {
            listPath_ = path;
            listSeen_ = guard;
            break;
        }
        if (!change.ListChanged && !change.ListChangedOutside) break;
    }
    if (!change.Done) {
        emit failed(tr("The category could not be changed in %1.").arg(doc_->CurrentFilePath()),
                    change.error);
        LoadCategoryTree();
        return false;
    }
    CategoryCount_ = change.Count;
    // The notes first: the trees mark the categories the notes carry that the list lacks.
    doc_->setCategoryCells(change.Notes, to);
    LoadCategoryTree();
    return true;
}

bool CategoryCommands::deleteCategory(int index, const QString& name) {
    return changeCategory(index, name, nullptr);
}

bool CategoryCommands::renameCategory(int index, const QString& oldName, const QString& newName) {
    return changeCategory(index, oldName, &newName);
}

bool CategoryCommands::saveAssignments(QList<CategoryAssignment> queue) {
    if (!doc_->mayChange()) return false;
    for (CategoryAssignment& a : queue) a.Category = a.Category.trimmed();
    // "All Records" lists every note: no note is given it as its category.
    queue.removeIf(
        [](const CategoryAssignment& a) { return isAllRecords(QString::fromUtf8(a.Category)); });
    if (queue.isEmpty()) return true;
    QList<qint16> written;
    FileIdentity noteGuard = doc_->seenIdentity();
    const QString notePath = doc_->CurrentFilePath();
    const qint16 last = doc_->LastRecord();
    const TextEncoding encoding = doc_->textEncoding();
    NoteFileResult r;
    runWork(tr("Saving the categories of the notes in %1…").arg(notePath), [&] {
        r = assignNoteCategories(notePath, last, queue, &written, &noteGuard, encoding);
    });
    if (!r) {
        if (r.changedOutside) doc_->checkOutside();
        // Nothing was written; the queue stays so the user can try again.
        emit failed(tr("The categories could not be saved to %1.").arg(doc_->CurrentFilePath()),
                    r.error);
        return false;
    }
    // One pass over the notes, whatever the size of the queue; a later entry for the same note
    // wins, as it did in the file.
    const QSet<qint16> writtenSet(written.cbegin(), written.cend());
    QHash<qint16, QByteArray> cells;
    for (const CategoryAssignment& a : queue)
        if (writtenSet.contains(a.Record)) cells.insert(a.Record, a.Category);
    doc_->setCategoryCells(cells);
    // A category missing from the list whose last note went elsewhere leaves the trees.
    if (!shownNames_.isEmpty()) showTrees(shownNames_, true);
    return true;
}

}  // namespace kavrix
