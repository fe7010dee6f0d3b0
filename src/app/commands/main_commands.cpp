// The main window's commands: every toolbar key and menu item arrives here and is handed to
// the owner of what it acts on, with what the panes hold as its arguments.

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QStyle>
#include <functional>

#include "app/commands/print_commands.h"
#include "app/commands/tools_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/password_dialogs.h"
#include "app/document/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "app/panes/title_list_model.h"
#include "app/settings/app_state.h"
#include "app/settings/appearance.h"
#include "app/window/main_window.h"
#include "app/window/startup.h"
#include "categories/category_file.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "store/codec.h"

namespace kavrix {

// ---- Unsaved edits ------------------------------------------------------------------------

bool MDIForm1::savePendingEdits() {
    if (!doc_->NoteDirty()) return true;
    // Both flags are read before SaveNote runs, so they describe the edits being saved and where
    // the keyboard was while they were typed, not the editor after the save has acted.
    const bool titleEdited = orvanes->titleEdited();
    const bool typing = orvanes->isAncestorOf(QApplication::focusWidget());
    // A failed save returns false before the focus moves, so the edits stay in the editor and the
    // caller stops.
    if (!doc_->SaveNote(orvanes->title(), orvanes->body(), titleEdited, orvanes->bodyEdited()))
        return false;
    // A new title re-sorts the list, which then shows its first note: the keyboard goes to the
    // list, so the next words never land in a note the user did not pick.
    if (titleEdited && typing) f1->focusShownList();
    return true;
}

// `before` finishes the question's sentence, e.g. "before Kavrix closes" from ConfirmUnsavedEdits;
// true tells the caller it may go on.
bool MDIForm1::resolveUnsavedEdits(const QString& before) {
    if (!doc_->hasUnsavedEdits()) return true;
    switch (prompt().message(this,
                             tr("The shown note has changes that are not saved. "
                                "Do you want to save them %1?")
                                 .arg(before),
                             QStringLiteral("Kavrix"), PromptButtons::YesNoCancel,
                             PromptIcon::Question)) {
        case PromptAnswer::Yes:
            return savePendingEdits();  // a failed save goes no further
        case PromptAnswer::No:
            // Dropped: the editor shows the note as it is stored again.
            doc_->discardEdits();
            if (doc_->currentNote())
                doc_->ShowNoteRow(doc_->CurrentRow());
            else
                doc_->showNoNote();  // edits whose note was deleted outside
            return true;
        // Cancel, and a question closed without an answer, land here: the caller must not go on
        // and the edits stay untouched.
        default:
            return false;
    }
}

bool MDIForm1::ConfirmUnsavedEdits() {
    return resolveUnsavedEdits(tr("before Kavrix closes"));
}

// ---- Editing ------------------------------------------------------------------------------

void MDIForm1::AddNote() {
    // Edits that can not be saved stop the adding, so they are not left behind under a new note.
    if (!savePendingEdits()) return;
    doc_->AddNote();
}

void MDIForm1::SaveNote() {
    // Saving with nothing changed still ends the adding of a note.
    if (!doc_->NoteDirty()) {
        doc_->SaveNote(QString(), QString(), false);
        return;
    }
    // The result is not needed here: a failed save leaves the edits in the editor as they were.
    savePendingEdits();
}

void MDIForm1::DeleteNote() {
    // The wait cursor is set once and restored once, so the override cursor stack is balanced
    // around the deletion.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    doc_->DeleteNote();
    QApplication::restoreOverrideCursor();
}

void MDIForm1::UndoDelete() {
    // Nothing to undo, or shown edits that can not be saved, stops the undo before the search box
    // is cleared.
    if (!doc_->canUndoDelete() || !savePendingEdits()) return;
    Text4->clear();
    doc_->UndoDelete();
}

// The clipboard is cleared first, so a field with nothing to copy (the default case) leaves it
// empty rather than holding older text.
void MDIForm1::CopyText() {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    QString text;
    switch (FocusField) {
        case TitleField:
        case BodyField:
            text = orvanes->selectedText(FocusField);
            break;
        case SearchField:
            text = Text4->selectedText();
            break;
        // For this field the copied text is LastNodeText, the trimmed text of the last category
        // node clicked, as CategoryNodeClick stores it.
        case LinkNodeField:
            text = LastNodeText;
            break;
        default:
            return;
    }
    cb->setText(text);
}

// Pasting only goes into the title, body or search box; any other focused field ignores it.
void MDIForm1::PasteText() {
    const QString text = QGuiApplication::clipboard()->text();
    switch (FocusField) {
        case TitleField:
        case BodyField:
            orvanes->insertText(FocusField, text);
            break;
        case SearchField:
            Text4->insert(text);
            break;
        default:
            break;
    }
}

// ---- Search -------------------------------------------------------------------------------

namespace {
// Pending edits are saved before a search, so a changed title can not re-sort NoteTable under
// the FilterTable the search builds.
void search(MDIForm1& w, NoteDocument& doc, const QString& key) {
    // An empty key, a cleared search, skips the save and searches at once; otherwise edits that
    // can not be saved stop the search.
    if (!key.isEmpty() && !w.savePendingEdits()) return;
    doc.SearchNotes(key);
}
}  // namespace

void MDIForm1::SearchFromCommand() {
    // trimBlanks works on UTF-8 bytes, so the text goes to UTF-8 and back; unlike SearchFromEnter,
    // this key is trimmed.
    search(*this, *doc_, QString::fromUtf8(trimBlanks(Text4->text().toUtf8())));
}

void MDIForm1::SearchFromEnter() {
    QString t = Text4->text();
    // Any CR LF pair is removed, the cleaned text is written back into the box, and that text is
    // searched for untrimmed.
    t.remove(QStringLiteral("\r\n"));
    Text4->setText(t);
    search(*this, *doc_, t);
}

void MDIForm1::ResetSearch() {
    // The full list comes back with its first entry chosen; when that entry's note is the
    // one shown, it stays (with its edits).
    const bool firstShown = doc_->currentNote() && doc_->CurrentRow() == 1;
    if (firstShown || savePendingEdits()) {
        doc_->showFullList(firstShown);
        if (doc_->NoteTable().count() > 0)
            setPanelText(QStringLiteral("Notes"), tr("All records are displayed."));
    }
    // The search box is cleared even when a failed save stopped the reset.
    Text4->clear();
}

// ---- Dispatch -----------------------------------------------------------------------------

void MDIForm1::ToolbarClick(const QString& key) {
    // Keys that match none of these branches do nothing.
    if (key == QLatin1String("open")) {
        OpenFileCommand();
    } else if (key == QLatin1String("add")) {
        AddNote();
    } else if (key == QLatin1String("save")) {
        SaveNote();
    } else if (key == QLatin1String("delete")) {
        // Only the toolbar asks before deleting; the menu's MnuEditDelete deletes straight away.
        if (prompt().message(this, tr("Click OK to delete this record. Cancel to abort."),
                             tr("Warning! Confirm Delete..."), PromptButtons::OkCancel,
                             PromptIcon::Warning) == PromptAnswer::Ok)
            DeleteNote();
    } else if (key == QLatin1String("cat")) {
        OpenCategoryManager();
    } else if (key == QLatin1String("copy")) {
        CopyText();
        // After a copy, the window is put on top again when the stayOnTop setting asks for it.
        if (appearance_->settings().stayOnTop) MakeTopmost(this);
    } else if (key == QLatin1String("paste")) {
        PasteText();
    } else if (key == QLatin1String("print")) {
        // With the tools pad shown, print prints its page instead of the note.
        if (ToolsPadVisible())
            PrintToolsPadPage();
        else
            PrintCurrentNote(*this, appearance_->settings().fontName,
                             appearance_->settings().points());
    } else if (key == QLatin1String("find")) {
        SearchFromCommand();
    } else if (key == QLatin1String("reset")) {
        ResetSearch();
    } else if (key == QLatin1String("docs")) {
        attachments_->OpenFilesArea();
    } else if (key == QLatin1String("links")) {
        attachments_->OpenLinksArea();
    } else if (key == QLatin1String("tools")) {
        // The tools key toggles the pad: it hides when shown and shows when hidden.
        if (ToolsPadVisible())
            HideToolsPad(*this);
        else
            ShowToolsPad(*this);
    }
}

void MDIForm1::MenuClick(const QString& item) {
    using Action = std::function<void(MDIForm1&)>;
    // The table is built once, on the first call; member function pointers and lambdas both fit
    // std::function<void(MDIForm1&)>, each taking the window as its argument.
    static const QHash<QString, Action> actions = {
        {"MnuFileNew", &MDIForm1::NewFileCommand},
        {"MnuFileOpen", &MDIForm1::OpenFileCommand},
        {"MnuFileSaveAs", &MDIForm1::SaveFileAsCommand},
        {"MnuFileInsert", &MDIForm1::ShowMergePane},
        {"MnuFileImportPaste", &MDIForm1::ImportPastedText},
        {"MnuFileImportTab", &MDIForm1::ImportTabFileCommand},
        {"MnuFileExportTab", &MDIForm1::ExportTabFile},
        {"MnuFilePrint",
         [](MDIForm1& w) {
             // The menu's print always prints the note, unlike the toolbar's, which prints the
             // tools pad page while the pad shows.
             const AppearanceSettings& s = w.appearance().settings();
             PrintCurrentNote(w, s.fontName, s.points());
         }},
        {"MnuFileExit", &MDIForm1::ExitCommand},
        {"MnuEditCat", &MDIForm1::OpenCategoryManager},
        {"MnuEditAdd", &MDIForm1::AddNote},
        {"MnuEditSave", &MDIForm1::SaveNote},
        {"MnuEditDelete", &MDIForm1::DeleteNote},  // the menu does not ask first
        {"MnuEditUndo", &MDIForm1::UndoDelete},
        {"MnuEditCopy", &MDIForm1::CopyText},
        {"MnuEditPaste", &MDIForm1::PasteText},
        {"MnuEditSearch", &MDIForm1::SearchFromCommand},
        {"MnuEditReset", &MDIForm1::ResetSearch},
        {"MnuOptionsPassword",
         [](MDIForm1& w) {
             SetPasswordCommand(&w, w.document().CurrentFilePath(), [&w] {
                 w.document().adoptOwnWrite();
                 w.orvanes->show();
             });
         }},
        {"MnuOptionsTools", [](MDIForm1& w) { ShowToolsPad(w); }},
        {"MnuOptions2Default", [](MDIForm1& w) { DefaultStartupSize(w); }},
        {"MnuOptionsView", &MDIForm1::ShowAppearancePane},
        {"MnuHelpNotes", [](MDIForm1& w) { ShowHelp(&w, QStringLiteral("Kavrix")); }},
        {"MnuHelpExample", &MDIForm1::OpenExampleFile},
        {"MnuHelpUpdates", [](MDIForm1& w) { CheckForUpdates(&w); }},
        {"MnuHelpUninstall",
         [](MDIForm1& w) { ShowHelp(&w, QStringLiteral("uninstalling Kavrix")); }},
        {"MnuHelpLicense", [](MDIForm1& w) { ShowHelp(&w, QStringLiteral("Copyright")); }},
        {"MnuHelpDalvern", [](MDIForm1& w) { VisitMakerSite(&w); }},
        {"MnuHelpAbout", [](MDIForm1& w) { ShowAbout(&w); }},
    };
    // An item name not in the table finds nothing and is ignored.
    auto it = actions.find(item);
    if (it != actions.end()) it.value()(*this);
}

// ---- Appearance ---------------------------------------------------------------------------

void MDIForm1::ShowAppearancePane() {
    // The appearance pane takes the editor's place: an open merge pane is closed first and orvanes
    // is hidden.
    if (!f3->isHidden()) CloseMergePane();
    orvanes->hide();
    f4->show();
    f4->raise();
    layoutPanes();
}

void MDIForm1::HideAppearancePane() {
    f4->hide();
    // The editor comes back only when neither pane covers it; with the merge pane still shown it
    // stays hidden.
    if (orvanes->isHidden() && f3->isHidden()) orvanes->show();
}

void MDIForm1::applyAppearance() {
    // One look feeds the editor and both lists, so f1 and f2 always get the same listFont as the
    // editor's look.
    const Orvanes::Look look = lookFor(appearance_->settings());
    orvanes->setLook(look);
    f1->setListFont(look.listFont);
    f2->setListFont(look.listFont);
}

// ---- Categories ---------------------------------------------------------------------------

void MDIForm1::wireCategories() {
    // Each change of the category list refreshes f2 and, while it is open, the category manager.
    connect(categories_, &CategoryCommands::categoriesChanged, this,
            [this](const QStringList& names, const QStringList& missing, bool keepSelection) {
                f2->setCategories(names, kavrixIcon(QStringLiteral("category")), missing,
                                  keepSelection);
                if (manager_) {
                    // The manager follows the open file: another file brings its own notes and
                    // drops the queue that was meant for the old one.
                    if (manager_->FilePath != doc_->CurrentFilePath()) {
                        manager_->FilePath = doc_->CurrentFilePath();
                        manager_->setNotes(doc_->NoteTable());
                    }
                    // keepSelection picks reloadCategories over setCategories for the manager, as
                    // it is passed on to f2 above.
                    if (keepSelection)
                        manager_->reloadCategories(names, missing);
                    else
                        manager_->setCategories(names, missing);
                }
            });
    connect(categories_, &CategoryCommands::failed, this,
            [this](const QString& what, const QString& detail) {
                // Errors are shown over the manager while it is open, so the message is not hidden
                // behind that window.
                prompt().message(manager_ ? static_cast<QWidget*>(manager_.data()) : this,
                                 QStringLiteral("%1\n\n%2").arg(what, detail), tr("Error"),
                                 PromptButtons::Ok, PromptIcon::Critical);
            });
    connect(categories_, &CategoryCommands::refused, this, [this](const QString& text) {
        prompt().message(manager_ ? static_cast<QWidget*>(manager_.data()) : this, text,
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
    });
    // The node's index is dropped; only its text reaches CategoryNodeClick.
    connect(f2, &F2::nodeClicked, this, [this](int, const QString& t) { CategoryNodeClick(t); });
}

void MDIForm1::CategoryNodeClick(const QString& text) {
    // Edits that could not be saved stay in the editor; the click goes no further.
    if (!savePendingEdits()) return;
    Text4->clear();
    // The trimmed text is what is stored in LastNodeText and compared with AllRecordsName.
    const QString t = text.trimmed();
    LastNodeText = t;
    doc_->setCurrentCategory(t);
    // Any other node filters the list; the all-records node shows the full list, or no note when
    // row 1 does not exist.
    if (t != QLatin1String(AllRecordsName)) {
        doc_->ApplyCategoryFilter(t);
        return;
    }
    if (doc_->NoteTable().hasRow(1))
        doc_->showFullList(false);
    else
        doc_->showNoNote();
    setPanelText(QStringLiteral("Notes"), tr("All records are displayed."));
}

void MDIForm1::OpenCategoryManager() {
    // A note added and left untouched would show as an empty row: leaving it drops it.
    doc_->leaveNewNote();
    // manager_ is read through a guarded pointer, null once the window deleted on close is gone;
    // while it lives, a second click brings it forward instead of making another.
    if (CategoryMgr* m = manager_) {
        m->raise();
        m->activateWindow();
        return;
    }
    auto* m = new CategoryMgr(this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    QStyle* style = m->style();
    m->setPictures({kavrixIcon(QStringLiteral("cat")), kavrixIcon(QStringLiteral("category")),
                    kavrixIcon(QStringLiteral("add")), kavrixIcon(QStringLiteral("delete")),
                    style->standardIcon(QStyle::SP_DialogApplyButton),
                    style->standardIcon(QStyle::SP_ArrowRight)});
    // manager_ is set before the manager is wired and filled, so the categoriesChanged handler can
    // already reach it.
    manager_ = m;
    wireManager(m);
    const QStringList names = categories_->categoryNames();
    m->setCategories(names, categories_->missingCategories(names));
    // FilePath is set before setNotes; the categoriesChanged and modelReset handlers compare it
    // with the open file to tell whether these notes still belong to it.
    m->FilePath = doc_->CurrentFilePath();
    m->setNotes(doc_->NoteTable());
    m->show();
    MakeTopmost(m);
}

void MDIForm1::wireManager(CategoryMgr* m) {
    // After notes were rewritten: pending edits are saved, then the notes are loaded again and
    // the manager's list follows. Edits that can not be saved stay and the list is not reloaded.
    auto reloadNotes = [this, m] {
        // Whether or not the save succeeded, the manager takes the file path and the note table as
        // they are now.
        doc_->leaveNewNote();
        if (savePendingEdits()) doc_->LoadNotes();
        m->FilePath = doc_->CurrentFilePath();
        m->setNotes(doc_->NoteTable());
    };
    // Each connection uses m as its context, so it ends when the manager is destroyed.
    connect(m, &CategoryMgr::refused, m, [m](const QString& text) {
        prompt().message(m, text, tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
    });
    connect(m, &CategoryMgr::createRequested, m, [this, m](const QString& name) {
        categories_->createCategory(name);
        m->endCreation();
    });
    // Only a deletion that succeeded clears the queue and refreshes the notes; endDeletion runs
    // either way.
    connect(m, &CategoryMgr::deleteRequested, m, [this, m](int index, const QString& name) {
        if (categories_->deleteCategory(index, name)) {
            m->clearQueue();
            m->setNotes(doc_->NoteTable());
        }
        m->endDeletion();
    });
    connect(m, &CategoryMgr::renameRequested, m,
            [this, m, reloadNotes](int index, const QString& oldName, const QString& newName) {
                // The rename window is taken before renameCategory and held by a guarded pointer,
                // so it is closed only if it still exists.
                QPointer<Rename> window = m->renameWindow();
                if (categories_->renameCategory(index, oldName, newName)) {
                    m->clearQueue();
                    // After a successful rename, the notes are reloaded only when LastRecord is 2
                    // or more.
                    if (doc_->LastRecord() >= 2) reloadNotes();
                }
                if (window) window->close();
            });
    connect(m, &CategoryMgr::saveRequested, m, [this, m, reloadNotes] {
        // When the assignments can not be saved, the handler returns before endAssignment, so the
        // queue and the assignment state stay for another try.
        if (!categories_->saveAssignments(m->pendingAssignments())) return;
        m->endAssignment();
        m->clearQueue();
        reloadNotes();
        // A filtered list is filtered again by its category, so the shown list matches the new
        // assignments.
        if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
    });
    connect(m, &CategoryMgr::renameWindowShown, m, [](QWidget* r) { MakeTopmost(r); });
    // Notes loaded again elsewhere (saved, added, deleted): the list follows.
    connect(noteModel_, &QAbstractItemModel::modelReset, m, [this, m] {
        // Only a manager that still belongs to the open file refreshes its notes here; a change of
        // file is taken up by the categoriesChanged handler.
        if (m->FilePath == doc_->CurrentFilePath()) m->refreshNotes(doc_->NoteTable());
    });
}

}  // namespace kavrix
