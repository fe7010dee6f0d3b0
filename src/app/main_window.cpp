/*
 * Builds and runs the main window: five panes inside a central client widget, the toolbar with its
 * search box, the menus and a status bar of five panels. The wire methods connect NoteDocument,
 * the attachments, categories and merge owners to the panes, so the document reports and the panes
 * show. Pane geometry is worked out in twips by the layout rules and turned into pixels with the
 * window's DPI on every resize or list drag. The constructor builds every widget before wiring,
 * because the wire methods connect to those panes and actions, and it records the window for
 * mainForm().
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <vector>

#include "app/app_state.h"
#include "app/appearance_pane.h"
#include "app/attachment_commands.h"
#include "app/category_commands.h"
#include "app/help_window.h"
#include "app/icons.h"
#include "app/layout_rules.h"
#include "app/merge_commands.h"
#include "app/merge_pane.h"
#include "app/note_document.h"
#include "app/prompt.h"
#include "app/startup.h"
#include "app/title_list_model.h"
#include "app/tools_commands.h"
#include "app/topmost.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"

namespace kavrix {

namespace {
// Set by the constructor and cleared by the destructor only while it still points to that window;
// mainForm() can therefore return null.
MDIForm1* theMainForm = nullptr;

// Falls back to 96 when there is no primary screen or it reports a value of zero or less, so the
// twip conversions never divide by zero.
double logicalDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

struct ToolButton {
    // A null key makes a separator, an empty key holds the search label and box, and any other key
    // names the icon, the action and its toolbarAction lookup.
    const char* key;  // nullptr for a separator; "" for the blank search slot
    const char* tip;
};

// The main toolbar's twenty positions.
constexpr ToolButton MainToolbar[] = {
    {"open", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Open Kavrix file")},
    {nullptr, nullptr},
    {"add", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Add new note")},
    {"save", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Save current note")},
    {"delete", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Delete current note")},
    {nullptr, nullptr},
    {"cat", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Open category manager")},
    {nullptr, nullptr},
    {"copy", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Copy")},
    {"paste", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Paste")},
    {nullptr, nullptr},
    {"", nullptr},
    {"find", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Search all notes")},
    {"reset", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Reset to original list")},
    {nullptr, nullptr},
    {"print", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Print")},
    {nullptr, nullptr},
    {"docs", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Attach files")},
    {"links", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Attach links")},
    {"tools", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Kavrix Tools")},
};

// The standard keys of the menu items (the platform's own where Qt knows one).
QList<QKeySequence> standardKey(QKeySequence::StandardKey key, QKeySequence fallback) {
    // The fallback is used only when the platform has no binding of its own.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys << fallback;  // platforms without a binding (Quit on some)
    return keys;
}

// The table is built once, on the first call; a menu item that is not in it gets an empty list and
// so no shortcut.
QList<QKeySequence> standardShortcuts(const QString& item) {
    static const QHash<QString, QList<QKeySequence>> keys = {
        {QStringLiteral("MnuFileNew"), QKeySequence::keyBindings(QKeySequence::New)},
        {QStringLiteral("MnuFileOpen"), QKeySequence::keyBindings(QKeySequence::Open)},
        {QStringLiteral("MnuFilePrint"), QKeySequence::keyBindings(QKeySequence::Print)},
        {QStringLiteral("MnuFileExit"),
         standardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q))},
        {QStringLiteral("MnuEditAdd"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), QKeySequence(Qt::Key_Insert)}},
        {QStringLiteral("MnuEditSave"), QKeySequence::keyBindings(QKeySequence::Save)},
        {QStringLiteral("MnuEditUndo"), QKeySequence::keyBindings(QKeySequence::Undo)},
        {QStringLiteral("MnuHelpNotes"), QKeySequence::keyBindings(QKeySequence::HelpContents)},
    };
    return keys.value(item);
}

struct MenuItem {
    const char* name;
    const char* caption;  // "-" for a separator line
};

}  // namespace

MDIForm1* mainForm() {
    return theMainForm;
}

namespace {
// F3 in the right-hand slot, its list, band and buttons following the list pane.
void placeMergePane(F3* f3, const QRect& slot, const std::optional<MergePaneLayout>& inner,
                    double dpi) {
    // The slot and the inner rectangles come in twips; the inner controls are placed only when the
    // layout supplies them.
    f3->setGeometry(twipsToPixels(slot, dpi));
    if (inner)
        f3->placeControls(twipsToPixels(inner->Combo1, dpi), twipsToPixels(inner->Shape1, dpi),
                          twipsToPixels(inner->Command3, dpi), twipsToPixels(inner->Command2, dpi));
}
}  // namespace

// There are 1440 twips to an inch: at 96 DPI, 1440 twips give 96 px, and 1300 give lround(86.67) =
// 87 px.
int twipsToPx(int twips) {
    return int(std::lround(twips * logicalDpi() / 1440.0));
}
// At 96 DPI, 100 px give 1500 twips; both directions round, so a round trip can be off by one.
int pxToTwips(int px) {
    return int(std::lround(px * 1440.0 / logicalDpi()));
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    theMainForm = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Kavrix"));
    setWindowIcon(kavrixIcon(QStringLiteral("kavrix")));
    doc_ = new NoteDocument(this);
    attachments_ = new NoteAttachments(doc_, this, this);
    categories_ = new CategoryCommands(doc_, this);
    merge_ = new NoteMerge(doc_, this);
    const NoteDocument* d = doc_;
    // The models read the tables through lambdas that capture the document, so each count and
    // title comes from it at the moment the list asks.
    noteModel_ = new TitleListModel([d] { return d->NoteTable().count(); },
                                    [d](int r) { return d->NoteTable().row(r).Title; }, this);
    filterModel_ = new TitleListModel([d] { return d->FilterTable().count(); },
                                      [d](int r) { return d->FilterTable().row(r).Title; }, this);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(client_);
    f1 = new F1(noteModel_, filterModel_, client_);
    f2 = new F2(client_);
    orvanes = new Orvanes(client_);
    f3 = new F3(client_);
    f4 = new F4(client_);
    // All panes start hidden; nothing in the constructor shows them.
    for (QWidget* pane : std::initializer_list<QWidget*>{f1, f2, orvanes, f3, f4}) pane->hide();

    buildToolbar();
    buildMenus();
    buildStatusBar();
    // Below this the editor's boxes and the list would shrink to nothing.
    setMinimumSize(twipsToPx(MinimumWidthTwips), twipsToPx(MinimumHeightTwips));
    // Wiring comes last because it connects to the panes, the search box and the menu actions
    // built above.
    wireDocument();
    wireAttachments();
    wireCategories();
    wireMerge();
}

MDIForm1::~MDIForm1() {
    if (theMainForm == this) theMainForm = nullptr;
}

// The int icon is cast to PromptIcon, so callers pass a PromptIcon value as an int.
void MDIForm1::showMessage(const QString& text, const QString& title, int icon) {
    prompt().message(this, text, title, PromptButtons::Ok, PromptIcon(icon));
}

void MDIForm1::setToolbarButton(const char* key, bool enabled) {
    // An unknown key changes nothing.
    if (QAction* a = toolbarAction(QLatin1String(key))) a->setEnabled(enabled);
}

void MDIForm1::applyReadOnly() {
    const bool ro = doc_->readOnly();
    // When the file is writable the reason is empty, so the same loop also clears the earlier
    // status tips.
    const QString why = ro ? tr("Read-only: ") + doc_->whyReadOnly() : QString();
    for (const char* key : {"add", "save", "delete", "paste", "cat"}) {
        if (QAction* a = toolbarAction(QLatin1String(key))) {
            a->setEnabled(!ro);
            a->setStatusTip(why);
        }
    }
    for (const char* name :
         {"MnuFileInsert", "MnuFileImportPaste", "MnuEditCat", "MnuEditAdd", "MnuEditSave",
          "MnuEditDelete", "MnuEditPaste", "MnuOptionsPassword"}) {
        if (QAction* a = menuAction(QLatin1String(name))) {
            a->setEnabled(!ro);
            a->setStatusTip(why);
        }
    }
    if (QAction* undo = menuAction(QStringLiteral("MnuEditUndo"))) {
        // Undo also needs the document to have a deletion to undo, not only a writable file.
        undo->setEnabled(!ro && doc_->canUndoDelete());
        undo->setStatusTip(why);
    }
    orvanes->setFileReadOnly(ro, why);
    // The reason goes to the Notes panel only when the file is read-only; otherwise the panel
    // keeps its text.
    if (ro) setPanelText(QStringLiteral("Notes"), why);
}

// The document tells, the panes show.
void MDIForm1::wireDocument() {
    NoteDocument* d = doc_;
    connect(d, &NoteDocument::notesReset, noteModel_, &TitleListModel::reset);
    connect(d, &NoteDocument::filterReset, filterModel_, &TitleListModel::reset);
    connect(d, &NoteDocument::listModeChanged, this, [this](bool filtered) {
        if (filtered)
            f1->showFilteredList();
        else
            f1->showFullList();
        // The list that comes up marks the shown note (or nothing), never an entry left over
        // from before.
        f1->selectEntry(doc_->currentNote() ? doc_->listPositionOf(doc_->CurrentRow()) : -1);
    });
    connect(d, &NoteDocument::noteShown, this,
            [this](int row, const QString& title, const QString& body) {
                const NoteRow* note = doc_->currentNote();
                setPanelText(QStringLiteral("Category"),
                             note ? QString::fromUtf8(note->Category) : QString());
                orvanes->showNote(title, body);
                f1->selectEntry(doc_->listPositionOf(row));
                attachments_->RebuildAttachmentTrees();
                HideAppearancePane();
                if (orvanes->isHidden() && f3->isHidden()) orvanes->show();
                attachments_->SelectFirstAttachedFile(orvanes->selectFirstFile());
            });
    connect(d, &NoteDocument::blankNoteStarted, this, [this](int pos) {
        // A blank note may take attachments, so both attach buttons are enabled again.
        setToolbarButton("docs", true);
        setToolbarButton("links", true);
        orvanes->showBlankNote();
        f1->selectEntry(pos);
        setPanelText(QStringLiteral("Category"), doc_->CurrentCategory());
    });
    connect(d, &NoteDocument::noNoteShown, this, [this] {
        orvanes->showNoNote();
        f1->selectEntry(-1);
        setPanelText(QStringLiteral("Category"), QString());
        // With no note shown there is nothing to attach to, so both attach buttons are disabled.
        setToolbarButton("docs", false);
        setToolbarButton("links", false);
    });
    // Both slots run on each save, in the order they are connected.
    connect(d, &NoteDocument::noteSaved, orvanes, &Orvanes::useAppearanceColours);
    connect(d, &NoteDocument::noteSaved, orvanes, &Orvanes::markSaved);
    connect(d, &NoteDocument::fileOpened, this, [this] {
        // The caption ends in " (read-only)" when the file cannot be written.
        setWindowTitle(QStringLiteral("Kavrix - ") + doc_->CurrentFileName() +
                       (doc_->readOnly() ? tr(" (read-only)") : QString()));
        applyReadOnly();
        categories_->LoadCategoryTree();
        if (manager_) manager_->setNotes(doc_->NoteTable());
    });
    connect(d, &NoteDocument::recordsCounted, this, &MDIForm1::setRecordsPanel);
    connect(d, &NoteDocument::undoDeleteAvailable, this, [this](bool available) {
        // Follows the document's undo state but stays disabled while the file is read-only.
        menuAction(QStringLiteral("MnuEditUndo"))->setEnabled(available && !doc_->readOnly());
    });
    connect(d, &NoteDocument::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
    connect(d, &NoteDocument::failed, this, [this](const QString& what, const QString& detail) {
        // The detail always follows a blank line, even when it is empty.
        showMessage(QStringLiteral("%1\n\n%2").arg(what, detail), tr("Error"),
                    int(PromptIcon::Critical));
    });
    connect(d, &NoteDocument::refused, this, [this](const QString& text) {
        showMessage(text, tr("Error"), int(PromptIcon::Warning));
    });
    connect(d, &NoteDocument::notice, this, [this](const QString& text) {
        showMessage(text, QStringLiteral("Kavrix"), int(PromptIcon::Information));
    });

    // The user's picks and edits.
    connect(f1, &F1::fullListPicked, this, [this](int pos) {
        // The picked note is shown only when the pending edits were saved; otherwise the shown
        // note stays.
        if (savePendingEdits()) doc_->pickFullListEntry(pos);
    });
    connect(f1, &F1::filteredListPicked, this, [this](int pos) {
        if (savePendingEdits()) doc_->pickFilteredListEntry(pos);
    });
    // A click on the marked entry shows its note when another is shown (after a note was
    // added, say); a click on the shown note's own entry changes nothing.
    connect(f1, &F1::entryClicked, this, [this](int pos) {
        if (doc_->currentNote() && doc_->listPositionOf(doc_->CurrentRow()) == pos) return;
        if (!savePendingEdits()) return;
        if (doc_->filteredListShown())
            doc_->pickFilteredListEntry(pos);
        else
            doc_->pickFullListEntry(pos);
    });
    connect(f1, &F1::borderDragged, this, [this](int w, int h) { dragListPane(w, h); });
    connect(orvanes, &Orvanes::edited, d, &NoteDocument::setNoteDirty);
    connect(orvanes, &Orvanes::counterChanged, this, [this](int used, int limit) {
        // For example 150 used of a 200 limit reads "150 characters used (50 remaining)".
        setPanelText(QStringLiteral("Notes"),
                     tr("%1 characters used (%2 remaining)").arg(used).arg(limit - used));
    });
    connect(orvanes, &Orvanes::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
    // FocusField keeps the editor field that last had the user's attention; the Find action and
    // the search box's event filter set it as well.
    connect(orvanes, &Orvanes::fieldFocused, this, [this](EditorField f) { FocusField = f; });
    connect(f4, &F4::applied, this, [this](int stayOnTop) {
        // 1 makes the window stay on top, 0 releases it, any other value leaves it as it is; the
        // appearance is applied in every case.
        if (stayOnTop == 1)
            MakeTopmost(this);
        else if (stayOnTop == 0)
            ReleaseTopmost(this);
        applyAppearance();
    });
    connect(f4, &F4::closed, this, [this] {
        // Closing the appearance pane brings back the panes it replaced.
        f2->show();
        orvanes->show();
    });
}

void MDIForm1::wireAttachments() {
    NoteAttachments* a = attachments_;
    connect(a, &NoteAttachments::treesRebuilt, orvanes, &Orvanes::setAttachments);
    connect(a, &NoteAttachments::linksChanged, orvanes, &Orvanes::setLinks);
    connect(a, &NoteAttachments::areaOpened, this, [this](bool files) {
        if (files)
            orvanes->showFilesArea();
        else
            orvanes->showLinksArea();
    });
    connect(a, &NoteAttachments::attachButtonsChanged, this, [this](bool docs, bool links) {
        setToolbarButton("docs", docs);
        setToolbarButton("links", links);
    });
    connect(a, &NoteAttachments::pictureChanged, this,
            [this](const QImage& p) { orvanes->showPicture(QPixmap::fromImage(p)); });
    connect(a, &NoteAttachments::pictureHidden, orvanes, &Orvanes::hidePicture);
    connect(a, &NoteAttachments::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });

    connect(orvanes, &Orvanes::fileChosen, a, &NoteAttachments::FilesNodeClick);
    connect(orvanes, &Orvanes::fileOpenRequested, a, &NoteAttachments::OpenFile);
    connect(orvanes, &Orvanes::linkChosen, this, [this](int index, const QString& text) {
        attachments_->LinksNodeClick(index);
        // The link's text is stored after LinksNodeClick has run with its index.
        LastNodeText = text;
    });
    connect(orvanes, &Orvanes::linkOpenRequested, a, &NoteAttachments::OpenLink);
    connect(orvanes, &Orvanes::filesToolClicked, this, [this](const QString& key) {
        if (key == QLatin1String("add")) {
            attachments_->AttachFile();
        } else if (key == QLatin1String("delete")) {
            // The trees are refreshed after a deletion, so the removed file disappears from the
            // pane.
            attachments_->DeleteFile(orvanes->chosenFile());
            orvanes->refreshTrees();
        }
    });
    connect(orvanes, &Orvanes::linksToolClicked, this, [this](const QString& key) {
        if (key == QLatin1String("add")) {
            // A link needs a note to belong to, so Add does nothing while no note is shown.
            if (!doc_->currentNote()) return;
            Links* links = LinksWindow();
            links->fillSamples();
            // Centred only when it is not already open, so a window the user moved stays where it
            // is.
            if (!links->isVisible()) links->centreOnOwner();
            links->show();
            MakeTopmost(links);
            links->raise();
            links->activateWindow();
        } else if (key == QLatin1String("delete")) {
            attachments_->DeleteLink(orvanes->chosenLink());
            attachments_->RebuildAttachmentTrees();
        } else if (key == QLatin1String("copy")) {
            CopyText();
        }
    });
}

Links* MDIForm1::LinksWindow() {
    // Created once on first use and kept in links_; its signals are connected only then, so they
    // are never connected twice.
    if (!links_) {
        links_ = new Links(this);
        links_->setPictures(kavrixIcon(QStringLiteral("links")),
                            kavrixIcon(QStringLiteral("paste")));
        connect(links_, &Links::attachRequested, this, [this](int kind, QLineEdit* box) {
            // The box is cleared only when the link was added, so a refused text stays for the
            // user to correct.
            if (attachments_->AddLink(kind, box->text())) box->clear();
        });
        connect(links_, &Links::closed, orvanes, &Orvanes::refreshTrees);
    }
    return links_;
}

void MDIForm1::buildToolbar() {
    asxToolbar1 = new QToolBar(tr("Main toolbar"), this);
    asxToolbar1->setObjectName(QStringLiteral("asxToolbar1"));
    asxToolbar1->setMovable(false);
    asxToolbar1->setFloatable(false);
    asxToolbar1->setIconSize(QSize(20, 20));
    asxToolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    asxToolbar1->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, asxToolbar1);
    // Each position in MainToolbar becomes a separator, the search slot, or an action stored in
    // toolbarActions_ under its key.
    for (const ToolButton& b : MainToolbar) {
        if (!b.key) {
            asxToolbar1->addSeparator();
            continue;
        }
        if (!*b.key) {
            // The blank position that holds the search label and box.
            Label2 = new QLabel(tr("Search"), asxToolbar1);
            Label2->setObjectName(QStringLiteral("Label2"));
            Label2->setContentsMargins(2, 0, 3, 0);
            Text4 = new QLineEdit(asxToolbar1);
            Text4->setObjectName(QStringLiteral("Text4"));
            Text4->setClearButtonEnabled(true);
            // 1300 twips plus 8 px: at 96 DPI that is 87 + 8 = 95 px.
            Text4->setFixedWidth(twipsToPx(1300) + 8);
            // The label names the box (for screen readers too).
            Label2->setBuddy(Text4);
            asxToolbar1->addWidget(Label2);
            asxToolbar1->addWidget(Text4);
            connect(Text4, &QLineEdit::returnPressed, this, &MDIForm1::SearchFromEnter);
            // The filter lets eventFilter mark the search box as the focused field on focus or
            // click.
            Text4->installEventFilter(this);
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* a = asxToolbar1->addAction(kavrixIcon(key), tr(b.tip));
        a->setObjectName(key);
        a->setData(key);
        a->setToolTip(tr(b.tip));
        toolbarActions_.insert(key, a);
        // The key is captured by value, so each action reports its own key to ToolbarClick.
        connect(a, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
    }
}

void MDIForm1::buildMenus() {
    struct Menu {
        const char* name;
        const char* caption;
        std::initializer_list<MenuItem> items;
    };
    // Built at run time from the host of the site address; `visit` must outlive `menus`, which
    // holds only a pointer to its bytes.
    const QByteArray visit = (tr("&Visit ") + QUrl(makerSiteAddress()).host()).toUtf8();
    const std::initializer_list<Menu> menus = {
        {"MnuFile",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&File"),
         {{"MnuFileNew", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&New File")},
          {"MnuFileOpen", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Open File")},
          {"MnuFileSaveAs", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Save File As")},
          {"MnuFileBar1", "-"},
          {"MnuFileInsert",
           QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Add Notes From Another Kavrix File")},
          {"MnuFileBar4", "-"},
          {"MnuFileImport", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Import")},
          {"MnuFileExport", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Export")},
          {"MnuFileBar2", "-"},
          {"MnuFilePrint", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Print Current Record")},
          {"MnuFileBar3", "-"},
          {"MnuFileExit", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "E&xit")}}},
        {"MnuEdit",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Edit"),
         {{"MnuEditCat", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Category Manager")},
          {"MnuEditBar1", "-"},
          {"MnuEditAdd", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Add Note")},
          {"MnuEditSave", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Save Note")},
          {"MnuEditDelete", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Delete Note")},
          {"MnuEditUndo", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Undo Delete")},
          {"MnuEditBar2", "-"},
          {"MnuEditCopy", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Copy")},
          {"MnuEditPaste", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Paste")},
          {"MnuEditBar3", "-"},
          {"MnuEditSearch", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Search")},
          {"MnuEditReset", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Reset Search")}}},
        {"MnuOptions",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Security"),
         {{"MnuOptionsPassword", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Set Password")}}},
        {"MnuOptions2",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Options"),
         {{"MnuOptionsTools", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Tools")},
          {"MnuOptionsBar1", "-"},
          {"MnuOptions2Default", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Default Startup Size")},
          {"MnuOptionsView", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Change Appearance")}}},
        {"MnuHelp",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Help"),
         {{"MnuHelpNotes", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Help With Kavrix")},
          {"MnuHelpExample", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Open Example File")},
          {"MnuHelpBar1", "-"},
          {"MnuHelpUpdates", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Check for Updates")},
          {"MnuHelpBar2", "-"},
          {"MnuHelpUninstall", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Uninstall Instructions")},
          {"MnuHelpLicense", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&View License Agreement")},
          {"MnuHelpDalvern", visit.constData()},
          {"MnuBar3", "-"},
          {"MnuHelpAbout", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&About Kavrix")}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(tr(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& it : m.items) {
            const QString name = QString::fromLatin1(it.name);
            // A "-" caption makes a separator that still carries its name, so menuAction can find
            // it.
            if (QLatin1String(it.caption) == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(name);
                continue;
            }
            // Import and Export become submenus with their items built here; these items get no
            // shortcuts.
            if (name == QLatin1String("MnuFileImport") || name == QLatin1String("MnuFileExport")) {
                QMenu* sub = menu->addMenu(tr(it.caption));
                sub->setObjectName(name);
                // The submenu's own action gets the name as well, so applyReadOnly and menuAction
                // find it.
                sub->menuAction()->setObjectName(name);
                const bool imp = name == QLatin1String("MnuFileImport");
                const std::vector<MenuItem> subs =
                    imp ? std::vector<MenuItem>{{"MnuFileImportPaste",
                                                 QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                                                                   "&Paste Copied Text")},
                                                {"MnuFileImportTab",
                                                 QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                                                                   "&Import Tab Delimited File")}}
                        : std::vector<MenuItem>{{"MnuFileExportTab",
                                                 QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                                                                   "&Export Tab Delimited File")}};
                for (const MenuItem& s : subs) {
                    const QString sn = QString::fromLatin1(s.name);
                    QAction* a = sub->addAction(tr(s.caption));
                    a->setObjectName(sn);
                    connect(a, &QAction::triggered, this, [this, sn] { MenuClick(sn); });
                }
                continue;
            }
            QAction* a = menu->addAction(tr(it.caption));
            a->setObjectName(name);
            // Most items get an empty list here and so no key.
            a->setShortcuts(standardShortcuts(name));
            connect(a, &QAction::triggered, this, [this, name] { MenuClick(name); });
        }
    }
    // Undo starts disabled; the undoDeleteAvailable handler enables it.
    menuAction(QStringLiteral("MnuEditUndo"))->setEnabled(false);

    // Find has no menu item of its own: it puts the cursor into the search box.
    auto* find = new QAction(tr("Find"), this);
    find->setObjectName(QStringLiteral("ActFind"));
    find->setShortcuts(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        Text4->setFocus(Qt::ShortcutFocusReason);
        Text4->selectAll();
        FocusField = SearchField;
    });
    addAction(find);
    // Delete on the note list deletes the shown note, asking first as the toolbar does.
    auto* del = new QAction(tr("Delete Note"), this);
    del->setObjectName(QStringLiteral("ActListDelete"));
    del->setShortcut(QKeySequence::Delete);
    // Added to the list pane with this context, Delete deletes a note only while the focus is
    // inside the list, and still edits text in the editor's boxes.
    del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(del, &QAction::triggered, this, [this] {
        // With CurrentRecord() at 0 there is no note to delete, and nothing happens.
        if (doc_->CurrentRecord() != 0) ToolbarClick(QStringLiteral("delete"));
    });
    f1->addAction(del);
}

namespace {
// The status bar's panels in order, with their share of its width. "Category" names the
// shown note's category.
struct StatusPanel {
    const char* key;
    double share;
};
// The shares add up to 1.0 (0.42 + 0.16 + 0.14 + 0.15 + 0.13).
constexpr StatusPanel StatusPanels[] = {
    {"Notes", 0.42}, {"Records", 0.16}, {"Category", 0.14}, {"Date", 0.15}, {"Time", 0.13}};
}  // namespace

void MDIForm1::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    for (const StatusPanel& p : StatusPanels) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("Panel") + QLatin1String(p.key));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        l->setTextFormat(Qt::PlainText);
        l->setMinimumWidth(0);
        StatusBar1->addWidget(l);
        // The labels are kept by key, so setPanelText and the resize code reach them by name.
        panels_.insert(QLatin1String(p.key), l);
    }
    panels_[QStringLiteral("Category")]->setAccessibleName(tr("Category"));
    // The date and time panels keep themselves current.
    auto tick = [this] {
        const QLocale loc;
        setPanelText(QStringLiteral("Date"),
                     loc.toString(QDate::currentDate(), QLocale::ShortFormat));
        setPanelText(QStringLiteral("Time"),
                     loc.toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    // The tick runs once now so the panels are filled before the first timeout, then every second.
    tick();
    auto* clock = new QTimer(this);
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start();
    resizeStatusPanels();
}

void MDIForm1::resizeStatusPanels() {
    // Each panel keeps a width its text needs at least (the clock panels all of it); the
    // panels together never take more than the bar has, and a text too long for its panel is
    // cut with an ellipsis (the whole text in its tool tip).
    const int spacing = 6;
    const int grip = StatusBar1->isSizeGripEnabled() ? 18 : 0;
    // For example, an 800 px window with the grip gives 800 - 18 - 30 - 4 = 748 px for the five
    // panels.
    const int available = width() - grip - spacing * int(std::size(StatusPanels)) - 4;
    std::vector<double> shares;
    std::vector<int> minimums;
    for (const StatusPanel& p : StatusPanels) {
        QLabel* l = panels_[QLatin1String(p.key)];
        const QFontMetrics fm = l->fontMetrics();
        const int frame = 8 + 2 * l->frameWidth() + 4;
        const QString key = QLatin1String(p.key);
        const int text = fm.horizontalAdvance(panelTexts_.value(key)) + 2;
        // Notes gets the width of a fixed sample whatever it shows, Category the smaller of its
        // text and a shorter sample, and each other panel its whole text.
        int minimum = frame + text;  // the clock panels and the count show whole
        if (key == QLatin1String("Notes"))
            minimum = frame + fm.horizontalAdvance(QStringLiteral("Mmmmmmmmmm"));
        else if (key == QLatin1String("Category"))
            minimum = frame + qMin(text, fm.horizontalAdvance(QStringLiteral("Mmmmm")));
        shares.push_back(p.share);
        minimums.push_back(minimum);
    }
    // The widths come back in StatusPanels order and are matched to the panels by index.
    const std::vector<int> widths = fitStatusPanels(available, shares, minimums);
    for (size_t i = 0; i < widths.size(); ++i) {
        const QString key = QLatin1String(StatusPanels[i].key);
        QLabel* l = panels_[key];
        l->setFixedWidth(widths[i]);
        showPanelText(key);
    }
}

void MDIForm1::showPanelText(const QString& key) {
    QLabel* l = panels_.value(key);
    if (!l) return;
    const QString text = panelTexts_.value(key);
    // The room left inside the frame and margins; qMax keeps it from going below zero in a very
    // narrow panel.
    const int room = l->width() - 2 * l->frameWidth() - 8;
    const QString shown = l->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room));
    l->setText(shown);
    // The tool tip holds the whole text only when it was cut; otherwise it is cleared.
    l->setToolTip(shown == text ? QString() : text);
}

void MDIForm1::setPanelText(const QString& key, const QString& text) {
    if (!panels_.contains(key)) return;
    // Only Records, Category and Date are refitted, and only when the length changes: " 9 Records"
    // becoming " 10 Records" refits, " 9 Records" becoming " 8 Records" does not.
    const bool refit = key != QLatin1String("Notes") && key != QLatin1String("Time") &&
                       panelTexts_.value(key).size() != text.size();
    panelTexts_.insert(key, text);
    if (refit)
        resizeStatusPanels();  // a longer count or category may need a wider panel
    else
        showPanelText(key);
}

QString MDIForm1::panelText(const QString& key) const {
    return panelTexts_.value(key);
}

void MDIForm1::setRecordsPanel(int count) {
    setPanelText(QStringLiteral("Records"), tr(" %1 Records").arg(count));
}

QAction* MDIForm1::toolbarAction(const QString& key) const {
    return toolbarActions_.value(key);
}

QAction* MDIForm1::menuAction(const QString& objectName) const {
    // findChild searches every descendant by object name and returns the first match, or null when
    // none has it.
    return findChild<QAction*>(objectName);
}

int MDIForm1::widthTwips() const {
    return pxToTwips(width());
}
int MDIForm1::heightTwips() const {
    return pxToTwips(height());
}

void MDIForm1::resizeTwips(int w, int h) {
    resize(twipsToPx(w), twipsToPx(h));
}

void MDIForm1::load() {
    const QStringList args = QCoreApplication::arguments();
    // The first argument after the program name, or an empty string when none was given.
    load(args.size() > 1 ? args.at(1) : QString());
}

void MDIForm1::load(const QString& commandLine) {
    hide();
    // RecordLength is set before StartUp runs.
    state().RecordLength = 12400;
    setPanelText(QStringLiteral("Notes"), QString());
    StartUp(*this, commandLine);
}

void MDIForm1::layoutPanes() {
    // This uses the window's own DPI, while twipsToPx uses the primary screen's.
    const double dpi = logicalDpiX();
    MainWindowSize size;
    size.W = pixelsToTwips(width(), dpi);
    size.H = pixelsToTwips(height(), dpi);
    size.CW = pixelsToTwips(client_->width(), dpi);
    size.CH = pixelsToTwips(client_->height(), dpi);
    const bool f4Shown = !f4->isHidden();
    const bool f3Shown = !f3->isHidden();
    // The merge pane takes the right-hand slot before the appearance pane; the editor gets it when
    // neither is shown.
    const MainLayout l = mainLayout(size, f3Shown   ? RightPane::F3
                                          : f4Shown ? RightPane::F4
                                                    : RightPane::Orvanes);
    f1->setGeometry(twipsToPixels(l.F1, dpi));
    f2->setGeometry(twipsToPixels(l.F2, dpi));
    orvanes->setGeometry(twipsToPixels(l.Orvanes, dpi));
    if (f4Shown && !f3Shown && l.rightPane) f4->setGeometry(twipsToPixels(*l.rightPane, dpi));
    if (f3Shown && l.rightPane) placeMergePane(f3, *l.rightPane, l.F3Inner, dpi);
    PlaceToolsPad(*this);
}

void MDIForm1::dragListPane(int widthPx, int heightPx) {
    const double dpi = logicalDpiX();
    const int ch = client_->height();
    const QSize f1t =
        pixelsToTwips(QSize(qMin(widthPx, client_->width() - 40), qMin(heightPx, ch - 20)), dpi);
    const bool f4Shown = !f4->isHidden();
    const bool f3Shown = !f3->isHidden();
    const ListPaneDrag d =
        kavrix::dragListPane(f1t, pixelsToTwips(width(), dpi), pixelsToTwips(ch, dpi),
                             f3Shown   ? RightPane::F3
                             : f4Shown ? RightPane::F4
                                       : RightPane::Orvanes);
    f1->resize(twipsToPixels(f1t, dpi));
    f2->setGeometry(twipsToPixels(d.F2, dpi));
    // The editor always spans the whole client height, from the left edge the drag rules give.
    orvanes->setGeometry(
        twipsToPixels(QRect(d.orvanesLeft, 0, d.orvanesWidth, pixelsToTwips(ch, dpi)), dpi));
    if (f4Shown && !f3Shown && d.rightPane) f4->setGeometry(twipsToPixels(*d.rightPane, dpi));
    if (f3Shown && d.rightPane) placeMergePane(f3, *d.rightPane, d.F3Inner, dpi);
    PlaceToolsPad(*this);
}

void MDIForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutPanes();
    resizeStatusPanels();
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    // Once `exiting` is set the close goes through; otherwise it is refused here, and the exit
    // sequence runs only after the unsaved edits are confirmed.
    if (exiting) {
        e->accept();
        return;
    }
    e->ignore();
    if (!ConfirmUnsavedEdits()) return;
    ExitSequence(*this, false);
}

bool MDIForm1::eventFilter(QObject* o, QEvent* e) {
    // A focus change or a click marks the search box as the focused field; the event is still
    // passed on.
    if (o == Text4 && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        FocusField = SearchField;
    return QMainWindow::eventFilter(o, e);
}

}  // namespace kavrix
