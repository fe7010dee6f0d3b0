#include "category_commands.h"

#include <QSet>

#include <QApplication>

#include "app/note_document.h"
#include "categories/category_file.h"

namespace kavrix {

namespace {
// The mouse pointer as an hourglass while a rewrite runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

CategoryCommands::CategoryCommands(NoteDocument* doc, QObject* parent)
    : QObject(parent), doc_(doc) {}

QStringList CategoryCommands::categoryNames() {
    const CategoryList list = readCategoryList(doc_->CategoryFilePath());
    QStringList names;
    for (const QByteArray& n : list.Names) names << QString::fromUtf8(n);
    if (names.isEmpty()) names << QLatin1String(AllRecordsName);
    CategoryCount_ = qint16(names.size());
    return names;
}

void CategoryCommands::reloadFromOutside() {}

bool CategoryCommands::AddCategory(const QString& name) {
    if (!doc_->mayChange()) return false;
    QString error;
    const bool ok = appendCategory(doc_->CategoryFilePath(), name.toUtf8(), CategoryCount_, &error);
    if (!ok) listNotWritten(error);
    LoadCategoryTree();
    return ok;
}

void CategoryCommands::LoadCategoryTree() {
    emit categoriesChanged(categoryNames());
}

bool CategoryCommands::RemoveCategory(int index) {
    if (!doc_->mayChange()) return false;
    qint16 count = CategoryCount_;
    QString error;
    if (!removeCategoryRecord(doc_->CategoryFilePath(), index, &count, &error)) {
        listNotWritten(error);
        return false;
    }
    CategoryCount_ = count;
    return true;
}

void CategoryCommands::listNotWritten(const QString& error) {
    emit failed(tr("The category list %1 could not be written.").arg(doc_->CategoryFilePath()),
                error);
}

bool CategoryCommands::nameTaken(const QString& name, int exceptIndex) {
    const QStringList names = categoryNames();
    for (int i = 0; i < names.size(); ++i)
        if (i + 1 != exceptIndex && names.at(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool CategoryCommands::refuseTakenName(const QString& name, int exceptIndex) {
    if (!nameTaken(name, exceptIndex)) return false;
    // Two entries of one name could not be told apart, and deleting one would clear the
    // category of the other's notes.
    emit refused(tr("There is already a category named %1. Please choose another name.")
                     .arg(name.trimmed()));
    return true;
}

void CategoryCommands::createCategory(const QString& name) {
    if (refuseTakenName(name, 0)) return;
    AddCategory(name.trimmed());
}

bool CategoryCommands::changeCategory(int index, const QString& oldName, const QString* newName) {
    if (!doc_->mayChange()) return false;
    WaitCursor wait;
    const QByteArray to = newName ? newName->trimmed().toUtf8() : QByteArray();
    // The list and the notes of the category change in one commit.
    const CategoryChange change = kavrix::changeCategory(
        doc_->CategoryFilePath(), index, oldName.toUtf8(), newName ? &to : nullptr,
        doc_->CurrentFilePath(), doc_->LastRecord());
    if (!change.Done) {
        // A list changed since the window was opened is simply shown as it is now.
        if (!change.ListChanged)
            emit failed(tr("The category could not be changed in %1.").arg(doc_->CurrentFilePath()),
                        change.error);
        LoadCategoryTree();
        return false;
    }
    CategoryCount_ = change.Count;
    LoadCategoryTree();
    doc_->setCategoryCells(change.Notes, to);
    return true;
}

bool CategoryCommands::deleteCategory(int index, const QString& name) {
    return changeCategory(index, name, nullptr);
}

bool CategoryCommands::renameCategory(int index, const QString& oldName, const QString& newName) {
    if (refuseTakenName(newName, index)) return false;
    return changeCategory(index, oldName, &newName);
}

bool CategoryCommands::saveAssignments(QList<CategoryAssignment> queue) {
    if (!doc_->mayChange()) return false;
    for (CategoryAssignment& a : queue) a.Category = a.Category.trimmed();
    QList<qint16> written;
    if (auto r = assignNoteCategories(doc_->CurrentFilePath(), doc_->LastRecord(), queue, &written);
        !r) {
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
    return true;
}

}  // namespace kavrix
