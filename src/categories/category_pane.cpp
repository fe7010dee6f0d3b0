/*
 * Builds the category pane F2: one flat tree, TreeView3, rebuilt by setCategories and resized with
 * the widget. A click on a node is passed on through nodeClicked.
 */
#include "category_pane.h"

namespace kavrix {

F2::F2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F2"));
    TreeView3 = new QTreeWidget(this);
    TreeView3->setObjectName(QStringLiteral("TreeView3"));
    TreeView3->setToolTip(QStringLiteral("Select category"));
    TreeView3->setHeaderHidden(true);
    TreeView3->setRootIsDecorated(false);
    TreeView3->setIndentation(4);
    connect(TreeView3, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // The record number is the node's top-level position plus one, so the third node reports
        // 3, along with its trimmed text.
        emit nodeClicked(TreeView3->indexOfTopLevelItem(item) + 1, item->text(0).trimmed());
    });
}

void F2::setCategories(const QStringList& names, const QIcon& icon) {
    TreeView3->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < names.size(); ++i) {
        auto* it = new QTreeWidgetItem(QStringList{names[i]});
        it->setData(0, Qt::UserRole, QStringLiteral("r1-%1").arg(i + 1));
        it->setIcon(0, icon);
        items << it;
    }
    TreeView3->addTopLevelItems(items);
}

void F2::resizeEvent(QResizeEvent*) { TreeView3->setGeometry(rect().adjusted(2, 2, -6, -2)); }

}  // namespace kavrix
