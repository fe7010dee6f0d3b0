/*
 * Carries out the attachment commands of the main window: each note's attachment folder, its files
 * tree TreeView1 and links tree TreeView2, their toolbar buttons and the Links window. Per-window
 * state sits in an AttachmentSession, made as a child of the main window and found again by object
 * name; creating it wires the buttons and trees. Most commands go from the shown note to its
 * folder, act on its files or Links.log, then call RebuildAttachmentTrees. The user's choice is
 * kept in AppState and acted on only while the tree still shows it selected.
 */
#include "attachment_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

#include "app/icons.h"
#include "app/main_window.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/prompt.h"
#include "app/topmost.h"
#include "attachments/attachment_files.h"
#include "attachments/attachment_folder.h"
#include "attachments/attachment_trees.h"
#include "attachments/link_list.h"
#include "attachments/link_open.h"
#include "attachments/links_window.h"
#include "attachments/picture_preview.h"
#include "store/app_state.h"
#include "store/codec.h"

namespace kavrix {

namespace {

// What the attachment commands keep for one main window: the folder of the last listing (the
// file-list box of the original design), the Links window and the last attached path.
class AttachmentSession : public QObject {
  public:
    // The object name is how session() finds this object again.
    explicit AttachmentSession(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("AttachmentSession"));
    }
    // Empty when the last listing was not usable; previews read files from here.
    QString listedFolder;
    // Deleting a file is refused while this is 0.
    int listedFiles = 0;  // files shown at the last rebuild
    QString LastAttachPath;
    QPointer<Links> links;
    // The node a mouse press just made current: its click that follows is not handled twice.
    QTreeWidgetItem* pressed1 = nullptr;
    QTreeWidgetItem* pressed2 = nullptr;
};

AppState& S() {
    return state();
}

// Made on first use as a child of the main window, so it lives as long as the window; making it
// also wires the controls, which are guarded so that happens once.
AttachmentSession* session() {
    MDIForm1* w = mainForm();
    if (!w) return nullptr;
    if (auto* s = w->findChild<AttachmentSession*>(QStringLiteral("AttachmentSession"),
                                                   Qt::FindDirectChildrenOnly))
        return s;
    auto* s = new AttachmentSession(w);
    WireAttachmentControls();
    return s;
}

// The note shown in the editor, or nullptr when there is none (an empty file, a filter that
// lists nothing, or a row that no longer holds the shown record).
NoteRow* currentNote() {
    // A row that now holds a different record yields nullptr rather than the wrong note.
    AppState& s = S();
    if (s.CurrentRecord == 0 || !s.NoteTable.hasRow(s.CurrentRow)) return nullptr;
    NoteRow& row = s.NoteTable.row(s.CurrentRow);
    return row.Record == s.CurrentRecord ? &row : nullptr;
}

QString folderOf(const NoteRow* row) {
    return row ? attachmentFolderPath(S().NoteFolder, row->HasAttachFolder, row->AttachFolder)
               : QString();
}

QString linksPathOf(const QString& folder) {
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(LinksLogName);
}

// A key with no action is ignored.
void setButton(MDIForm1* w, const char* key, bool available) {
    if (QAction* a = w->toolbarAction(QLatin1String(key))) a->setEnabled(available);
}

QIcon treePicture(const QString& name) {
    return kavrixIcon(name);
}

// The node selected in a shown tree, or nullptr when the tree shows no selection.
QTreeWidgetItem* selectedNode(QTreeWidget* tree) {
    // A hidden tree counts as having no selection, even if it has a current item.
    if (tree->isHidden()) return nullptr;
    QTreeWidgetItem* item = tree->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// The file the user chose in the shown note's files tree, or an empty text.
QString chosenFile(Orvanes* o) {
    // The stored name must match the selected node, so a name left over from an earlier listing is
    // not acted on.
    const QTreeWidgetItem* item = selectedNode(o->TreeView1);
    const QString& name = S().SelectedFileName;
    return item && !name.isEmpty() && item->text(0) == name ? name : QString();
}

// The link the user chose in the shown note's links tree, or 0.
int chosenLink(Orvanes* o) {
    const QTreeWidgetItem* item = selectedNode(o->TreeView2);
    const int k = S().SelectedLinkIndex;
    // Link numbers start at 1; the stored index must equal the selected node's number.
    return item && k >= 1 && nodeNumber(item) == k ? k : 0;
}

// The key is both the action's object name and what the click handler receives, so one handler
// serves every button of a toolbar. Each button is 5 pixels larger than its icon in both
// directions.
void addToolButton(QToolBar* bar, const char* key, const char* tip, void (*click)(const QString&)) {
    const QString k = QLatin1String(key);
    QAction* a = bar->addAction(kavrixIcon(k), QString::fromUtf8(tip));
    a->setObjectName(k);
    a->setData(k);
    a->setToolTip(QString::fromUtf8(tip));
    QObject::connect(a, &QAction::triggered, bar, [k, click] { click(k); });
    if (QWidget* button = bar->widgetForAction(a))
        button->setFixedSize(bar->iconSize() + QSize(5, 5));
}

// Handles a node made current (by mouse or keyboard) and a click on the current node once.
void wireTree(QTreeWidget* tree, QTreeWidgetItem* AttachmentSession::*pressed,
              void (*nodeClick)(QTreeWidgetItem*), void (*open)()) {
    tree->setToolTip(QStringLiteral("Double-click to open"));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click only opens the item; it does not expand or collapse it.
    tree->setExpandsOnDoubleClick(false);
    // A mouse press makes a node current; this handler runs for it and remembers the node, and the
    // click that follows on release finds it in `pressed` and is skipped. Keyboard moves store
    // nullptr. A click on the node that was already current raises no change signal, so
    // itemClicked handles it.
    QObject::connect(
        tree, &QTreeWidget::currentItemChanged, tree, [pressed, nodeClick](QTreeWidgetItem* cur) {
            if (!cur) return;
            if (AttachmentSession* s = session())
                s->*pressed = QGuiApplication::mouseButtons() != Qt::NoButton ? cur : nullptr;
            nodeClick(cur);
        });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree,
                     [pressed, nodeClick](QTreeWidgetItem* item) {
                         AttachmentSession* s = session();
                         if (s && s->*pressed == item) {
                             s->*pressed = nullptr;
                             return;
                         }
                         nodeClick(item);
                     });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [open](QTreeWidgetItem*) { open(); });
}

