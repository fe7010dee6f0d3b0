#pragma once
// The category manager window (and its rename window), made on demand: what it asks is handed
// to the category owner, and it follows the open file's notes and category list.

#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;
class QWidget;

namespace kavrix {

class CategoryCommands;
class CategoryManager;
class FileCommandsHost;
class NoteDocument;

class CategoryWindows : public QObject {
    Q_OBJECT
  public:
    // `notes` is the model of the note list: the manager's list follows its resets. `owner`
    // is the main window, the manager's parent.
    CategoryWindows(NoteDocument& doc, CategoryCommands& categories, FileCommandsHost& host,
                    QAbstractItemModel* notes, QWidget* owner);

    // Edit > "&Category Manager": shows the manager (made once, brought to the front after).
    void open();
    // The open manager, if any.
    CategoryManager* manager() const;
    // Where a message about the categories goes: the manager when it is open, else the window.
    QWidget* messageOwner() const;
    // The category list changed: the open manager follows.
    void showCategories(const QStringList& names, const QStringList& missing, bool keepSelection);

    // Notes changed their category elsewhere (the editor's chooser): the open manager follows.
    void notesChanged();

  private:
    void wire(CategoryManager* m);
    NoteDocument& doc_;
    CategoryCommands& categories_;
    FileCommandsHost& host_;
    QAbstractItemModel* notes_;
    QWidget* owner_;
    QPointer<CategoryManager> manager_;
};

}  // namespace kavrix
