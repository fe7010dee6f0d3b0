#pragma once
// The open file's category list as the program works on it: the owner of what the category
// pane and the category manager show, and of the category rewrites of the notes.

#include <QList>
#include <QObject>
#include <QStringList>

#include "categories/note_categories.h"

namespace kavrix {

class NoteDocument;

class CategoryCommands : public QObject {
    Q_OBJECT
  public:
    explicit CategoryCommands(NoteDocument* doc, QObject* parent = nullptr);

    qint16 CategoryCount() const { return CategoryCount_; }
    // The names the trees show: the list as stored, or "All Records" alone when the list is
    // missing or damaged.
    QStringList categoryNames();

    // Appends `name` to the open file's list, then shows the list again. False when the list
    // could not be written (the trees are rebuilt from the file all the same).
    bool AddCategory(const QString& name);
    // Shows the open file's list again (categoriesChanged).
    void LoadCategoryTree();
    // Removes record `index` (from 2) from the list (not its notes' category).
    bool RemoveCategory(int index);

    // The manager's requests. Delete and rename act only while record `index` still holds the
    // name the manager showed; the notes of the category follow in the note file, in the same
    // commit. A name the list already holds is refused (letter case aside).
    void createCategory(const QString& name);
    // Both give true when the list changed (the notes may have changed with it).
    bool deleteCategory(int index, const QString& name);
    bool renameCategory(int index, const QString& oldName, const QString& newName);
    // Writes the queued assignments; false (nothing written) on failure.
    bool saveAssignments(QList<CategoryAssignment> queue);

    // Reloads after an outside change.
    void reloadFromOutside();

    // Whether the list holds `name` (letter case aside) in a record other than `exceptIndex`.
    bool nameTaken(const QString& name, int exceptIndex);

  signals:
    void categoriesChanged(const QStringList& names);
    void failed(const QString& what, const QString& detail);
    void refused(const QString& text);

  private:
    bool refuseTakenName(const QString& name, int exceptIndex);
    bool changeCategory(int index, const QString& oldName, const QString* newName);
    void listNotWritten(const QString& error);
    NoteDocument* doc_;
    qint16 CategoryCount_ = 0;
};

}  // namespace kavrix
