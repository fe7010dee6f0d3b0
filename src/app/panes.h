#pragma once
// The fixed panes of the main window: the note list pane F1, the category pane F2 and the
// note editor pane Orvanes. Each control is a member with its given name and objectName.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>

namespace kavrix {

class NoteListModel;
class FilterListModel;

// A simple combo box: an edit field above a list that is always open.
class SimpleCombo : public QWidget {
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget* parent = nullptr);
    QLineEdit* edit() const { return edit_; }
    QListView* list() const { return list_; }
    // Position of the selected entry, -1 when none.
    int listIndex() const;
    // Selects an entry (runs the click handling when the selection changes); -1 clears it.
    void setListIndex(int index);
    int listCount() const;

signals:
    // The selection changed, by the user or by the program.
    void clicked();

private:
    QLineEdit* edit_;
    QListView* list_;
};

class F1 : public QWidget {
    Q_OBJECT
public:
    explicit F1(NoteListModel* full, FilterListModel* filtered, QWidget* parent = nullptr);
    SimpleCombo* Combo1;
    QListView* List1;

    // One of the two lists is visible at a time.
    void showFullList();
    void showFilteredList();
    bool filteredListShowing() const { return !List1->isHidden(); }
    int list1Index() const;
    void setList1Index(int index);

signals:
    void combo1Clicked();
    void list1Clicked();
    // The user dragged the pane's border to this width / height (pixels).
    void borderDragged(int width, int height);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    enum Edge { None = 0, Right = 1, Bottom = 2 };
    int edgeAt(const QPoint& p) const;
    int dragging_ = None;
    QPoint dragStart_;
    QSize sizeAtStart_;
};

class Orvanes : public QWidget {
    Q_OBJECT
public:
    explicit Orvanes(QWidget* parent = nullptr);
    QFrame* Frame1;
    QLineEdit* Text1;
    QPlainTextEdit* Text2;
    QLabel* Image1;
    QTreeWidget* TreeView1;
    QTreeWidget* TreeView2;
    QLabel* Label1;
    QLabel* Label3;
    QToolBar* asxToolbar2;
    QToolBar* asxToolbar3;
    QFrame* Line3;

    // Puts a note into the editor: the title followed by one blank, and the body. Both boxes
    // count as unchanged afterwards.
    void showNote(const QString& title, const QString& body);
    void clearNote();
    // The title-edited flag: set only by the user's own changes.
    bool titleEdited() const { return Text1->isModified(); }
    // Lays out the pane's inner controls for its current size (the editor layout and the
    // picture layout), from which trees are visible and whether a picture is shown.
    void layoutEditor();
    // Shows a picture beside (or instead of) the body; hidePicture() removes it.
    void showPicture(const QPixmap& picture);
    void hidePicture();
    bool pictureShown() const { return !Image1->isHidden(); }
    // Width over height of the picture last measured by the layout.
    double PictureAspectRatio = 1.0;

signals:
    void frameClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPixmap picture_;
};

}  // namespace kavrix
