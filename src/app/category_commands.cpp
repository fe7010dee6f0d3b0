#include "category_commands.h"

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

CategoryCommands::CategoryCommands(NoteDocument* doc, QObject* parent) : QObject(parent), doc_(doc) {}

QStringList CategoryCommands::categoryNames() {
    const CategoryList list = readCategoryList(doc_->CategoryFilePath());
    QStringList names;
    for (const QByteArray& n : list.Names) names << QString::fromUtf8(n);
    if (names.isEmpty()) names << QLatin1String(AllRecordsName);
    CategoryCount_ = qint16(names.size());
    return names;
}

bool CategoryCommands::AddCategory(const QString& name) {
    if (!doc_->mayChange()) return false;
    const bool ok = appendCategory(doc_->CategoryFilePath(), name.toUtf8(), CategoryCount_);
    LoadCategoryTree();
    return ok;
}

void CategoryCommands::LoadCategoryTree() { emit categoriesChanged(categoryNames()); }

bool CategoryCommands::RemoveCategory(int index) {
    if (!doc_->mayChange()) return false;
    qint16 count = CategoryCount_;
    if (!removeCategoryRecord(doc_->CategoryFilePath(), index, &count)) return false;
    CategoryCount_ = count;
    return true;
}

bool CategoryCommands::listStillHolds(int index, const QString& name) {
    const CategoryList list = readCategoryList(doc_->CategoryFilePath());
    return list.Valid && index >= 1 && index <= list.Names.size() &&
           list.Names.at(index - 1) == name.toUtf8();
}

void CategoryCommands::createCategory(const QString& name) { AddCategory(name.trimmed()); }

bool CategoryCommands::deleteCategory(int index, const QString& name) {
    if (!doc_->mayChange()) return false;
    if (!listStillHolds(index, name)) {
        LoadCategoryTree();
        return false;
    }
    WaitCursor wait;
    RemoveCategory(index);
    LoadCategoryTree();
    if (doc_->LastRecord() < 2) return true;
    QList<qint16> changed;
    if (auto r = replaceNoteCategory(doc_->CurrentFilePath(), doc_->LastRecord(), name.toUtf8(), {},
                                     &changed);
        !r)
        emit failed(QStringLiteral("The notes of the category could not be changed in %1.")
                        .arg(doc_->CurrentFilePath()),
                    r.error);
    doc_->setCategoryCells(changed, {});
    return true;
}

bool CategoryCommands::renameCategory(int index, const QString& oldName, const QString& newName) {
    if (!doc_->mayChange()) return false;
    WaitCursor wait;
    const QByteArray to = newName.trimmed().toUtf8();
    qint16 count = 0;
    if (!moveCategoryToEnd(doc_->CategoryFilePath(), index, oldName.toUtf8(), to, &count)) {
        // The list changed since the window was opened: show it as it is now.
        LoadCategoryTree();
        return false;
    }
    CategoryCount_ = count;
    LoadCategoryTree();
    if (doc_->LastRecord() < 2) return true;
    QList<qint16> changed;
    if (auto r = replaceNoteCategory(doc_->CurrentFilePath(), doc_->LastRecord(), oldName.toUtf8(),
                                     to, &changed);
        !r)
        emit failed(QStringLiteral("The notes of the category could not be renamed in %1.")
                        .arg(doc_->CurrentFilePath()),
                    r.error);
    doc_->setCategoryCells(changed, to);
    return true;
}

bool CategoryCommands::saveAssignments(QList<CategoryAssignment> queue) {
    if (!doc_->mayChange()) return false;
    for (CategoryAssignment& a : queue) a.Category = a.Category.trimmed();
    QList<qint16> written;
    if (auto r = assignNoteCategories(doc_->CurrentFilePath(), doc_->LastRecord(), queue, &written);
        !r) {
        // Nothing was written; the queue stays so the user can try again.
        emit failed(QStringLiteral("The categories could not be saved to %1.").arg(doc_->CurrentFilePath()),
                    r.error);
        return false;
    }
    for (const CategoryAssignment& a : queue)
        if (written.contains(a.Record)) doc_->setCategoryCells({a.Record}, a.Category);
    return true;
}

}  // namespace kavrix
