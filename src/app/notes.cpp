/*
 * Drives the open note file through the shared AppState and the main window's panes.
 * CreateNoteFile and OpenNoteFile set the file globals, then ReadHeaderAndLoad and LoadNotes fill
 * NoteTable, sort it and reset the list model, and ShowNoteRow puts one row into the editor. The
 * list handlers and AddNote save pending edits before the current note changes, while SaveNote and
 * DeleteNote reload through LoadNotes, so NoteDirty, CurrentRow (1-based into NoteTable) and
 * CurrentRecord stay in step with the editor. File errors are shown in a message box and leave the
 * state as it was.
 */
#include "notes.h"

#include <QAction>
#include <QApplication>
#include <QSignalBlocker>
#include <QClipboard>
#include <QDir>

#include "app/main_window.h"
#include "app/panes.h"
#include "categories/category_pane.h"
#include "app/prompt.h"
#include "app/appearance.h"
#include "app/attachment_commands.h"
#include "app/category_commands.h"
#include "app/password_gate.h"
#include "categories/category_file.h"
#include "store/app_state.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_list_model.h"
#include "store/note_record.h"

namespace kavrix {

namespace {

AppState& S() { return state(); }

// The fallback file's name; CreateNoteFile also compares against it to pick the starter note's
// body.
const QString TempFileName = QStringLiteral("Temp.kvx");

void showPanes() {
    MDIForm1* w = mainForm();
    if (!w) return;
    w->f1->show();
    w->f2->show();
    w->orvanes->show();
    w->show();
}

// Shows what failed, a blank line, then the store's error text, in a critical box with an OK
// button.
void reportFileError(const QString& what, const QString& error) {
    MDIForm1* w = mainForm();
    prompt().message(w, QStringLiteral("%1\n\n%2").arg(what, error), QStringLiteral("Error"),
                     PromptButtons::Ok, PromptIcon::Critical);
}

}  // namespace

// Public wrapper over showPanes; does nothing when there is no main window.
void ShowPanes() { showPanes(); }

void SetCaption() {
    if (MDIForm1* w = mainForm()) w->setWindowTitle(QStringLiteral("Kavrix - ") + S().CurrentFileName);
}

// ---- Creating and opening -------------------------------------------------------------------

void CreateNoteFile() {
    AppState& s = S();
    // Makes the library folder from NoteFolderName as the caller left it (CreateTempFile sets
    // "Temp Library"), since DeriveNames only runs below; mkpath also succeeds when the folder
    // already exists.
    QDir().mkpath(s.LibraryRoot + s.NoteFolderName);
    // A new file starts at 2 for both, the same value AddNote resets LastRecord to when the list
    // is empty.
    s.LastRecord = 2;
    s.CurrentRecord = 2;
    s.CurrentFilePath = s.LibraryRoot + s.CurrentFileName;
    DeriveNames(s);
    s.CategoryFilePath = s.NoteFolder + QStringLiteral("category.log");
    SetCaption();
    s.NoteDirty = 0;
    // The temporary file's only note asks the user to save under a new name; any other new file
    // gets a plain prompt.
    const QByteArray body = s.CurrentFileName == TempFileName
                                ? QByteArray("This is a temporary file. Please save with a new name.")
                                : QByteArray("Enter notes here.");
    // A failed write is reported but creation goes on, so the category and the list are still set
    // up.
    if (auto r = writeStarterNote(s.CurrentFilePath, "Enter Subject Title", body); !r)
        reportFileError(QStringLiteral("The note file %1 could not be written.").arg(s.CurrentFilePath),
                        r.error);
    // AddCategory takes no arguments, so the first category's name and a zero count are put into
    // the state just before it.
    s.NewCategoryName = QStringLiteral("All Records");
    s.CategoryCount = 0;
    AddCategory();
    LoadNotes();
    // LoadNotes already picks row 1; this repeats it only when a note was read back.
    if (s.NoteTable.hasRow(1)) {
        s.CurrentRow = 1;
        s.CurrentRecord = s.NoteTable.row(1).Record;
    }
}

void CreateTempFile() {
    AppState& s = S();
    s.CurrentFileName = TempFileName;
    s.NoteFolderName = QStringLiteral("Temp Library");
    CreateNoteFile();
}

OpenResult ReadHeaderAndLoad() {
    // CurrentFilePath, NoteFolder and LastRecord must already be set, as OpenNoteFile does before
    // calling.
    AppState& s = S();
    NoteRecord header;
    if (!readNoteHeader(s.CurrentFilePath, header)) return OpenResult::Failed;
    // A nonzero record number in the header is the file's stored count and replaces LastRecord; a
    // non-empty title there is a password, and when PasswordGate returns true the open stops with
    // nothing loaded.
    if (header.RecordNumber != 0) {
        s.LastRecord = header.RecordNumber;
        if (!header.Title.isEmpty() && PasswordGate(header.Title)) return OpenResult::Gated;
    } else if (!writeHeaderCount(s.CurrentFilePath, s.LastRecord)) {
        return OpenResult::Failed;
    }
    // LoadNotes returns false both for an unreadable file and for one with no notes, so both end
    // as NoNotes.
    const bool loaded = LoadNotes();
    // The category path is rebuilt from NoteFolder before the tree is read from it.
    s.CategoryFilePath = s.NoteFolder + QStringLiteral("category.log");
    LoadCategoryTree();
    return loaded ? OpenResult::Loaded : OpenResult::NoNotes;
}

void OpenNoteFile() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    // An empty path leaves everything as it was.
    if (s.CurrentFilePath.isEmpty()) return;
    DeriveNames(s);
    // Count and record go back to 2 before the header is read, which may replace LastRecord.
    s.LastRecord = 2;
    s.CurrentRecord = 2;
    SetCaption();
    s.NoteDirty = 0;
    s.MergePasswordMode = 0;
    if (w) w->f1->showFullList();
    switch (ReadHeaderAndLoad()) {
        case OpenResult::Gated: return;
        case OpenResult::Loaded: showPanes(); return;
        case OpenResult::Failed:
        case OpenResult::NoNotes:
            // An unreadable, unwritable or empty file is replaced by a fresh Temp.kvx in the
            // library root; a gated file leaves the panes as they are.
            CreateTempFile();
            showPanes();
            return;
    }
}

