#include "category_pane.h"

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
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit nodeChosen(item); });
}

void CategoryTree::setCategories(const QStringList& names, const QIcon& icon) {
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        auto* it = new QTreeWidgetItem(QStringList{names[i]});
        it->setData(0, CategoryKeyRole, QStringLiteral("r1-%1").arg(i + 1));
        it->setIcon(0, icon);
        items << it;
    }
    addTopLevelItems(items);
    setCurrentItem(nullptr);
    clearSelection();
}

int CategoryTree::nodeIndex(const QTreeWidgetItem* item) const {
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

void CategoryTree::keyPressEvent(QKeyEvent* e) {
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
    if (e->button() == Qt::RightButton) {
        emit popupRequested(itemAt(e->position().toPoint()), e->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

F2::F2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F2"));
    auto* tree = new CategoryTree(this);
    TreeView3 = tree;
    TreeView3->setObjectName(QStringLiteral("TreeView3"));
    TreeView3->setAccessibleName(tr("Categories"));
    TreeView3->setToolTip(tr("Select category"));
    connect(tree, &CategoryTree::nodeChosen, this, [this, tree](QTreeWidgetItem* item) {
        if (item) emit nodeClicked(tree->nodeIndex(item), item->text(0).trimmed());
    });
}

void F2::setCategories(const QStringList& names, const QIcon& icon) {
    static_cast<CategoryTree*>(TreeView3)->setCategories(names, icon);
}

void F2::resizeEvent(QResizeEvent*) {
    TreeView3->setGeometry(rect().adjusted(2, 2, -6, -2));
}

}  // namespace kavrix
