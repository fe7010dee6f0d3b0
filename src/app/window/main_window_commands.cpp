// The main window's commands: what the rows of the command table (command_table.cpp) run,
// handed to the owner of what it acts on, with what the panes hold as its arguments.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "app/commands/attachment_commands.h"
#include "app/commands/category_windows.h"
#include "app/commands/exchange_commands.h"
#include "app/commands/note_edits.h"
#include "app/commands/print_commands.h"
#include "app/commands/tools_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/password_dialogs.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/editor_look.h"
#include "app/panes/merge_pane.h"
#include "app/panes/panes.h"
#include "app/panes/title_list_model.h"
#include "app/settings/appearance.h"
#include "app/window/client_area.h"
#include "app/window/command_row.h"
#include "app/window/main_actions.h"
#include "app/window/main_window.h"
#include "app/window/status_panels.h"
#include "categories/category_file.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"
#include "search/search_hits.h"
#include "store/codec.h"

namespace kavrix {

// ---- Unsaved edits ------------------------------------------------------------------------

bool MainWindow::savePendingEdits() {
    // The result tells whether the shown note's edits are saved. Apart from SaveNote, each caller
    // here stops its command on false, so the text stays in the editor.
    return edits_->save();
}

bool MainWindow::resolveUnsavedEdits(const QString& before) {
    // The phrase names the moment by which the edits must be settled, as in ConfirmUnsavedEdits.
    // The answer comes from edits_.
    return edits_->resolve(before);
}

bool MainWindow::ConfirmUnsavedEdits() {
    // Used at closing: the phrase passed tells when the edits must be resolved.
    return resolveUnsavedEdits(tr("before Kavrix closes"));
}

// ---- Editing ------------------------------------------------------------------------------

void MainWindow::AddNote() {
    // A new note is started only after the shown note's edits are saved. A failed save leaves the
    // editor as it is.
    if (!savePendingEdits()) return;
    doc_->AddNote();
}

void MainWindow::SaveNote() {
    // Saving with nothing changed still ends the adding of a note.
    if (!doc_->NoteDirty()) {
        doc_->SaveNote(QString(), QString(), false);
        return;
    }
    // The result is not checked, because nothing follows the save in this command.
    savePendingEdits();
}

void MainWindow::DeleteNote() {
    const WaitCursor wait;
    doc_->DeleteNote();
}

void MainWindow::UndoDelete() {
    // canUndoDelete is tested first, so nothing is saved when there is no deletion to undo.
    if (!doc_->canUndoDelete() || !savePendingEdits()) return;
    actions_->searchBox()->clear();
    doc_->UndoDelete();
}

void MainWindow::CopyText() {
    QClipboard* cb = QGuiApplication::clipboard();
    // The clipboard is emptied before the field is chosen. A focus with nothing to copy (the
    // default case) therefore leaves it empty rather than holding the old text.
    cb->clear();
    QString text;
    switch (FocusField) {
        case TitleField:
        case BodyField:
            // Title and body both go to the editor pane, which is told which of the two to read.
            text = editorPane->selectedText(FocusField);
            break;
        case SearchField:
            text = actions_->searchBox()->selectedText();
            break;
        case LinkNodeField:
            // LastNodeText is the trimmed text of the last category node clicked, stored by
            // CategoryNodeClick.
            text = LastNodeText;
            break;
        default:
            return;
    }
    cb->setText(text);
}

void MainWindow::PasteText() {
    const QString text = QGuiApplication::clipboard()->text();
    // Only the title, the body and the search box take a paste. In any other field the clipboard
    // text is read and then dropped.
    switch (FocusField) {
        case TitleField:
        case BodyField:
            editorPane->insertText(FocusField, text);
            break;
        case SearchField:
            actions_->searchBox()->insert(text);
            break;
        default:
            break;
    }
}

// ---- Search -------------------------------------------------------------------------------

void MainWindow::SearchFromCommand() {
    // The key is trimmed as UTF-8 bytes by trimBlanks. An empty key skips the save and goes to
    // SearchNotes as it is.
    const QString key = QString::fromUtf8(trimBlanks(actions_->searchBox()->text().toUtf8()));
    // Pending edits are saved before a search, so a changed title can not re-sort NoteTable
    // under the FilterTable the search builds.
    if (!key.isEmpty() && !savePendingEdits()) return;
    doc_->SearchNotes(key);
}

void MainWindow::SearchFromEnter() {
    QString t = actions_->searchBox()->text();
    // Only CR-LF pairs are removed, and a lone CR or LF stays. Unlike SearchFromCommand, blanks
    // are not trimmed, so "  cat " is searched with its spaces, and the box is given the cleaned
    // text.
    t.remove(QStringLiteral("\r\n"));
    actions_->searchBox()->setText(t);
    if (!t.isEmpty() && !savePendingEdits()) return;
    doc_->SearchNotes(t);
}

void MainWindow::ResetSearch() {
    // The full list comes back with its first entry chosen; when that entry's note is the
    // one shown, it stays (with its edits).
    const bool firstShown = doc_->currentNote() && doc_->CurrentRow() == 1;
    // When the first note is shown, no save is asked and its edits stay. Otherwise a failed save
    // leaves the list as it is.
    if (firstShown || savePendingEdits()) {
        doc_->showFullList(firstShown);
        if (doc_->NoteTable().count() > 0)
            setPanelText(QStringLiteral("Notes"), tr("All records are displayed."));
    }
    // The box is cleared in every case, even after a failed save.
    actions_->searchBox()->clear();
}

void MainWindow::markSearchHits() {
    if (!doc_->searchResultShown()) {
        editorPane->clearHits();
        return;
    }
    const QString& key = doc_->SearchKey();
    // Title and body are searched separately with the same key, then the pane moves to hit 0.
    editorPane->showHits(textHits(editorPane->title(), key), textHits(editorPane->body(), key));
    editorPane->goToHit(0);
}

void MainWindow::FindHit(bool forward) {
    const QString notes = QStringLiteral("Notes");
    if (!doc_->searchResultShown()) {
        setPanelText(notes, tr("There is no search result to go through."));
        return;
    }
    // The value is -1 when no note is shown. Otherwise it is the shown note's place in the
    // filtered list, for stepHits to start from.
    const int shown = doc_->currentNote() ? doc_->listPositionOf(doc_->CurrentRow()) : -1;
    const HitStep step = stepHits(doc_->FilterTable().count(), shown, editorPane->hitCount(),
                                  editorPane->currentHit(), forward);
    // A negative note means stepHits found nowhere to go. Nothing moves and no message is shown.
    if (step.note < 0) return;
    if (step.note != shown) {
        // As a pick in the list: the shown note's edits are saved first. A save that changed
        // a title lists the last category's notes instead, and the step ends there.
        if (!savePendingEdits() || !doc_->searchResultShown()) return;
        doc_->pickFilteredListEntry(step.note);
    }
    // LastHit is turned into an index only here, after any pick, so hitCount() is read from the
    // pane as it then stands. With 4 hits it goes to hit 3.
    editorPane->goToHit(step.hit == HitStep::LastHit ? editorPane->hitCount() - 1 : step.hit);
    if (step.wrapped)
        setPanelText(notes, forward ? tr("Passed the last note found: went on from the first.")
                                    : tr("Passed the first note found: went on from the last."));
}

// ---- What each command does ------------------------------------------------------------

void MainWindow::connectCommands() {
    for (const Command& c : mainCommands()) {
        if (!c.run) continue;  // another owner takes the action
        // The id is copied into the lambda. At each trigger runCommand looks the row up again by
        // that name.
        const QString id = QLatin1String(c.id);
        connect(actions_->action(id), &QAction::triggered, this, [this, id] { runCommand(id); });
    }
    // Return in the search box searches with the box's text, with CR-LF pairs removed first.
    connect(actions_->searchBox(), &QLineEdit::returnPressed, this, &MainWindow::SearchFromEnter);
    // Delete on the note list deletes the shown note, asking first as the toolbar does.
    auto* del = new QAction(tr("Delete Note"), this);
    del->setObjectName(QStringLiteral("ActListDelete"));
    del->setShortcut(QKeySequence::Delete);
    // Because the action is added to listPane with this context, Delete fires only while the focus
    // is in the list or its children. Delete keys in the editor or the search box still edit text.
    del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(del, &QAction::triggered, this, [this] {
        // With CurrentRecord() at 0 the key does nothing. Otherwise ActDeleteAsk asks before
        // deleting.
        if (doc_->CurrentRecord() != 0) runCommand(QStringLiteral("ActDeleteAsk"));
    });
    listPane->addAction(del);
}

void MainWindow::runCommand(const QString& name) {
    // An unknown name, or a row with no run, is ignored without a message.
    if (const Command* c = commandNamed(name); c && c->run) c->run(*this);
}

void MainWindow::ToolbarClick(const QString& key) {
    // A key with no command does nothing. A command whose run is empty is skipped by runCommand.
    if (const Command* c = commandOfButton(key)) runCommand(QLatin1String(c->id));
}

void MainWindow::MenuClick(const QString& item) {
    const Command* c = commandNamed(item);
    // A command this window runs goes through runCommand. Any other name is looked up as an action
    // and triggered.
    if (c && c->run)
        runCommand(item);
    else if (QAction* a = menuAction(item))
        a->trigger();  // a command another owner runs (File > "Merge Conflict Copy…")
}

QAction* MainWindow::toolbarAction(const QString& key) const {
    return actions_->toolbarAction(key);
}

QAction* MainWindow::menuAction(const QString& objectName) const {
    if (QAction* a = actions_->action(objectName)) return a;
    // findChild searches all of the window's descendants. This is how ActListDelete, made in
    // connectCommands with this window as parent, can be found by its object name.
    return findChild<QAction*>(objectName);
}

void MainWindow::DeleteNoteAfterAsking() {
    // Only an OK answer deletes. Cancel or closing the prompt leaves the note.
    if (prompt().message(this, tr("Click OK to delete this record. Cancel to abort."),
                         tr("Warning! Confirm Delete..."), PromptButtons::OkCancel,
                         PromptIcon::Warning) == PromptAnswer::Ok)
        DeleteNote();
}

void MainWindow::GoToSearchBox() {
    actions_->searchBox()->setFocus(Qt::ShortcutFocusReason);
    actions_->searchBox()->selectAll();
    // CopyText and PasteText switch on FocusField, so it is set here along with the real focus.
    FocusField = SearchField;
}

void MainWindow::PrintCommand() {
    if (rightPane() == RightPane::Tools)
        client_->tools()->printPage();
    else
        printShownNote();
}

void MainWindow::printShownNote() {
    // This stays empty when no note is shown, and PrintNote is then given no note.
    std::optional<NotePrintout> note;
    if (doc_->currentNote()) {
        // pictureFile starts empty and is filled below only when an attachment is listed and
        // selected.
        note = NotePrintout{editorPane->title(),
                            editorPane->body(),
                            editorPane->pictureShown(),
                            QString(),
                            appearance_->settings().fontName,
                            appearance_->settings().points()};
        const QString folder = attachments_->ListedAttachmentFolder();
        const QString name = attachments_->SelectedFileName();
        // Both parts must be non-empty. Folder "att" and name "a.png" give "att/a.png".
        if (!folder.isEmpty() && !name.isEmpty())
            note->pictureFile = folder + QLatin1Char('/') + name;
    }
    PrintNote(this, note);
    if (note && note->pictureShown) editorPane->refreshTrees();
}

// ---- Status bar ---------------------------------------------------------------------------

void MainWindow::setPanelText(const QString& key, const QString& text) {
    panels_->setPanelText(key, text);
}

QString MainWindow::panelText(const QString& key) const {
    return panels_->panelText(key);
}

void MainWindow::setRecordsPanel(int count) {
    // English needs only one and many; a translation gives its own word for each count.
    setPanelText(QStringLiteral("Records"), tr(" %n Records", nullptr, count));
}

// ---- Appearance ---------------------------------------------------------------------------

void MainWindow::applyAppearance() {
    // One look, derived from the appearance settings, serves the editor. Its list font is shared
    // by the note list and the category pane.
    const NoteEditorPane::Look look = lookFor(appearance_->settings());
    editorPane->setLook(look);
    listPane->setListFont(look.listFont);
    categoryPane->setListFont(look.listFont);
}

// ---- Categories ---------------------------------------------------------------------------

void MainWindow::wireCategories() {
    connect(categories_, &CategoryCommands::categoriesChanged, this,
            [this](const QStringList& names, const QStringList& missing, bool keepSelection) {
                categoryPane->setCategories(names, kavrixIcon(QStringLiteral("category")), missing,
                                            keepSelection);
                categoryWindows_->showCategories(names, missing, keepSelection);
                // The editor is offered both lists joined, names first, so missing categories can
                // still be chosen.
                editorPane->setCategoryChoices(names + missing);
            });
    connect(categories_, &CategoryCommands::failed, this,
            [this](const QString& what, const QString& detail) {
                // The short text and the detail are joined by a blank line. A refusal below is
                // shown as a warning instead of a critical error.
                prompt().message(categoryWindows_->messageOwner(),
                                 QStringLiteral("%1\n\n%2").arg(what, detail), tr("Error"),
                                 PromptButtons::Ok, PromptIcon::Critical);
            });
    connect(categories_, &CategoryCommands::refused, this, [this](const QString& text) {
        prompt().message(categoryWindows_->messageOwner(), text, tr("Error"), PromptButtons::Ok,
                         PromptIcon::Warning);
    });
    connect(categoryPane, &CategoryPane::nodeClicked, this,
            [this](int, const QString& t) { CategoryNodeClick(t); });
    connect(editorPane, &NoteEditorPane::categoryChosen, this, &MainWindow::SetNoteCategory);
}

void MainWindow::SetNoteCategory(const QString& category) {
    const NoteRow* note = doc_->currentNote();
    // With no note shown, the choice is dropped.
    if (!note) return;
    // The same one-record write as an assignment queued in the category manager; the title
    // binds it to the note the editor shows.
    const CategoryAssignment assignment{note->Record, note->Title, category.trimmed().toUtf8()};
    // A list of one assignment, written the same way as the category manager writes a queued
    // batch.
    const bool saved = categories_->saveAssignments({assignment});
    if (saved) categoryWindows_->notesChanged();
    // The note is fetched again after the save, so the category shown is the one the document then
    // holds.
    note = doc_->currentNote();
    const QString now = note ? QString::fromUtf8(note->Category) : QString();
    editorPane->showCategory(now);
    setPanelText(QStringLiteral("Category"), now);
    // The comparison uses the trimmed choice. Choosing " Work " and finding "Home" after a save
    // that succeeded reports a change made outside.
    if (saved && now != category.trimmed())
        setPanelText(QStringLiteral("Notes"),
                     tr("The note changed outside this window; its category was not set."));
}

void MainWindow::CategoryNodeClick(const QString& text) {
    // Edits that could not be saved stay in the editor; the click goes no further.
    if (!savePendingEdits()) return;
    actions_->searchBox()->clear();
    const QString t = text.trimmed();
    // Kept for CopyText when the link node field has the focus.
    LastNodeText = t;
    doc_->setCurrentCategory(t);
    // Any node other than the all-records one filters the list by that category.
    if (t != QLatin1String(AllRecordsName)) {
        doc_->ApplyCategoryFilter(t);
        return;
    }
    // Row 1 is the first note. With no notes, showNoNote empties the editor's note rather than
    // showing a list.
    if (doc_->NoteTable().hasRow(1))
        doc_->showFullList(false);
    else
        doc_->showNoNote();
    setPanelText(QStringLiteral("Notes"), tr("All records are displayed."));
}

void MainWindow::OpenCategoryManager() {
    categoryWindows_->open();
}

CategoryManager* MainWindow::categoryManager() const {
    return categoryWindows_->manager();
}

}  // namespace kavrix
