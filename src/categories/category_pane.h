#pragma once
// The category pane F2: the category list as a one-level tree that filters the note list.

#include <QIcon>
#include <QTreeWidget>
#include <QWidget>

namespace kavrix {

class F2 : public QWidget {
    Q_OBJECT
public:
    explicit F2(QWidget* parent = nullptr);
    QTreeWidget* TreeView3;
    // Rebuilds the tree: one root node per name, keys "r1-" + record number.
    void setCategories(const QStringList& names, const QIcon& icon = {});

signals:
    // A node was clicked: its index (= record number, from 1) and its trimmed text.
    void nodeClicked(int index, const QString& text);

protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace kavrix