// ---- Loading and the list -------------------------------------------------------------------

bool LoadNotes() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    s.NoteDirty = 0;
    // While a note is being added the model is not cleared here; AddNote clears it itself before
    // calling.
    if (!s.AddingNote && w) w->noteModel->clear();
    QString error;
    // On a failed read the table and the list model are both left empty.
    if (!readNoteRows(s.CurrentFilePath, s.LastRecord, s.NoteTable, &error)) {
        s.NoteTable.rows.clear();
        if (w) w->noteModel->clear();
        return false;
    }
    // In adding mode the table is neither sorted nor shown: only the model's row count changes, so
    // the new note stays last and AddNote's blank editor is kept.
    if (s.AddingNote) {
        if (w) w->noteModel->reset(s.NoteTable.count());
        return true;
    }
    FillNoteList();
    // After sorting, row 1, the first note in sort order, becomes the current one.
    s.CurrentRow = 1;
    if (!s.NoteTable.hasRow(1)) {
        // No notes: an empty editor and no current record.
        s.CurrentRecord = 0;
        if (w) w->orvanes->showNote(QString(), QString());
        s.NoteDirty = 0;
        return false;
    }
    const NoteRow& first = s.NoteTable.row(1);
    s.CurrentRecord = first.Record;
    if (w) {
        w->orvanes->showNote(QString::fromUtf8(first.Title), editorFromStored(first.Body));
        // Clearing and then selecting row 0 makes the current index change even when row 0 was
        // already current, so F1's handler fills the edit field and emits combo1Clicked.
        w->f1->Combo1->setListIndex(-1);
        w->f1->Combo1->setListIndex(0);
        // The records panel shows LastRecord - 1, e.g. 3 for a LastRecord of 4.
        w->setRecordsPanel(s.LastRecord - 1);
    }
    return true;
}

void FillNoteList() {
    AppState& s = S();
    // Sorts the 1-based rows 1 to count, then resets the model to the new row count.
    SortNoteTable(s.NoteTable, 1, s.NoteTable.count());
    if (MDIForm1* w = mainForm()) w->noteModel->reset(s.NoteTable.count());
}

void ShowNoteRow(int row, bool hidePicture) {
    AppState& s = S();
    MDIForm1* w = mainForm();
    // A row outside NoteTable, or no main window, shows nothing and keeps the current note.
    if (!s.NoteTable.hasRow(row) || !w) return;
    const NoteRow& r = s.NoteTable.row(row);
    s.CurrentRow = qint16(row);
    s.CurrentRecord = r.Record;
    w->orvanes->showNote(QString::fromUtf8(r.Title), editorFromStored(r.Body));
    // Combo1Click passes true to hide the picture; List1Click passes false and keeps it.
    if (hidePicture) w->orvanes->Image1->hide();
    RebuildAttachmentTrees();
    // Cleared after the boxes are filled, so the newly shown note starts unmodified.
    s.NoteDirty = 0;
    HideAppearancePane();
    if (w->orvanes->isHidden()) w->orvanes->show();
    SelectFirstAttachedFile();
}

void Combo1Click() {
    // Pending edits go to the current note before another is shown.
    if (S().NoteDirty) SaveNote();
    MDIForm1* w = mainForm();
    if (!w) return;
    const int pos = w->f1->Combo1->listIndex();
    // The list position is 0-based and NoteTable rows are 1-based: entry 0 is row 1.
    if (pos >= 0) ShowNoteRow(pos + 1, true);
}

