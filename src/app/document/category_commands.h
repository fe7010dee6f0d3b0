#pragma once
// The open file's category list as the program works on it: the owner of what the category
// pane and the category manager show, and of the category rewrites of the notes.
//
// The list may change under the window (a file-sync engine, another machine): the owner
// remembers the identity of the list the trees were built from (or its own last write). Every
// write reads the list afresh and is bound to what it read, checked again under the list's
// lock when it commits; when the list is no longer what the trees showed, the user's change is
// applied to it by the category's name. A count or a record number from an old picture is
// never written.

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

#include "categories/note_categories.h"
#include "store/file_identity.h"

namespace kavrix {

class NoteDocument;

class CategoryCommands : public QObject {
    Q_OBJECT
  public:
    explicit CategoryCommands(NoteDocument* doc, QObject* parent = nullptr);

    // Runs a rewrite of the notes, told to the user as `what`; `work` reads and writes files
    // only, by the values it was given. Without a runner it runs at once; the window gives one
    // that keeps painting meanwhile.
    using WorkRunner = std::function<void(const QString& what, const std::function<void()>& work)>;
    void setWorkRunner(WorkRunner run) { runWork_ = std::move(run); }

    qint16 CategoryCount() const { return CategoryCount_; }
    // The names the trees show: the list as stored, or "All Records" alone when the list is
    // missing or damaged. Reading it makes it the picture later writes are bound to.
    QStringList categoryNames();
    // The categories the open file's notes carry that no entry of `names` (the list last read
    // by categoryNames) lists: the trees show them after the list, marked, so that their notes
    // stay in sight. None while the list is missing or damaged.
    QStringList missingCategories(const QStringList& names) const;

    // Appends `name` to the open file's list, then shows the list again. False when the list
    // could not be written (the trees are rebuilt from the file all the same). A list changed
    // outside is read again first; a name it holds by then is not added a second time.
    bool AddCategory(const QString& name);
    // Shows the open file's list again (categoriesChanged).
    void LoadCategoryTree();
    // Removes record `index` (from 2) from the list (not its notes' category).
    bool RemoveCategory(int index);

    // The manager's requests. Delete and rename act only on the category of the name the
    // manager showed: where the list holds it now, or, when it is gone (renamed or deleted
    // outside), not at all, and the user is told. The notes of the category follow in the note
    // file, in the same commit. A name the list already holds is refused (letter case aside).
    void createCategory(const QString& name);
    // Both give true when the list changed (the notes may have changed with it).
    bool deleteCategory(int index, const QString& name);
    bool renameCategory(int index, const QString& oldName, const QString& newName);
    // Writes the queued assignments; false (nothing written) on failure.
    bool saveAssignments(QList<CategoryAssignment> queue);

    // Whether the list holds `name` (letter case aside) in a record other than `exceptIndex`.
    bool nameTaken(const QString& name, int exceptIndex);

    // The list or the notes changed outside the program: category.log is read again and the
    // trees rebuilt, keeping the selected category (by its name) where it is still shown.
    // Nothing happens when the trees would show what they show.
    void reloadFromOutside();

  signals:
    // The trees show `names` (records 1..count) and then `missing`; `keepSelection` after a
    // reload, when the selected node stays selected by its name.
    void categoriesChanged(const QStringList& names, const QStringList& missing,
                           bool keepSelection);
    void failed(const QString& what, const QString& detail);
    void refused(const QString& text);

  private:
    // The list as it is on disk now, and whether it differs from what the trees were built
    // from (or the last write here left).
    struct ListNow {
        QStringList names;
        FileIdentity seen;
        bool valid = false;  // a usable list (not missing or damaged)
        bool changed = false;
    };
    ListNow readListNow() const;
    bool refuseTakenName(const QString& name, int exceptIndex);
    bool changeCategory(int index, const QString& oldName, const QString* newName);
    // The trees follow the list and the notes; with `keepSelection` only when they change.
    void showTrees(const QStringList& names, bool keepSelection);
    void listNotWritten(const QString& error);
    void categoryGone(const QString& name);
    void runWork(const QString& what, const std::function<void()>& work);
    NoteDocument* doc_;
    WorkRunner runWork_;
    qint16 CategoryCount_ = 0;
    // The list as the trees were built from it or as the last write here left it.
    QString listPath_;
    FileIdentity listSeen_;
    bool listValid_ = false;
    // What the trees show.
    QStringList shownNames_, shownMissing_;
};

}  // namespace kavrix
