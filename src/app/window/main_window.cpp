/*
 * Builds the main window around one NoteDocument. The constructor creates, in order, the document,
 * the helpers that act on it, two list models reading its tables, the client area with its panes,
 * the actions, notice bar and status panels. It then connects the document's signals to the panes,
 * and the panes' signals back to the document. User picks pass through savePendingEdits into the
 * document, whose signals then update the editor, list, caption, status panels and toolbar
 * buttons. load settles the startup size and which file opens, endProgram saves the window
 * settings and quits, and closeEvent lets the window close only through it.
 */
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include "app/commands/attachment_commands.h"
#include "app/commands/category_windows.h"
#include "app/commands/exchange_commands.h"
#include "app/commands/note_edits.h"
#include "app/commands/tools_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/dialogs/help_window.h"
#include "app/document/category_commands.h"
#include "app/document/merge_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/layout_rules.h"
#include "app/panes/merge_pane.h"
#include "app/panes/title_list_model.h"
#include "app/settings/appearance.h"
#include "app/settings/startup.h"
#include "app/window/client_area.h"
#include "app/window/command_row.h"
#include "app/window/main_actions.h"
#include "app/window/notice_bar.h"
#include "app/window/status_panels.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "store/note_record.h"
#include "tools/ui/tools_pane.h"

namespace kavrix {

// Order matters here: the wire functions connect to listPane and editorPane, so the client area
// must exist before them, and recoveryKeeper reads edits_, which is created last.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Kavrix"));
    setWindowIcon(kavrixIcon(QStringLiteral("kavrix")));
    doc_ = new NoteDocument(this);
    const int preview = style()->pixelMetric(QStyle::PM_LargeIconSize);
    attachments_ = new NoteAttachments(doc_, QSize(preview, preview), this);
    attachmentCommands_ = new AttachmentCommands(*attachments_, this, this);
    categories_ = new CategoryCommands(doc_, this);
    merge_ = new NoteMerge(doc_, this);
    appearance_ = new Appearance(this);
    const NoteDocument* d = doc_;
    // The models hold no copy of the notes: each count or title is read from the document's
    // current NoteTable or FilterTable through d when asked, so after the reset signals the views
    // see the new rows.
    noteModel_ = new TitleListModel([d] { return d->NoteTable().count(); },
                                    [d](int r) { return d->NoteTable().row(r).Title; }, this);
    filterModel_ = new TitleListModel([d] { return d->FilterTable().count(); },
                                      [d](int r) { return d->FilterTable().row(r).Title; }, this);

    client_ = new ClientArea(noteModel_, filterModel_, menuBar(), this);
    setCentralWidget(client_);
    listPane = client_->list();
    categoryPane = client_->categories();
    editorPane = client_->editor();
    mergePane = client_->mergePane();
    appearancePane = client_->appearancePane();
    // Leaving the merge pane ends the listing of the other file's notes.
    connect(client_, &ClientArea::rightPaneLeft, this, [this](RightPane pane) {
        if (pane == RightPane::Merge) merge_->close();
    });