void List1Click() {
    if (S().NoteDirty) SaveNote();
    MDIForm1* w = mainForm();
    if (!w) return;
    const int pos = w->f1->list1Index();
    const FilterRows& ft = S().FilterTable;
    // The filtered list's entry pos maps through FilterTable row pos + 1 to the NoteTable row it
    // stands for.
    if (pos >= 0 && ft.hasRow(pos + 1)) ShowNoteRow(ft.row(pos + 1).NoteRow, false);
}

// ---- Editing --------------------------------------------------------------------------------

void ShowCounter(int used, int limit) {
    // For used 30 and limit 50 this reads "30 characters used (20 remaining)"; past the limit the
    // remaining count goes negative.
    if (MDIForm1* w = mainForm())
        w->setPanelText(QStringLiteral("Notes"),
                        QStringLiteral("%1 characters used (%2 remaining)").arg(used).arg(limit - used));
}

void AddNote() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    if (!w) return;
    // An empty list resets LastRecord to 2, as for a new file.
    if (w->f1->Combo1->listCount() == 0) s.LastRecord = 2;
    // Edits to the shown note are saved before the current record changes.
    if (s.NoteDirty) SaveNote();
    // At MaxLastRecord no record number is left; the message gives MaxLastRecord - 1 as the most
    // notes a file holds.
    if (s.LastRecord >= MaxLastRecord) {
        prompt().message(w, QStringLiteral("This file holds as many notes as a note file can (%1). "
                                           "Please start a new file for further notes.")
                                .arg(MaxLastRecord - 1),
                         QStringLiteral("Error"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The new note takes the next record number: a LastRecord of 5 gives record 6.
    const qint16 record = qint16(s.LastRecord + 1);
    // Written with the current category; on failure nothing in the state has changed yet.
    if (auto r = writeBlankNote(s.CurrentFilePath, record, s.CurrentCategory.toUtf8()); !r) {
        reportFileError(QStringLiteral("The new note could not be written to %1.").arg(s.CurrentFilePath),
                        r.error);
        return;
    }
    s.LastRecord = record;
    s.CurrentRecord = record;
    // AddingNote makes LoadNotes only reset the model's row count, without sorting or refilling
    // the editor; SaveNote clears it.
    s.AddingNote = true;
    w->noteModel->clear();
    LoadNotes();
    // The unsorted table keeps the new note last, at row LastRecord - 1.
    s.CurrentRow = qint16(s.LastRecord - 1);
    if (QAction* a = w->toolbarAction(QStringLiteral("docs"))) a->setEnabled(true);
    if (QAction* a = w->toolbarAction(QStringLiteral("links"))) a->setEnabled(true);
    Orvanes* o = w->orvanes;
    // Trees and picture are hidden and the body shown before layoutEditor, so the body box gets
    // their room.
    o->TreeView1->hide();
    o->TreeView2->hide();
    o->Image1->hide();
    o->Text2->show();
    o->layoutEditor();
    o->Text1->clear();
    // Unmodified, so titleEdited stays false until the user types a title.
    o->Text1->setModified(false);
    o->Text2->clear();
    setBodyColours(o, BodyColours::Typing);
    o->Text1->setFocus();
    s.SelectedFileName.clear();
    // The list shows the new (blank) entry last, selected without showing another note.
    {
        // Blocking the selection model keeps currentChanged from firing, so Combo1Click neither
        // saves nor fills the editor with another note; the combo's edit field is not updated
        // either.
        const QSignalBlocker block(w->f1->Combo1->list()->selectionModel());
        // Model rows are 0-based, hence CurrentRow - 1.
        w->f1->Combo1->list()->setCurrentIndex(w->noteModel->index(s.CurrentRow - 1, 0));
    }
}

void SaveNote() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    // AddingNote ends here even when there is nothing to save.
    s.AddingNote = false;
    // Nothing is written while the note is unchanged, when no record is current, or when there is
    // no window.
    if (s.NoteDirty == 0 || s.CurrentRecord == 0 || !w) return;
    const bool titleEdited = w->orvanes->titleEdited();
    const QByteArray title = trimBlanks(w->orvanes->Text1->text().toUtf8());
    const QByteArray body = trimBlanks(storedFromEditor(w->orvanes->Text2->toPlainText()));
    // The title goes to the file only when the user changed it; a null pointer keeps the stored
    // title.
    if (auto r = saveNoteRecord(s.CurrentFilePath, s.LastRecord, s.CurrentRecord,
                                titleEdited ? &title : nullptr, body);
        !r) {
        // The edits stay in the editor (and NoteDirty stays set) so nothing typed is lost.
        reportFileError(QStringLiteral("The note could not be saved to %1.").arg(s.CurrentFilePath),
                        r.error);
        return;
    }
    // The cached body in the table is updated, cut to BodyWidth, so a body change needs no reload.
    if (s.NoteTable.hasRow(s.CurrentRow)) s.NoteTable.row(s.CurrentRow).Body = cutUtf8(body, BodyWidth);
    // A new title can move the note in the sort order, so the list is reloaded and an active
    // filter reapplied.
    if (titleEdited) {
        LoadNotes();
        if (w->f1->filteredListShowing()) ApplyCategoryFilter();
    }
    setBodyColours(w->orvanes, BodyColours::Appearance);
    // Cleared last, so a failed save above leaves the note dirty.
    s.NoteDirty = 0;
}

void DeleteNote() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    // With no current record there is nothing to delete.
    if (s.CurrentRecord == 0) {
        prompt().message(w, QStringLiteral("Please select a record"), QStringLiteral("Error"),
                         PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    const qint16 d = s.CurrentRecord;
    // The wait cursor is restored before any message box is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const NoteFileResult r = deleteNoteRecord(s.CurrentFilePath, s.LastRecord, d);
    QApplication::restoreOverrideCursor();
    if (!r) {
        // Nothing was changed on disk; the note stays shown.
        reportFileError(QStringLiteral("The note could not be deleted from %1.").arg(s.CurrentFilePath),
                        r.error);
        return;
    }
    s.CurrentRecord = 0;
    // One record fewer: a LastRecord of 6 becomes 5.
    s.LastRecord = qint16(s.LastRecord - 1);
    if (w) {
        w->orvanes->clearNote();
        w->noteModel->clear();
    }
    s.NoteDirty = 0;
    // Reloading sorts the list and makes its first note current, or leaves the editor empty when
    // none remain.
    LoadNotes();
    // The filtered list is rebuilt so it no longer lists the deleted note.
    if (w && w->f1->filteredListShowing()) ApplyCategoryFilter();
}

void CopyText() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    QClipboard* cb = QGuiApplication::clipboard();
    // Cleared first, so with no window or an unknown focus field the clipboard ends up empty.
    cb->clear();
    if (!w) return;
    QString text;
    // FocusField picks the source: 1 the title box, 2 the body box, 4 Text4, 5 LastNodeText.
    switch (s.FocusField) {
        case 1: text = w->orvanes->Text1->selectedText(); break;
        case 2:
            text = w->orvanes->Text2->textCursor().selectedText();
            // QTextCursor::selectedText marks line breaks with U+2029; they become plain newlines.
            text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            break;
        case 4: text = w->Text4->selectedText(); break;
        case 5: text = s.LastNodeText; break;
        default: return;
    }
    cb->setText(text);
}

void PasteText() {
    AppState& s = S();
    MDIForm1* w = mainForm();
    if (!w) return;
    const QString text = QGuiApplication::clipboard()->text();
    // Any other focus field ignores the paste.
    switch (s.FocusField) {
        case 1:
            w->orvanes->Text1->insert(text);
            // The title is counted as its UTF-8 byte size less one, against TitleWidth.
            ShowCounter(int(w->orvanes->Text1->text().toUtf8().size()) - 1, TitleWidth);
            s.NoteDirty = 1;
            break;
        case 2:
            w->orvanes->Text2->insertPlainText(text);
            // The body is counted as stored, each line break as two bytes, against BodyWidth.
            ShowCounter(storedLength(w->orvanes->Text2->toPlainText()), BodyWidth);
            s.NoteDirty = 1;
            break;
        // Pasting into Text4 does not mark the note dirty.
        case 4: w->Text4->insert(text); break;
        default: break;
    }
}

bool ConfirmUnsavedEdits() {
    AppState& s = S();
    // Nothing unsaved, or no record to save to, lets the program end without asking.
    if (s.NoteDirty == 0 || s.CurrentRecord == 0) return true;
    switch (prompt().message(mainForm(),
                             QStringLiteral("The shown note has changes that are not saved. "
                                            "Do you want to save them before Kavrix closes?"),
                             QStringLiteral("Kavrix"), PromptButtons::YesNoCancel,
                             PromptIcon::Question)) {
        case PromptAnswer::Yes:
            SaveNote();
            return s.NoteDirty == 0;  // a failed save keeps the program open
        case PromptAnswer::No: return true;
        // Cancel, or closing the box, keeps the program open.
        default: return false;
    }
}

int storedLength(const QString& editorText) {
    // Each newline is stored as CR LF, one byte more than in the editor: "ab\ncd" is 5 UTF-8 bytes
    // plus 1, so 6.
    return int(editorText.toUtf8().size() + editorText.count(QLatin1Char('\n')));
}

}  // namespace kavrix
