#pragma once
// The category trees: the category pane F2 with categoryTree, which filters the note list, and
// the tree class that the pane and the category manager share.

#include <QIcon>
#include <QTreeWidget>
#include <QWidget>

namespace kavrix {

// Data role of a category node that holds its key, "r1-" + record number.
constexpr int CategoryKeyRole = Qt::UserRole;
// Data role that is true on a node of a category that notes carry but the list does not name.
constexpr int CategoryMissingRole = Qt::UserRole + 1;

// A one-level category tree. A node is chosen by a left click, by moving to it with the
// keyboard, or with Enter; a right mouse press on a node, the menu key or Shift+F10 ask for
// its pop-up menu.
class CategoryTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CategoryTree(QWidget* parent = nullptr);
    // Rebuilds the tree: one root node per name in list order, keyed "r1-" + record number,
    // each with the same picture. Nothing stays selected.
    //
    // After them, one node per category in `missing`: categories that notes carry but that no
    // list entry lists (a rename or a deletion on another machine), so that their notes are
    // not lost from sight. Those are keyed "missing-" + their place, shown in italics with the
    // tool tip "Not in the category list", and have no record number.
    //
    // With `keepSelection` (a reload after the list changed outside) the node selected before
    // is selected again when a node of that text is still there.
    void setCategories(const QStringList& names, const QIcon& icon, const QStringList& missing = {},
                       bool keepSelection = false);
    // The node's index, which is its record number in category.log (from 1); 0 for none and
    // for a category missing from the list.
    int nodeIndex(const QTreeWidgetItem* item) const;
    // Whether the node shows a category missing from the list.
    static bool isMissingNode(const QTreeWidgetItem* item);
    // The text of the selected node; empty when none is selected.
    QString selectedText() const;

  signals:
    void nodeChosen(QTreeWidgetItem* item);
    // The right mouse button went down at `globalPos`, over `item` (nullptr over no node), or
    // the menu key was pressed (`item` is the current node, `globalPos` below it).
    void popupRequested(QTreeWidgetItem* item, const QPoint& globalPos);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void markMissingNodes();
    void popupFromKeyboard();
};

class CategoryPane : public QWidget {
    Q_OBJECT
  public:
    explicit CategoryPane(QWidget* parent = nullptr);
    // Rebuilds the tree: one root node per name, keys "r1-" + record number, then the
    // categories missing from the list (CategoryTree::setCategories).
    void setCategories(const QStringList& names, const QIcon& icon = {},
                       const QStringList& missing = {}, bool keepSelection = false);
    void setListFont(const QFont& f) { categoryTree->setFont(f); }

  signals:
    // A node was chosen: its index (= record number, from 1) and its trimmed text.
    void nodeClicked(int index, const QString& text);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    QTreeWidget* categoryTree;  // a CategoryTree
};

}  // namespace kavrix
