/*
 * Builds the flat category tree and turns mouse and keyboard input into two signals: nodeChosen
 * picks a category and popupRequested asks for its menu. setCategories rebuilds every node from
 * the list names and then the missing names. A node's record number is its top-level position plus
 * one, so list nodes must come first and in list order. Missing nodes carry CategoryMissingRole
 * and an italic font, and the font is set again whenever the tree's font changes. CategoryPane
 * owns one tree and turns nodeChosen into nodeClicked with the record number and the trimmed text.
 */
#include "category_pane.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kavrix {

CategoryTree::CategoryTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(4);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // itemClicked fires only for a click on a node, so a click on empty space chooses nothing.
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit nodeChosen(item); });
}

void CategoryTree::setCategories(const QStringList& names, const QIcon& icon,
                                 const QStringList& missing, bool keepSelection) {
    // The selected text is read before clear() deletes the items. A node that is current but not
    // selected, as focusInEvent leaves it, is not kept.
    const QTreeWidgetItem* before = currentItem();
    const bool reselect = keepSelection && before && before->isSelected();
    const QString selected = reselect ? before->text(0) : QString();
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(names.size() + missing.size());
    for (int i = 0; i < names.size(); ++i) {
        auto* it = new QTreeWidgetItem(QStringList{names[i]});
        // Keys count from 1 in list order: the third name gets "r1-3", matching what nodeIndex
        // returns for it.
        it->setData(0, CategoryKeyRole, QStringLiteral("r1-%1").arg(i + 1));
        it->setIcon(0, icon);
        items << it;
    }
    for (int i = 0; i < missing.size(); ++i) {
        auto* it = new QTreeWidgetItem(QStringList{missing[i]});
        // Missing nodes have their own count from 1, so the first of them is "missing-1" however
        // many list names come before it.
        it->setData(0, CategoryKeyRole, QStringLiteral("missing-%1").arg(i + 1));
        it->setData(0, CategoryMissingRole, true);
        it->setIcon(0, icon);
        it->setToolTip(0, tr("Not in the category list"));
        items << it;
    }
    addTopLevelItems(items);
    markMissingNodes();
    // Current item and selection are both reset so that nothing is current; focusInEvent can then
    // make the first node current when the tree is reached by keyboard.
    setCurrentItem(nullptr);
    clearSelection();
    if (!reselect) return;
    // Selecting in code chooses nothing: the list shown and the manager's state stay.
    for (QTreeWidgetItem* it : std::as_const(items)) {
        // The first node with that text wins. List nodes come before missing ones, so a list name
        // beats a missing name with the same text.
        if (it->text(0) != selected) continue;
        setCurrentItem(it);
        it->setSelected(true);
        break;
    }
}

int CategoryTree::nodeIndex(const QTreeWidgetItem* item) const {
    // A null item or a missing node gives 0. Otherwise the top-level position plus one: the third
    // node gives 3. This matches the record number only because missing nodes come after all list
    // nodes.
    if (!item || isMissingNode(item)) return 0;
    return indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1;
}

bool CategoryTree::isMissingNode(const QTreeWidgetItem* item) {
    return item && item->data(0, CategoryMissingRole).toBool();
}

QString CategoryTree::selectedText() const {
    QTreeWidgetItem* item = currentItem();
    // A node that is current but unselected counts as none, so this gives an empty text right
    // after a rebuild or a keyboard focus.
    return item && item->isSelected() ? item->text(0) : QString();
}

void CategoryTree::markMissingNodes() {
    // The italic is built from the tree's current font, so it follows a font set through
    // CategoryPane::setListFont.
    QFont italic = font();
    italic.setItalic(true);
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (isMissingNode(topLevelItem(i))) topLevelItem(i)->setFont(0, italic);
}

void CategoryTree::changeEvent(QEvent* e) {
    QTreeWidget::changeEvent(e);
    // The list font of the appearance options reaches the marked nodes too.
    if (e->type() == QEvent::FontChange) markMissingNodes();
}

void CategoryTree::keyPressEvent(QKeyEvent* e) {
    // Shift+F10 counts only with Shift alone; Ctrl+Shift+F10 goes on to the base class.
    if (e->key() == Qt::Key_Menu ||
        (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
        popupFromKeyboard();
        return;
    }
    // Enter or Space selects the current node and chooses it even if it was already current. With
    // no current node the key goes on to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) &&
        currentItem()) {
        currentItem()->setSelected(true);
        emit nodeChosen(currentItem());
        return;
    }
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(e);
    // Moving the highlight with the keyboard chooses the node, as a click does.
    if (currentItem() && currentItem() != before) emit nodeChosen(currentItem());
}

void CategoryTree::mousePressEvent(QMouseEvent* e) {
    // The press is not passed on, so a right click changes neither the current node nor the
    // selection before the menu asks.
    if (e->button() == Qt::RightButton) {
        emit popupRequested(itemAt(e->position().toPoint()), e->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

void CategoryTree::contextMenuEvent(QContextMenuEvent* e) {
    // A right mouse press already asked for the menu; a keyboard request may still come this
    // way on some desktops.
    if (e->reason() == QContextMenuEvent::Keyboard) {
        popupFromKeyboard();
        e->accept();
        return;
    }
    QTreeWidget::contextMenuEvent(e);
}

void CategoryTree::focusInEvent(QFocusEvent* e) {
    // Reached by the keyboard with no current node (a rebuilt tree has none), the first node
    // becomes current, unselected and not chosen, so the focus mark shows where the keys act.
    if (e->reason() != Qt::MouseFocusReason && !currentItem() && topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    QTreeWidget::focusInEvent(e);
}

void CategoryTree::popupFromKeyboard() {
    QTreeWidgetItem* item = currentItem();
    const QRect r = item ? visualItemRect(item) : QRect();
    // Without a current node, or when its rectangle is invalid (for example scrolled out of view),
    // the menu is placed at the viewport's top-left corner.
    const QPoint at = r.isValid() ? r.bottomLeft() : viewport()->rect().topLeft();
    emit popupRequested(item, viewport()->mapToGlobal(at));
}

CategoryPane::CategoryPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F2"));
    auto* tree = new CategoryTree(this);
    categoryTree = tree;
    categoryTree->setObjectName(QStringLiteral("TreeView3"));
    categoryTree->setAccessibleName(tr("Categories"));
    categoryTree->setToolTip(tr("Select category"));
    connect(tree, &CategoryTree::nodeChosen, this, [this, tree](QTreeWidgetItem* item) {
        // Missing nodes arrive with index 0. Surrounding blanks are trimmed from the text here but
        // not from the node.
        if (item) emit nodeClicked(tree->nodeIndex(item), item->text(0).trimmed());
    });
}

void CategoryPane::setCategories(const QStringList& names, const QIcon& icon,
                                 const QStringList& missing, bool keepSelection) {
    // The cast holds because the constructor always creates categoryTree as a CategoryTree.
    static_cast<CategoryTree*>(categoryTree)->setCategories(names, icon, missing, keepSelection);
}

void CategoryPane::resizeEvent(QResizeEvent*) {
    // Margins are 2 pixels, except 6 on the right: a 200×100 pane puts the tree at (2,2) with size
    // 192×96.
    categoryTree->setGeometry(rect().adjusted(2, 2, -6, -2));
}

}  // namespace kavrix