    actions_ = new MainActions(this);
    actions_->searchBox()->installEventFilter(this);
    // The maker's web site is offered only when one is set: no address stands in for it.
    actions_->action("MnuHelpDalvern")->setVisible(!makerSiteAddress().isEmpty());
    // Below the toolbar, shown only while it has something to tell.
    addToolBarBreak(Qt::TopToolBarArea);
    notices_ = new NoticeBar(this);
    addToolBar(Qt::TopToolBarArea, notices_);
    notices_->hide();
    statusBar()->setSizeGripEnabled(true);
    panels_ = new StatusPanels(statusBar());
    // Below this the editor's boxes and the list would shrink to nothing.
    setMinimumSize(twipsToPx(MinimumWidthTwips), twipsToPx(MinimumHeightTwips));
    wireDocument();
    wireAttachments();
    categoryWindows_ = new CategoryWindows(*doc_, *categories_, *this, noteModel_, this);
    wireCategories();
    wireMerge();
    files_ = new FileCommands(*doc_, *categories_, *this, this);
    exchange_ = new ExchangeCommands(*doc_, *this, this);
    connectCommands();
    wireOutsideChanges();
    wireConflictCopies();
    // recoveryKeeper dereferences edits_, so it only works once this line has run.
    edits_ = new NoteEdits(*doc_, *editorPane, *listPane, this);
    connect(edits_, &NoteEdits::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
}

RecoveryKeeper& MainWindow::recoveryKeeper() {
    return edits_->keeper();
}

MainWindow::~MainWindow() = default;

void MainWindow::showMessage(const QString& text, const QString& title, int icon) {
    prompt().message(this, text, title, PromptButtons::Ok, PromptIcon(icon));
}

void MainWindow::showUndoDeleteItem() {
    QAction* undo = menuAction(QStringLiteral("MnuEditUndo"));
    if (!undo) return;
    // Enabled only when a deleted note can come back and the file is writable; this settles the
    // DisabledByOwner state that applyReadOnly leaves alone.
    undo->setEnabled(doc_->canUndoDelete() && !doc_->readOnly());
    // The item names the note it brings back; an ampersand in a title is no shortcut letter.
    QString title = doc_->undoDeleteTitle();
    // Example: a deleted note titled "R&D plan" becomes "R&&D plan", so the item reads Undo Delete
    // "R&D plan" and U stays its shortcut letter.
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    undo->setText(doc_->canUndoDelete() ? tr("&Undo Delete \"%1\"").arg(title)
                                        : tr("&Undo Delete"));
}

void MainWindow::setToolbarButton(const char* key, bool enabled) {
    if (QAction* a = toolbarAction(QLatin1String(key))) a->setEnabled(enabled);
}

void MainWindow::applyReadOnly() {
    const bool ro = doc_->readOnly();
    const QString why = ro ? tr("Read-only: ") + doc_->whyReadOnly() : QString();
    for (const Command& c : mainCommands()) {
        // Runs rows are untouched, and Disabled rows follow the read-only flag; DisabledByOwner
        // rows only get the tip, because their enabled state belongs to their owner.
        if (c.readOnly == ReadOnlyRule::Runs) continue;
        QAction* a = menuAction(QLatin1String(c.id));
        if (!a) continue;
        if (c.readOnly == ReadOnlyRule::Disabled) a->setEnabled(!ro);
        // why is empty for a writable file, so this also clears tips left from a read-only one.
        a->setStatusTip(why);
    }
    // Recomputed after the loop because Undo Delete depends on the read-only flag as well.
    showUndoDeleteItem();
    editorPane->setFileReadOnly(ro, why);
    // The notice of a file opened read-only goes with it: a file opened for changes after it
    // does not go on showing it.
    const QString notes = QStringLiteral("Notes");
    // Example: a read-only file puts its reason into Notes; a writable file opened next clears
    // Notes only if it still shows that reason, so a message set meanwhile survives.
    // readOnlyNotice_ always ends up holding the latest reason, which is empty when writable.
    if (ro)
        setPanelText(notes, why);
    else if (!readOnlyNotice_.isEmpty() && panels_->panelText(notes) == readOnlyNotice_)
        setPanelText(notes, QString());
    readOnlyNotice_ = why;
}

void MainWindow::showCaption() {
    if (doc_->CurrentFilePath().isEmpty()) return;  // "Kavrix" until a file is open
    // The "[*]" placeholder shows as the modified mark only while setWindowModified(true) holds,
    // so an unmodified read-only file shows just its name and " (read-only)".
    const bool modified = doc_->hasUnsavedEdits();
    setWindowTitle(QStringLiteral("Kavrix - ") + doc_->CurrentFileName() +
                   (modified ? QStringLiteral("[*]") : QString()) +
                   (doc_->readOnly() ? tr(" (read-only)") : QString()));
    setWindowModified(modified);
}

// The document tells, the panes show.
void MainWindow::wireDocument() {
    NoteDocument* d = doc_;
    connect(d, &NoteDocument::notesReset, noteModel_, &TitleListModel::reset);
    connect(d, &NoteDocument::filterReset, filterModel_, &TitleListModel::reset);
    connect(d, &NoteDocument::listModeChanged, this, [this](bool filtered) {
        if (filtered)
            listPane->showFilteredList();
        else
            listPane->showFullList();
        // The list that comes up marks the shown note (or nothing), never an entry left over
        // from before.
        listPane->selectEntry(doc_->currentNote() ? doc_->listPositionOf(doc_->CurrentRow()) : -1);
        // Hits in the editor are cleared on a list switch unless a search result is being shown.
        if (!doc_->searchResultShown()) editorPane->clearHits();
    });
    connect(d, &NoteDocument::noteShown, this,
            [this](TableRow row, const QString& title, const QString& body) {
                const NoteRow* note = doc_->currentNote();
                const QString category = note ? QString::fromUtf8(note->Category) : QString();
                setPanelText(QStringLiteral("Category"), category);
                editorPane->showNote(title, body);
                editorPane->showCategory(category);
                listPane->selectEntry(doc_->listPositionOf(row));
                // The trees are rebuilt before the first attached file is selected below, and that
                // selection uses the file the editor picks first.
                attachments_->RebuildAttachmentTrees();
                // A note shown again from a list takes the slot back from the appearance pane
                // and the tools pad (the merge pane stays beside it).
                if (rightPane() == RightPane::Appearance || rightPane() == RightPane::Tools)
                    showRightPane(RightPane::Editor);
                attachments_->SelectFirstAttachedFile(editorPane->selectFirstFile());
                markSearchHits();
            });
    connect(d, &NoteDocument::blankNoteStarted, this, [this](ListPosition position) {
        setToolbarButton("docs", true);
        setToolbarButton("links", true);
        editorPane->showBlankNote();
        const QString category = QString::fromUtf8(doc_->newNoteCategory());
        editorPane->showCategory(category);
        listPane->selectEntry(position);
        setPanelText(QStringLiteral("Category"), category);
    });
    connect(d, &NoteDocument::noNoteShown, this, [this] {
        editorPane->showNoNote();
        editorPane->showCategory(QString());
        listPane->selectEntry(-1);
        setPanelText(QStringLiteral("Category"), QString());
        setToolbarButton("docs", false);
        setToolbarButton("links", false);
    });
    // Both slots run on one signal in connection order: the colours are reapplied before the note
    // is marked saved.
    connect(d, &NoteDocument::noteSaved, editorPane, &NoteEditorPane::useAppearanceColours);
    connect(d, &NoteDocument::noteSaved, editorPane, &NoteEditorPane::markSaved);
    connect(d, &NoteDocument::fileOpened, this, [this] {
        showCaption();
        applyReadOnly();
        // Only a newly opened file reloads the category tree; a read-only change alone does not.
        categories_->LoadCategoryTree();
    });
    connect(d, &NoteDocument::readOnlyChanged, this, [this] {
        showCaption();
        applyReadOnly();
    });
    connect(d, &NoteDocument::recordsCounted, this, &MainWindow::setRecordsPanel);
    connect(d, &NoteDocument::undoDeleteAvailable, this, &MainWindow::showUndoDeleteItem);
    connect(d, &NoteDocument::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
    connect(d, &NoteDocument::failed, this, [this](const QString& what, const QString& detail) {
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
    connect(listPane, &NoteListPane::fullListPicked, this, [this](int pos) {
        // When savePendingEdits returns false, the pick is dropped and the document keeps its
        // current note.
        if (savePendingEdits()) doc_->pickFullListEntry(pos);
    });
    connect(listPane, &NoteListPane::filteredListPicked, this, [this](int pos) {
        if (savePendingEdits()) doc_->pickFilteredListEntry(pos);
    });
    // A click on the marked entry shows its note when another is shown (after a note was
    // added, say); a click on the shown note's own entry changes nothing.
    connect(listPane, &NoteListPane::entryClicked, this, [this](int pos) {
        // With no current note there is no own entry to compare, so every click goes on to a pick
        // in whichever list is shown.
        if (doc_->currentNote() && doc_->listPositionOf(doc_->CurrentRow()) == pos) return;
        if (!savePendingEdits()) return;
        if (doc_->filteredListShown())
            doc_->pickFilteredListEntry(pos);
        else
            doc_->pickFullListEntry(pos);
    });
    connect(listPane, &NoteListPane::borderDragged, this,
            [this](int w, int h) { dragListPane(w, h); });
    // Edits mark the note dirty in the document, and undoing them in the editor tells the document
    // they were taken back.
    connect(editorPane, &NoteEditorPane::edited, d, &NoteDocument::setNoteDirty);
    connect(editorPane, &NoteEditorPane::editsUndone, d, &NoteDocument::editsTakenBack);
    connect(editorPane, &NoteEditorPane::editsUndone, this, &MainWindow::showCaption);
    // The modified mark follows the shown note's edits: set by an edit, gone when they are
    // saved or dropped or another note (or none) is shown.
    connect(editorPane, &NoteEditorPane::edited, this, &MainWindow::showCaption);
    // Signals in one initializer list must share one member-pointer type, so the three after the
    // loop are connected one by one; showCaption takes no arguments and ignores any a signal
    // carries.
    for (auto changed :
         {&NoteDocument::noteSaved, &NoteDocument::editsDropped, &NoteDocument::noNoteShown,
          &NoteDocument::reloadedFromOutside, &NoteDocument::fileOpened})
        connect(d, changed, this, &MainWindow::showCaption);
    connect(d, &NoteDocument::noteShown, this, &MainWindow::showCaption);
    connect(d, &NoteDocument::blankNoteStarted, this, &MainWindow::showCaption);
    connect(d, &NoteDocument::noteKept, this, &MainWindow::showCaption);
    connect(editorPane, &NoteEditorPane::counterChanged, this, [this](int used, int limit) {
        // Example: used 120 with limit 500 shows "120 characters used (380 remaining)".
        setPanelText(QStringLiteral("Notes"), charactersUsedText(used, limit));
    });
    connect(editorPane, &NoteEditorPane::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
    // FocusField keeps the editor field that last had focus; eventFilter sets it to SearchField
    // for the search box.
    connect(editorPane, &NoteEditorPane::fieldFocused, this,
            [this](EditorField f) { FocusField = f; });
    connect(editorPane, &NoteEditorPane::desktopColoursChanged, this, &MainWindow::applyAppearance);
    connect(appearancePane, &AppearancePane::applyRequested, this,
            [this](const AppearanceSettings& s, bool restack) {
                // With restack false the window's stacking stays as it is; with restack true,
                // stayOnTop chooses between MakeTopmost and ReleaseTopmost. The settings are
                // applied either way.
                if (restack && s.stayOnTop)
                    MakeTopmost(this);
                else if (restack)
                    ReleaseTopmost(this);
                appearance_->apply(s);
            });
    connect(appearance_, &Appearance::changed, this, [this](const AppearanceSettings& s) {
        // The window is repainted and the pane is given the settings Appearance now holds.
        applyAppearance();
        appearancePane->setSettings(s);
    });
    connect(appearancePane, &AppearancePane::closeRequested, this,
            [this] { showRightPane(RightPane::Editor); });
    // Closing either the appearance pane or the tools pad puts the editor back in the slot.
    connect(client_->tools(), &ToolsCommands::closeRequested, this,
            [this] { showRightPane(RightPane::Editor); });
}

void MainWindow::wireAttachments() {
    NoteAttachments* a = attachments_;
    connect(a, &NoteAttachments::treesRebuilt, editorPane, &NoteEditorPane::setAttachments);
    connect(a, &NoteAttachments::linksChanged, editorPane, &NoteEditorPane::setLinks);
    connect(a, &NoteAttachments::areaOpened, this, [this](bool files) {
        if (files)
            editorPane->showFilesArea();
        else
            editorPane->showLinksArea();
    });
    connect(a, &NoteAttachments::attachButtonsChanged, this, [this](bool docs, bool links) {
        setToolbarButton("docs", docs);
        setToolbarButton("links", links);
    });
    connect(a, &NoteAttachments::pictureChanged, this,
            [this](const QImage& p) { editorPane->showPicture(QPixmap::fromImage(p)); });
    connect(a, &NoteAttachments::pictureHidden, editorPane, &NoteEditorPane::hidePicture);
    connect(a, &NoteAttachments::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });

    connect(editorPane, &NoteEditorPane::fileChosen, a, &NoteAttachments::FilesNodeClick);
    connect(editorPane, &NoteEditorPane::fileOpenRequested, a, &NoteAttachments::OpenFile);
    connect(editorPane, &NoteEditorPane::linkChosen, this, [this](int index, const QString& text) {
        attachments_->LinksNodeClick(index);
        LastNodeText = text;
    });
    connect(editorPane, &NoteEditorPane::linkOpenRequested, a, &NoteAttachments::OpenLink);
    connect(editorPane, &NoteEditorPane::filesToolClicked, this, [this](const QString& key) {
        // Tool keys other than "add" and "delete" are ignored; a deleted file is followed by a
        // refresh of the editor's trees.
        if (key == QLatin1String("add")) {
            attachmentCommands_->AttachFile();
        } else if (key == QLatin1String("delete")) {
            attachmentCommands_->DeleteFile(editorPane->chosenFile());
            editorPane->refreshTrees();
        }
    });
    connect(editorPane, &NoteEditorPane::linksToolClicked, this, [this](const QString& key) {
        if (key == QLatin1String("add")) {
            if (!doc_->currentNote()) return;
            LinksWindow* links = linksWindow();
            links->fillSamples();
            // Centred only while hidden, so an open links window keeps its place; then it is made
            // topmost, raised and activated to come in front.
            if (!links->isVisible()) links->centreOnOwner();
            links->show();
            MakeTopmost(links);
            links->raise();
            links->activateWindow();
        } else if (key == QLatin1String("delete")) {
            attachmentCommands_->DeleteLink(editorPane->chosenLink());
            // A deleted link makes the trees be rebuilt from the document, whereas the files
            // branch only refreshes the editor's trees.
            attachments_->RebuildAttachmentTrees();
        } else if (key == QLatin1String("copy")) {
            CopyText();
        }
    });
}

LinksWindow* MainWindow::linksWindow() {
    // Created on first use with this window as parent and reused afterwards, so its connections
    // are made only once.
    if (!links_) {
        links_ = new LinksWindow(this);
        links_->setPictures(kavrixIcon(QStringLiteral("links")),
                            kavrixIcon(QStringLiteral("paste")));
        connect(links_, &LinksWindow::attachRequested, this, [this](int kind, const QString& text) {
            // The entry is cleared only when AddLink returns true; otherwise the typed text stays
            // for another try.
            if (attachmentCommands_->AddLink(kind, text)) links_->clearEntry(kind);
        });
        connect(links_, &LinksWindow::closed, editorPane, &NoteEditorPane::refreshTrees);
    }
    return links_;
}

int MainWindow::widthTwips() const {
    return pxToTwips(width());
}
int MainWindow::heightTwips() const {
    return pxToTwips(height());
}

QString MainWindow::charactersUsedText(int used, int limit) {
    // remaining is limit minus used and goes negative once used passes limit.
    return tr("%1 characters used (%2 remaining)").arg(used).arg(limit - used);
}

void MainWindow::resizeTwips(int w, int h) {
    resize(twipsToPx(w), twipsToPx(h));
}

void MainWindow::load() {
    const QStringList args = QCoreApplication::arguments();
    // Only the first argument after the program is taken as the file, and an empty string is used
    // when there is none.
    load(args.size() > 1 ? args.at(1) : QString());
}

void MainWindow::load(const QString& commandLine) {
    // Hidden while it is sized, placed and given a file; of the three endings below, only the
    // temp-file one calls showPanes itself.
    hide();
    setPanelText(QStringLiteral("Notes"), QString());
    const StartupSettings settings = ReadStartupSettings();
    storedSize_ = settings.size;
    appearance_->load();
    // A maximised start keeps the default size to come back to when un-maximised; a saved
    // size never exceeds the screen, and the window's minimum size keeps it usable.
    if (settings.maximised)
        resizeTwips(DefaultStartupWidth, DefaultStartupHeight);
    else
        resizeTwips(settings.size.width, settings.size.height);
    // A first start opens wide enough for the status bar to show its texts whole.
    // Widened in whole twips, as every size the window takes, so that the panes' rules
    // (in twips) place them to the pixel.
    if (settings.firstStart && !settings.maximised) {
        // Wide enough for the longest text the counter can show, in the user's language.
        const CounterCounts widest = longestCounterCounts(BodyWidth);
        const int whole = panels_->wholeWidth(charactersUsedText(widest.used, BodyWidth));
        // Example: if the texts need 700 px and pxToTwips(700) maps back to fewer pixels, 15 twips
        // are added at a time until twipsToPx reaches 700; the window is only ever widened here.
        int twips = pxToTwips(whole);
        while (twipsToPx(twips) < whole) twips += 15;
        if (twips > settings.size.width) resizeTwips(twips, settings.size.height);
    }
    // The main window opens centred on the screen.
    if (const QScreen* sc = screen()) {
        const QRect avail = sc->availableGeometry();
        // Bounded by the available area first, then raised to the minimum size; a 1400×900 px
        // window on a 1280×720 area becomes 1280×720 and is placed with its centre on the area's
        // centre.
        resize(size().boundedTo(avail.size()).expandedTo(minimumSize()));
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    // Maximised only after the normal size and place are set, so un-maximising returns to them.
    if (settings.maximised) setWindowState(Qt::WindowMaximized);
    files_->setLibraryRoot(PrepareLibraryFolder());

    const bool onTop = appearance_->settings().stayOnTop;
    if (onTop) MakeTopmost(this);
    // A file named on the command line wins over the last file; both open paths return without
    // making a temp file.
    const QString cmd = commandLine.trimmed();
    if (!cmd.isEmpty()) {
        files_->OpenNoteFile(cmd, FileNameFromCommandLine(cmd));
        return;
    }
    // The last file is reopened unless it was the temp file, in which case a new temp file is
    // created below.
    if (!settings.lastPath.isEmpty() && settings.lastName != TempFileName) {
        files_->OpenNoteFile(settings.lastPath, settings.lastName);
        return;
    }
    files_->CreateTempFile();
    showPanes();
    // Topmost is applied again once showPanes has shown the window.
    if (onTop) MakeTopmost(this);
}

void MainWindow::showPanes() {
    // Panes first, then the window, so the recovery offer comes up over a window already shown.
    client_->showPanes();
    show();
    // Edits a crash kept for the file just opened are offered once the window shows.
    edits_->offerRecoveryCopy();
}

void MainWindow::passwordAccepted() {
    editorPane->layoutEditor();
}

void MainWindow::endProgram(bool deleteTempFile) {
    // NextWindowSize takes the stored size, the maximised flag and the current size in twips, and
    // the result is saved with the current file's path and name.
    storedSize_ = NextWindowSize(storedSize_, isMaximized(), widthTwips(), heightTwips());
    SaveWindowSettings(storedSize_, doc_->CurrentFilePath(), doc_->CurrentFileName());
    if (deleteTempFile) QFile::remove(files_->libraryRoot() + TempFileName);
    // From here on closeEvent accepts at once, without asking about unsaved edits again.
    exiting = true;
    QApplication::exit(0);
}

void MainWindow::DefaultStartupSize() {
    // Leaves maximised or minimised state first, so the default size is the one the window shows.
    setWindowState(Qt::WindowNoState);
    showNormal();
    resizeTwips(DefaultStartupWidth, DefaultStartupHeight);
}

// ---- The right-hand slot and the panes' places ----------------------------------------

RightPane MainWindow::rightPane() const {
    // The slot's state lives in ClientArea; these methods only forward to it.
    return client_->rightPane();
}

void MainWindow::showRightPane(RightPane pane) {
    client_->showRightPane(pane);
}

ToolsPane* MainWindow::toolsPad() {
    return client_->tools()->pad();
}

void MainWindow::layoutPanes() {
    client_->layoutPanes();
}

void MainWindow::dragListPane(int width, int height) {
    client_->dragListPane(width, height);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutPanes();
    panels_->fitTo(width());
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (exiting) {
        e->accept();
        return;
    }
    // Ignored before asking, so declining in ConfirmUnsavedEdits leaves the window open;
    // confirming goes on to endProgram, which saves the settings and quits.
    e->ignore();
    if (!ConfirmUnsavedEdits()) return;
    endProgram(false);
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    // Focus or a click in the search box marks it as the focused field; the event is never
    // consumed, as the base filter's answer is returned.
    if (o == actions_->searchBox() &&
        (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        FocusField = SearchField;
    return QMainWindow::eventFilter(o, e);
}

}  // namespace kavrix
