#pragma once
// The category manager CategoryManager ("Categories Control Panel") and its rename window Rename.
//
// The windows keep their own selection and queue; the work on files and on the main window's
// lists is done by the program's category commands, which listen to the signals below. Delete
// and rename always name the category that is selected in this window's tree, with the name
// that node shows, so they never act on a category the user does not see selected.
//
// Both are passive views: their controls are their own (outside code and tests reach them by
// object name); the rest of the program sets them through the methods below and hears the
// user through their signals.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "categories/note_categories.h"
#include "categories/ui/category_name_box.h"
#include "categories/ui/category_pane.h"
#include "categories/ui/manager_list_model.h"

namespace kavrix {

// A label or picture that acts on a left click. Given a focus policy, it also acts on Space
// or Enter and shows a focus mark, so it is reached with Tab like a button.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void clicked();
    void pressed();
    void released();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class CategoryRenameDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CategoryRenameDialog(QWidget* parent = nullptr);

    // The category this window renames: its record number and its name when opened, which
    // the box shows selected.
    void setCategory(int index, const QString& oldName);
    // The category is now at record `index` (the list changed outside while the window was
    // open).
    void setCategoryIndex(int index) { CategoryIndex = index; }
    int categoryIndex() const { return CategoryIndex; }
    QString oldName() const { return RenameOldName; }
    // The name typed in nameEdit, without surrounding blanks.
    QString newName() const;

  signals:
    // "OK" was pressed.
    void okClicked();

  private:
    CategoryNameBox* nameEdit;
    QPushButton* closeButton;  // "OK"
    QPushButton* saveButton;   // "Cancel"
    int CategoryIndex = 0;
    QString RenameOldName;
};

class CategoryManager : public QDialog {
    Q_OBJECT
  public:
    explicit CategoryManager(QWidget* parent = nullptr);
    ~CategoryManager() override;

    struct Pictures {
        QIcon banner, tree, create, remove, confirm, queue;
    };
    void setPictures(const Pictures& p);

    // The note file whose notes and categories the window shows.
    void setFilePath(const QString& path) { FilePath = path; }
    QString filePath() const { return FilePath; }

    // LoadManagerTree's view: rebuilds the tree and drops the category selection (nameEdit
    // emptied and disabled, no category to assign, "Assign Record"). A rename window still
    // open is closed, since the category it was opened for may have moved. `missing`: the
    // categories notes carry that the list does not name (CategoryTree::setCategories); they
    // can be chosen and assigned, not deleted or renamed.
    void setCategories(const QStringList& names, const QStringList& missing = {});
    // The list changed outside the program: the tree is rebuilt and the category selected
    // before stays selected (with its rename window) while the list still shows it; when it
    // is gone the selection is dropped as above. The queue stays.
    void reloadCategories(const QStringList& names, const QStringList& missing);
    // FillManagerList's view: noteList and ManagerRows from the table, the queue emptied.
    void setNotes(const NoteRows& table);
    // The notes changed elsewhere: noteList follows, and queued entries whose note no longer
    // has the title it was queued under are dropped.
    void refreshNotes(const NoteRows& table);

    // The category selected in categoryTree: its record number (0 = none, or a category missing
    // from the list) and its text.
    int selectedCategoryIndex() const;
    QString selectedCategoryName() const;
    // Whether the selected node is a category missing from the list.
    bool selectedMissingCategory() const;
    // The category that queueButton queues (categoryLabel); empty = none.
    QString assignCategory() const { return assign_; }
    // The note last clicked in noteList since the window opened: 0 and empty before.
    qint16 selectedRecordNumber() const { return SelectedRecordNumber; }
    QByteArray selectedRecordTitle() const { return selectedRecordTitle_; }

    const QList<CategoryAssignment>& pendingAssignments() const { return pending_; }
    // Empties the queue and queuedList.
    void clearQueue();
    // After saving: no category to assign, "Assign Record"; the tree keeps its selection.
    void endAssignment();
    // After a creation: createIcon without border, nameEdit emptied and disabled.
    void endCreation();
    // After a deletion: nameEdit emptied and disabled, assignGroup's caption and categoryLabel
    // empty.
    void endDeletion();

    CategoryRenameDialog* renameWindow() const { return rename_; }
    void closeRenameWindow();

    // Window actions, as their controls run them.
    void startCreation();                 // createLink / createIcon
    void deleteSelected();                // deleteLink / deleteIcon
    void queueAssignment();               // queueButton
    void openRenameWindow();              // renameAction
    void selectNote(const QModelIndex&);  // noteList

  signals:
    void createRequested(const QString& name);
    void deleteRequested(int index, const QString& name);
    void saveRequested();
    void renameRequested(int index, const QString& oldName, const QString& newName);
    // A refusal to tell the user, titled "Error".
    void refused(const QString& text);
    void renameWindowShown(QWidget* window);

  private:
    void buildBanner();
    void buildCategoryFrame();
    void buildAssignFrame();
    void selectCategory(QTreeWidgetItem* item);
    void showAssignCategory(const QString& t);
    void rebuildQueuedList();

    QWidget* bannerArea;
    QLabel* Banner;
    QLabel* instructions;
    QGroupBox* categoryGroup;
    CategoryTree* categoryTree;
    QToolButton* createButton;
    CategoryNameBox* nameEdit;
    ClickLabel* createIcon;
    ClickLabel* createLink;
    ClickLabel* deleteIcon;
    ClickLabel* deleteLink;
    QGroupBox* assignGroup;
    QLabel* categoryLabel;
    QToolButton* queueButton;
    QListWidget* queuedList;
    QTreeView* noteList;
    QPushButton* saveButton;   // "Save"
    QPushButton* closeButton;  // "Close"
    QMenu* treeMenu;
    QAction* renameAction;
    QAction* deleteKey_;  // Delete on categoryTree

    QString FilePath;
    qint16 SelectedRecordNumber = 0;
    QByteArray selectedRecordTitle_;
    ManagerListModel* model_;
    QList<CategoryAssignment> pending_;
    QString assign_;
    QIcon treeIcon_;
    QPointer<CategoryRenameDialog> rename_;
};

}  // namespace kavrix
