// The note editor pane's files and links trees and their small toolbars: building them, and
// what a click, a double-click or Enter on a node tells.

#include <QGuiApplication>
#include <QLayout>
#include <QSignalBlocker>

#include "app/desktop/icons.h"
#include "app/panes/panes.h"
#include "attachments/ui/attachment_trees.h"

namespace kavrix {

namespace {
// The node selected in a shown tree, or nullptr when the tree shows no selection.
QTreeWidgetItem* selectedNode(QTreeWidget* tree) {
    if (tree->isHidden()) return nullptr;
    QTreeWidgetItem* item = tree->currentItem();
    return item && item->isSelected() ? item : nullptr;
}
}  // namespace

void NoteEditorPane::buildToolbars() {
    // The buttons sit in a row under their caption, left of the tree: the space the layout
    // leaves there is wide enough for a row but too short for a column of three.
    for (QToolBar* bar : {filesToolbar, linksToolbar}) {
        bar->setIconSize(QSize(16, 16));
        bar->setOrientation(Qt::Horizontal);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContentsMargins(0, 0, 0, 0);
        if (bar->layout()) {
            bar->layout()->setContentsMargins(0, 0, 0, 0);
            bar->layout()->setSpacing(1);
        }
    }
    auto add = [this](QToolBar* bar, const char* key, const char* tip, bool files) {
        const QString k = QLatin1String(key);
        QAction* a = bar->addAction(kavrixIcon(k), tr(tip));
        a->setObjectName(k);
        a->setData(k);
        a->setToolTip(tr(tip));
        connect(a, &QAction::triggered, this, [this, k, files] {
            if (files)
                emit filesToolClicked(k);
            else
                emit linksToolClicked(k);
        });
        if (QWidget* button = bar->widgetForAction(a)) {
            button->setFixedSize(bar->iconSize() + QSize(5, 5));
            // Reached with Tab like the trees beside them: no command here needs the mouse.
            button->setFocusPolicy(Qt::TabFocus);
        }
    };
    add(filesToolbar, "add", QT_TR_NOOP("Attach file"), true);
    add(filesToolbar, "delete", QT_TR_NOOP("Delete file attachment"), true);
    add(linksToolbar, "add", QT_TR_NOOP("Attach web or e-mail link"), false);
    add(linksToolbar, "delete", QT_TR_NOOP("Delete link"), false);
    add(linksToolbar, "copy", QT_TR_NOOP("Copy selected link"), false);
}

// Handles a node made current (by mouse or keyboard) and a click on the current node once.
void NoteEditorPane::wireTree(QTreeWidget* tree, QTreeWidgetItem** pressed, bool files) {
    tree->setToolTip(tr("Double-click to open"));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setExpandsOnDoubleClick(false);
    auto chosen = [this, files](QTreeWidgetItem* item) {
        if (files) {
            emit fileChosen(item->text(0));
        } else {
            emit linkChosen(nodeNumber(item), item->text(0).trimmed());
            emit fieldFocused(LinkNodeField);
        }
    };
    connect(tree, &QTreeWidget::currentItemChanged, this, [pressed, chosen](QTreeWidgetItem* cur) {
        if (!cur) return;
        *pressed = QGuiApplication::mouseButtons() != Qt::NoButton ? cur : nullptr;
        chosen(cur);
    });
    connect(tree, &QTreeWidget::itemClicked, this, [pressed, chosen](QTreeWidgetItem* item) {
        if (*pressed == item) {
            *pressed = nullptr;
            return;
        }
        chosen(item);
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, files] { openChosen(files); });
    // Enter opens the chosen node as a double-click does.
    tree->installEventFilter(this);
}

void NoteEditorPane::openChosen(bool files) {
    if (files) {
        const QString name = chosenFile();
        if (!name.isEmpty()) emit fileOpenRequested(name);
    } else if (const int k = chosenLink()) {
        emit linkOpenRequested(k);
    }
}

void NoteEditorPane::setAttachments(const std::vector<ListedFile>& files, bool filesShown,
                                    const std::vector<LinkEntry>& links, bool linksShown) {
    pictureLabel->hide();
    pressedFile_ = pressedLink_ = nullptr;
    fillFilesTree(filesTree, files, kavrixIcon);
    filesTree->setVisible(filesShown);
    fillLinksTree(linksTree, links, kavrixIcon);
    linksTree->setVisible(linksShown);
    layoutEditor();
}

void NoteEditorPane::setLinks(const std::vector<LinkEntry>& links) {
    fillLinksTree(linksTree, links, kavrixIcon);
    pressedLink_ = nullptr;
}

void NoteEditorPane::showFilesArea() {
    filesTree->show();
    layoutEditor();
}

void NoteEditorPane::showLinksArea() {
    if (!linksTree->isHidden()) return;
    linksTree->show();
    layoutEditor();
}

QString NoteEditorPane::chosenFile() const {
    const QTreeWidgetItem* item = selectedNode(filesTree);
    return item ? item->text(0) : QString();
}

int NoteEditorPane::chosenLink() const {
    const QTreeWidgetItem* item = selectedNode(linksTree);
    return item ? nodeNumber(item) : 0;
}

QString NoteEditorPane::selectFirstFile() {
    if (filesTree->isHidden() || filesTree->topLevelItemCount() == 0) return {};
    QTreeWidgetItem* first = filesTree->topLevelItem(0);
    {
        const QSignalBlocker block(filesTree);
        filesTree->setCurrentItem(first);
    }
    return first->text(0);
}

void NoteEditorPane::refreshTrees() {
    filesTree->update();
    linksTree->update();
}

}  // namespace kavrix