void showLinksTree(MDIForm1* w, const std::vector<LinkEntry>& links) {
    Orvanes* o = w->orvanes;
    fillLinksTree(o->TreeView2, links, treePicture);
    // The remembered pressed node is cleared once the tree is refilled, so a later click is not
    // compared with it.
    if (AttachmentSession* s = session()) s->pressed2 = nullptr;
}

}  // namespace

void WireAttachmentControls() {
    MDIForm1* w = mainForm();
    if (!w) return;
    Orvanes* o = w->orvanes;
    // The dynamic property makes the wiring happen once per editor pane, however often this is
    // called.
    if (o->property("attachmentsWired").toBool()) return;
    o->setProperty("attachmentsWired", true);
    // The buttons sit in a row under their caption, left of the tree: the space the layout
    // leaves there is wide enough for a row but too short for a column of three.
    for (QToolBar* bar : {o->asxToolbar2, o->asxToolbar3}) {
        bar->setOrientation(Qt::Horizontal);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContentsMargins(0, 0, 0, 0);
        if (bar->layout()) {
            bar->layout()->setContentsMargins(0, 0, 0, 0);
            bar->layout()->setSpacing(1);
        }
    }
    // Both toolbars use the keys "add" and "delete"; each toolbar's own handler tells them apart.
    addToolButton(o->asxToolbar2, "add", "Attach file", FilesToolbarClick);
    addToolButton(o->asxToolbar2, "delete", "Delete file attachment", FilesToolbarClick);
    addToolButton(o->asxToolbar3, "add", "Attach web or e-mail link", LinksToolbarClick);
    addToolButton(o->asxToolbar3, "delete", "Delete link", LinksToolbarClick);
    addToolButton(o->asxToolbar3, "copy", "Copy selected link", LinksToolbarClick);
    wireTree(o->TreeView1, &AttachmentSession::pressed1, FilesNodeClick, OpenSelectedFile);
    wireTree(o->TreeView2, &AttachmentSession::pressed2, LinksNodeClick, OpenSelectedLink);
}

QString CurrentAttachmentFolder() {
    return folderOf(currentNote());
}

