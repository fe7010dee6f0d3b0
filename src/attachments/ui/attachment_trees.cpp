/*
 * Fills the files and links trees with one top-level node per entry and reads an entry's number
 * back from a node. Each node stores its number twice, inside the "r1-" key text and as a plain
 * int, so nodeNumber never has to parse the key.
 */
#include "attachment_trees.h"

#include <QTreeWidget>

namespace kavrix {

namespace {
QTreeWidgetItem* addNode(QTreeWidget* tree, int number, const QString& text, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(tree, QStringList{text});
    // Record 3, for example, gives the key "r1-3" and the number 3.
    item->setData(0, NodeKeyRole, QStringLiteral("r1-%1").arg(number));
    item->setData(0, NodeNumberRole, number);
    item->setIcon(0, icon);
    return item;
}
}  // namespace

void fillFilesTree(QTreeWidget* tree, const std::vector<ListedFile>& files,
                   const TreePicture& picture) {
    tree->clear();
    for (const ListedFile& f : files)
        addNode(tree, f.Position, f.Name, picture ? picture(filePictureName(f.Name)) : QIcon());
}

void fillLinksTree(QTreeWidget* tree, const std::vector<LinkEntry>& links,
                   const TreePicture& picture) {
    tree->clear();
    for (const LinkEntry& l : links) {
        // Every kind other than 1 takes the e-mail picture.
        const QString name =
            l.Kind == WebLinkKind ? QStringLiteral("web") : QStringLiteral("email");
        addNode(tree, l.Record, QString::fromUtf8(l.Text), picture ? picture(name) : QIcon());
    }
}

int nodeNumber(const QTreeWidgetItem* item) {
    // A null item, or one without this role, gives 0.
    return item ? item->data(0, NodeNumberRole).toInt() : 0;
}

QString nodeKey(const QTreeWidgetItem* item) {
    return item ? item->data(0, NodeKeyRole).toString() : QString();
}

}  // namespace kavrix
