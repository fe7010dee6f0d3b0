#pragma once
// Filling the editor's files and links trees. Both are one level deep; each node carries the
// key "r1-" followed by the entry's number, so a links-tree node names its record.

#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

#include "attachments/attachment_files.h"
#include "attachments/link_list.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kavrix {

// The picture for a tree picture name ("xls", "web", "email", ...).
using TreePicture = std::function<QIcon(const QString&)>;

// Item data roles of the tree nodes.
constexpr int NodeKeyRole = Qt::UserRole;         // "r1-" + number
constexpr int NodeNumberRole = Qt::UserRole + 1;  // the number itself

// Removes all nodes and adds one per file: text the file name, key by its listing position.
void fillFilesTree(QTreeWidget* tree, const std::vector<ListedFile>& files,
                   const TreePicture& picture);
// Removes all nodes and adds one per link: text the address, picture "web" or "email", key by
// its record number.
void fillLinksTree(QTreeWidget* tree, const std::vector<LinkEntry>& links,
                   const TreePicture& picture);

// The number in a node's key (a link's record number, a file's listing position); 0 for none.
int nodeNumber(const QTreeWidgetItem* item);
QString nodeKey(const QTreeWidgetItem* item);

}  // namespace kavrix