QString ListedAttachmentFolder() {
    AttachmentSession* s = session();
    return s ? s->listedFolder : QString();
}

// ---- The index: folder, trees, links --------------------------------------------------------

void CreateAttachmentFolder() {
    AppState& s = S();
    if (s.AddingNote) {
        // The note just added is the last row of the (unsorted) table.
        s.AddingNote = false;
        if (s.NoteTable.hasRow(s.LastRecord - 1)) s.CurrentRow = qint16(s.LastRecord - 1);
    }
    NoteRow* row = currentNote();
    if (!row) return;
    // A note that already records a folder keeps that folder's name.
    const QString existing = folderOf(row);
    if (!existing.isEmpty()) {
        // A recorded folder that went missing is made again under its own name.
        if (!QFileInfo(existing).exists() && QDir().mkpath(s.NoteFolder))
            QDir(s.NoteFolder).mkdir(QString::fromUtf8(row->AttachFolder));
        return;
    }
    const NoteRows& table = s.NoteTable;
    // A name counts as taken when any row records it, whether or not its folder exists on disk.
    const QByteArray name = createUniqueAttachFolder(s.NoteFolder, [&table](const QByteArray& n) {
        for (const NoteRow& r : table.rows)
            if (r.AttachFolder == n) return true;
        return false;
    });
    if (name.isEmpty()) return;
    if (!writeNoteAttachFolder(s.CurrentFilePath, s.CurrentRecord, name)) {
        // Not recorded in the note: the folder would be lost at the next load.
        QDir(s.NoteFolder).rmdir(QString::fromUtf8(name));
        return;
    }
    // The row is updated only after the note file holds the name, so memory and file agree.
    row->AttachFolder = name;
    row->HasAttachFolder = 1;
}

void RebuildAttachmentTrees() {
    MDIForm1* w = mainForm();
    AttachmentSession* sess = session();
    if (!w || !sess) return;
    Orvanes* o = w->orvanes;
    o->Image1->hide();
    // The trees are refilled below, so remembered pressed nodes are dropped.
    sess->pressed1 = sess->pressed2 = nullptr;

    const QString folder = folderOf(currentNote());
    const FolderListing listing = listAttachmentFiles(folder);
    // Previews and deletes use this folder; a listing that was not usable leaves it empty.
    sess->listedFolder = listing.usable ? folder : QString();
    sess->listedFiles = int(listing.files.size());
    fillFilesTree(o->TreeView1, listing.files, treePicture);
    o->TreeView1->setVisible(!listing.files.empty());
    // The "docs" button is enabled only while the note has no files.
    setButton(w, "docs", listing.files.empty());

    qint16 count = 0;
    bool exists = false;
    // Links.log is read only from a usable folder; the tree shows only when the file exists and
    // holds at least one link.
    const std::vector<LinkEntry> links = listing.usable
                                             ? readLinkList(linksPathOf(folder), &count, &exists)
                                             : std::vector<LinkEntry>{};
    const bool linksShown = exists && count > 0;
    showLinksTree(w, linksShown ? links : std::vector<LinkEntry>{});
    o->TreeView2->setVisible(linksShown);
    setButton(w, "links", !linksShown);

    o->layoutEditor();
}

void SelectFirstAttachedFile() {
    MDIForm1* w = mainForm();
    if (!w || !session()) return;
    QTreeWidget* tree = w->orvanes->TreeView1;
    if (tree->isHidden() || tree->topLevelItemCount() == 0) return;
    QTreeWidgetItem* first = tree->topLevelItem(0);
    {
        // Blocking signals keeps currentItemChanged from running FilesNodeClick; the name and the
        // preview are set directly below instead.
        const QSignalBlocker block(tree);
        tree->setCurrentItem(first);
    }
    S().SelectedFileName = first->text(0);
    PreviewSelectedFile();
}

bool AddLink(int kind, QLineEdit* box) {
    MDIForm1* w = mainForm();
    const QString folder = CurrentAttachmentFolder();
    QString error;
    // appendLink returns 0 on failure, and an unusable folder is treated the same way. The text is
    // stripped of blanks first.
    const int n = isUsableAttachFolder(folder)
                      ? appendLink(linksPathOf(folder), qint16(kind),
                                   trimBlanks(box->text().toUtf8()), &error)
                      : 0;
    if (n == 0) {
        prompt().message(w,
                         QStringLiteral("The attempt to add a link failed. Try creating a new "
                                        "note and then attach the link."),
                         QStringLiteral("Attachment Aborted"), PromptButtons::Ok,
                         PromptIcon::Warning);
        return false;
    }
    // The box is cleared only on success, so the user's text is still there after the warning.
    box->clear();
    if (!w) return true;
    showLinksTree(w, readLinkList(linksPathOf(folder)));
    // The links tree now has a link to show; its own toolbar serves from here on.
    setButton(w, "links", false);
    if (w->orvanes->TreeView2->isHidden()) {
        w->orvanes->TreeView2->show();
        w->orvanes->layoutEditor();
    }
    return true;
}

void DeleteLink() {
    MDIForm1* w = mainForm();
    if (!w || !session()) return;
    const int k = chosenLink(w->orvanes);
    const QString folder = CurrentAttachmentFolder();
    // Needs a selected link in the shown tree and a folder; the tree is refilled only when the
    // delete worked.
    if (k == 0 || folder.isEmpty()) return;
    const QString path = linksPathOf(folder);
    if (!deleteLink(path, k)) return;
    showLinksTree(w, readLinkList(path));
}

// ---- Commands -------------------------------------------------------------------------------

namespace {
void openArea(bool files) {
    MDIForm1* w = mainForm();
    if (!w || !session()) return;
    // A note just added is taken over by CreateAttachmentFolder; otherwise a note must show.
    if (!S().AddingNote && !currentNote()) return;
    CreateAttachmentFolder();
    // Checked again because CreateAttachmentFolder may have made the newly added note current.
    if (!currentNote()) return;
    RebuildAttachmentTrees();
    Orvanes* o = w->orvanes;
    (files ? o->TreeView1 : o->TreeView2)->show();
    o->layoutEditor();
}
}  // namespace

void OpenFilesArea() {
    openArea(true);
}
void OpenLinksArea() {
    openArea(false);
}

void FilesToolbarClick(const QString& key) {
    MDIForm1* w = mainForm();
    AttachmentSession* sess = session();
    if (!w || !sess || !currentNote()) return;
    Orvanes* o = w->orvanes;
    AppState& s = S();
    if (key == QLatin1String("add")) {
        const QString chosen =
            prompt().openFileName(w, QStringLiteral("Select File to Attach"), sess->LastAttachPath,
                                  QStringLiteral("All files (*.*)|*.*"));
        if (chosen.isEmpty()) return;
        sess->LastAttachPath = chosen;
        const QString name = QFileInfo(chosen).fileName();
        if (name == QLatin1String(LinksLogName)) {
            // Stored under that name it would replace the note's link list.
            prompt().message(w,
                             QStringLiteral("A file named Links.log can not be attached, "
                                            "because the note keeps its links under that name. "
                                            "Rename the file and attach it again."),
                             QStringLiteral("Error"), PromptButtons::Ok, PromptIcon::Warning);
            return;
        }
        const QString folder = CurrentAttachmentFolder();
        // A file of the same name already in the folder is replaced only when the user clicks OK.
        if (!folder.isEmpty() && QFileInfo(folder + QLatin1Char('/') + name).exists() &&
            prompt().message(w,
                             QStringLiteral("There is a duplicate file in the archive. Click OK "
                                            "to replace or Cancel to stop."),
                             QStringLiteral("Duplicate File"), PromptButtons::OkCancel,
                             PromptIcon::Question) != PromptAnswer::Ok)
            return;
        // The wait cursor covers the copy and is restored before any error message.
        o->setCursor(Qt::WaitCursor);
        const CopyResult r = copyIntoFolder(chosen, folder, name);
        if (r == CopyResult::Copied) RebuildAttachmentTrees();
        o->unsetCursor();
        if (r != CopyResult::Copied)
            prompt().message(w, QStringLiteral("An error occurred when copying the file."),
                             QStringLiteral("File Copy Failed"), PromptButtons::Ok,
                             PromptIcon::Critical);
    } else if (key == QLatin1String("delete")) {
        const QString name = chosenFile(o);
        // Links.log is never deleted from here, and nothing is done while the last listing showed
        // no files.
        if (name.isEmpty() || sess->listedFiles == 0 || name == QLatin1String(LinksLogName)) return;
        const QString path = attachedFilePath(CurrentAttachmentFolder(), name);
        if (!path.isEmpty()) QFile::remove(path);
        RebuildAttachmentTrees();
        s.SelectedFileName.clear();
        o->TreeView1->update();
        // The preview belonged to the deleted file, so it is hidden.
        o->hidePicture();
    }
}

void LinksToolbarClick(const QString& key) {
    MDIForm1* w = mainForm();
    if (!w || !session()) return;
    if (key == QLatin1String("add")) {
        Links* links = LinksWindow();
        links->fillSamples();
        // Centred only when not already showing, so a window the user moved stays where it is.
        if (!links->isVisible()) links->centreOnOwner();
        links->show();
        MakeTopmost(links);
        links->raise();
        links->activateWindow();
    } else if (key == QLatin1String("delete")) {
        DeleteLink();
        // The trees are rebuilt after a delete, whether or not it worked.
        RebuildAttachmentTrees();
    } else if (key == QLatin1String("copy")) {
        CopyText();
    }
}

Links* LinksWindow() {
    MDIForm1* w = mainForm();
    AttachmentSession* sess = session();
    if (!w || !sess) return nullptr;
    // The QPointer becomes null when the window is destroyed, so a new window is made and wired
    // the next time.
    if (!sess->links) {
        sess->links = new Links(w);
        sess->links->setPictures(kavrixIcon(QStringLiteral("links")),
                                 kavrixIcon(QStringLiteral("paste")));
        QObject::connect(sess->links, &Links::attachRequested, w,
                         [](int kind, QLineEdit* box) { AddLink(kind, box); });
        QObject::connect(sess->links, &Links::closed, w, [w] {
            w->orvanes->TreeView1->update();
            w->orvanes->TreeView2->update();
        });
    }
    return sess->links;
}

// ---- Tree events ----------------------------------------------------------------------------

void FilesNodeClick(QTreeWidgetItem* item) {
    MDIForm1* w = mainForm();
    if (!w || !item) return;
    // The status panel shows the note's folder name.
    S().SelectedFileName = item->text(0);
    if (const NoteRow* row = currentNote())
        w->setPanelText(QStringLiteral("Notes"), QStringLiteral("File Folder Name: ") +
                                                     QString::fromUtf8(row->AttachFolder));
    PreviewSelectedFile();
}

void PreviewSelectedFile() {
    MDIForm1* w = mainForm();
    AttachmentSession* sess = session();
    if (!w || !sess) return;
    Orvanes* o = w->orvanes;
    const QString& name = S().SelectedFileName;
    QImage picture;
    QString path;
    // Only names with a picture ending are loaded, from the folder of the last listing and scaled
    // to the style's large icon size; anything that fails hides the picture.
    if (hasPictureEnding(name)) {
        path = attachedFilePath(sess->listedFolder, name);
        const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
        if (!path.isEmpty()) picture = loadPreviewPicture(path, QSize(icon, icon));
    }
    if (picture.isNull()) {
        o->hidePicture();
        return;
    }
    // PicturePath is set only when a picture is shown.
    S().PicturePath = path;
    o->showPicture(QPixmap::fromImage(picture));
}

void OpenSelectedFile() {
    MDIForm1* w = mainForm();
    if (!w || !session()) return;
    const QString name = chosenFile(w->orvanes);
    if (!name.isEmpty()) openAttachedFile(attachedFilePath(CurrentAttachmentFolder(), name));
}

void LinksNodeClick(QTreeWidgetItem* item) {
    if (!item) return;
    AppState& s = S();
    // Remembers the link number and its trimmed text for later commands on the selected link.
    s.SelectedLinkIndex = qint16(nodeNumber(item));
    s.LastNodeText = item->text(0).trimmed();
    s.FocusField = 5;
}

void OpenSelectedLink() {
    MDIForm1* w = mainForm();
    if (!w || !session()) return;
    const int k = chosenLink(w->orvanes);
    const QString folder = CurrentAttachmentFolder();
    LinkRecord rec;
    // The link record is read fresh from Links.log and opened according to its stored kind.
    if (k == 0 || folder.isEmpty() || !readLinkRecord(linksPathOf(folder), k, rec)) return;
    openStoredLink(rec.LinkKind, QString::fromUtf8(rec.LinkText));
}

}  // namespace kavrix
