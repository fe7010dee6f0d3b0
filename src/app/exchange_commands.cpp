// The exchange commands of the main window: the tab-delimited export, the file and paste
// imports, and the merge pane F3 wired to the merge owner.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app_state.h"
#include "app/appearance_pane.h"
#include "app/icons.h"
#include "app/libname_dialog.h"
#include "app/main_window.h"
#include "app/merge_commands.h"
#include "app/merge_pane.h"
#include "app/note_document.h"
#include "app/password_gate.h"
#include "app/places.h"
#include "app/prompt.h"
#include "app/tools_commands.h"
#include "exchange/rich_text.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"

namespace kavrix {

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation under the "kavrix::MDIForm1" context and
// stores it untranslated, so tr() inside MDIForm1 methods finds the translation at run time.
const char* const ExportFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Tab delimited text files (*.txt)|*.txt");
// Three choices; the last one accepts any extension, so a tab text saved under another name can
// still be picked.
const char* const ImportFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                      "Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*");
// The filter of the merge source dialog, so only note files are offered as a source.
const char* const KavrixFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Kavrix files (*.kvx)|*.kvx");
// Shared by both failure points of ImportTabFile: the chosen text cannot be opened, and the new
// note file cannot be made.
const char* const UnableToOpen = QT_TRANSLATE_NOOP(
    "kavrix::MDIForm1",
    "Unable to open file. Please make sure the file isn't currently in use by another program.");

// Sets the busy cursor for the life of a scope and restores it in the destructor, so it comes back
// on every way out of that scope; the callers put it in its own braces so the cursor is normal
// again before any message box.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Shared by the file and paste imports when the parsed text holds no notes; nothing has been
// written at that point.
void noDataFound(QWidget* owner) {
    prompt().message(owner, QCoreApplication::translate("kavrix::MDIForm1", "No data found."),
                     QCoreApplication::translate("kavrix::MDIForm1", "Error!"), PromptButtons::Ok,
                     PromptIcon::Warning);
}

// Lines past what a note file holds were left out: the user is told how many.
void tellLinesLeftOut(QWidget* owner, qint64 left) {
    // Zero or a negative count means everything fitted, so no message is shown.
    if (left <= 0) return;
    prompt().message(
        owner,
        QCoreApplication::translate("kavrix::MDIForm1",
                                    "A note file holds at most %1 notes: the last %2 lines of the "
                                    "text were not imported.")
            .arg(MaxImportedLines)
            .arg(left),
        QCoreApplication::translate("kavrix::MDIForm1", "Kavrix"), PromptButtons::Ok,
        PromptIcon::Information);
}
}  // namespace

// ---- Export -------------------------------------------------------------------------------

void MDIForm1::ExportTabFile() {
    // An empty name means the dialog was cancelled, and nothing is written.
    const QString target = prompt().saveFileName(this, tr("Save As"), QString(), tr(ExportFilter));
    if (target.isEmpty()) return;
    // The dialog leaves the question about an existing file to its caller.
    const QFileInfo existing(target);
    // isSymLink is asked too because exists() follows a link: a link whose target is gone reports
    // not existing, yet it would still be replaced.
    if ((existing.exists() || existing.isSymLink()) &&
        prompt().message(
            this, tr("%1 already exists.\nDo you want to replace it?").arg(existing.fileName()),
            tr("Confirm Save As"), PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
        return;
    QString error;
    bool written;
    {
        // The braces end the wait cursor before the error box below can appear.
        WaitCursor wait;
        written = ExportTabDelimited(target, doc_->NoteTable(), doc_->LastRecord() - 1, &error);
    }
    if (!written)
        prompt().message(this, tr("Please verify the file is not in use by another program."),
                         tr("Error!"), PromptButtons::Ok, PromptIcon::Critical);
}

// ---- File import --------------------------------------------------------------------------

void MDIForm1::ImportTabFileCommand() {
    // Stops when the pending edits are not resolved; otherwise the library name dialog opens, and
    // ImportTabFile runs only from its callback, with the name the user gave.
    if (!resolveUnsavedEdits(tr("before another file is opened"))) return;
    ShowLibname(this, userFilesFolder() + QLatin1Char('/'),
                [this](const QString& name) { ImportTabFile(name); });
}

void MDIForm1::ImportTabFile(const QString& libraryName) {
    const QString chosen = prompt().openFileName(this, tr("Open"), QString(), tr(ImportFilter));
    if (chosen.isEmpty()) return;
    QFile text(chosen);
    // isFile rejects folders and missing paths before open is tried, so both get the same message
    // as a locked file.
    if (!QFileInfo(chosen).isFile() || !text.open(QIODevice::ReadOnly)) {
        prompt().message(this, tr(UnableToOpen), tr("Error"), PromptButtons::Ok,
                         PromptIcon::Critical);
        return;
    }
    // The text is read before anything is made: a text without notes leaves everything as it was.
    const DelimitedNotes notes = parseDelimitedText(importFileText(text.readAll()));
    if (notes.noData()) {
        noDataFound(this);
        return;
    }
    ImportResult made;
    {
        WaitCursor wait;
        // Makes a new note file named after the library inside the user files folder, filled from
        // the parsed notes.
        made = createImportedNoteFile(userFilesFolder() + QLatin1Char('/'), libraryName, notes);
    }
    if (!made.ok()) {
        prompt().message(this, tr(UnableToOpen), tr("Error"), PromptButtons::Ok,
                         PromptIcon::Critical);
        return;
    }
    // The left-out count is reported only after the file was made, so a failed import never tells
    // it.
    tellLinesLeftOut(this, notes.linesLeftOut);
    // Derives the opened name from the library name: for example "Recipes" opens
    // userFilesFolder()/Recipes.kvx, shown as "Recipes.kvx".
    const QString fileName = libraryName + QStringLiteral(".kvx");
    // The merge pane is closed first, so NoteMerge drops its source before a different file
    // becomes the target.
    if (!f3->isHidden()) CloseMergePane();
    doc_->OpenNoteFile(userFilesFolder() + QLatin1Char('/') + fileName, fileName);
}

// ---- Paste import -------------------------------------------------------------------------

void MDIForm1::ImportPastedText() {
    // The paste import runs only while LastRecord() is below 3; at 3 or more the user is sent to
    // make a new file first, before any other question is asked.
    if (doc_->LastRecord() >= 3) {
        prompt().message(this, tr("Please create a new Kavrix file before continuing."),
                         tr("Error..."), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The order is confirmation, then pending edits, then mayChange, so a No or Cancel at any step
    // leaves the file and the shown note untouched.
    if (prompt().message(this,
                         tr("This operation replaces (fills) the current file with a new "
                            "Kavrix Express file from copied text. Do you wish to "
                            "continue?"),
                         tr("Please Note!"), PromptButtons::YesNo,
                         PromptIcon::Question) != PromptAnswer::Yes)
        return;
    if (!resolveUnsavedEdits(tr("before the copied text replaces the note"))) return;
    if (!doc_->mayChange()) return;
    const DelimitedNotes notes =
        parseDelimitedText(QGuiApplication::clipboard()->text(QClipboard::Clipboard).toUtf8());
    if (notes.noData()) {
        noDataFound(this);
        return;
    }
    ImportResult written;
    {
        WaitCursor wait;
        // Writes the parsed notes into the file that is open now, at its current path, rather than
        // making a new one.
        written = writeImportedNotes(doc_->CurrentFilePath(), notes);
    }
    if (!written.ok()) {
        prompt().message(this,
                         tr("The copied text could not be written to %1.\n\n%2")
                             .arg(doc_->CurrentFilePath(), written.error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    // Only after a successful write: the count of lines left out, then the caption, the full list
    // and the document's new record count.
    tellLinesLeftOut(this, notes.linesLeftOut);
    setWindowTitle(QStringLiteral("Kavrix - ") + doc_->CurrentFileName());
    doc_->showFullList(true);
    doc_->notesWritten(written.LastRecord);
}

// ---- Merging ------------------------------------------------------------------------------

void MDIForm1::wireMerge() {
    f3->setPicture(kavrixIcon(QStringLiteral("add")));
    connect(f3, &F3::openRequested, this, &MDIForm1::OpenMergeSource);
    connect(f3, &F3::closeRequested, this, &MDIForm1::CloseMergePane);
    connect(f3, &F3::addRequested, this, &MDIForm1::AddMergedNote);
    // The Add button is enabled only while the picked title gives a SourceRow() of 1 or more.
    connect(f3, &F3::titlePicked, this, [this](int pos) {
        merge_->pickTitle(pos);
        f3->setAddEnabled(merge_->SourceRow() >= 1);
    });
    connect(merge_, &NoteMerge::titlesListed, f3, &F3::setTitles);
    connect(merge_, &NoteMerge::failed, this, [this](const QString& what, const QString& detail) {
        // The detail is added after a blank line only when there is one, so an empty detail leaves
        // no trailing blank lines.
        prompt().message(this,
                         detail.isEmpty() ? what : QStringLiteral("%1\n\n%2").arg(what, detail),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
    });
    connect(merge_, &NoteMerge::notice, this, [this](const QString& text) {
        prompt().message(this, text, tr("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
    });
}

void MDIForm1::ShowMergePane() {
    if (ToolsPadVisible()) HideToolsPad(*this);  // the merge pane takes the pad's slot
    // The appearance pane is hidden too, since layoutPanes gives the right-hand slot to F3
    // whenever F3 is shown.
    f4->hide();
    orvanes->hide();
    f3->show();
    f3->raise();
    // Runs after show(), so the layout sees F3 as shown and gives it the right-hand slot and its
    // inner controls.
    layoutPanes();
    f3->focusOpenButton();
}

void MDIForm1::CloseMergePane() {
    // NoteMerge is closed before the pane is hidden; layoutPanes then gives the slot back to the
    // editor, since F4 was hidden when the merge pane opened.
    merge_->close();
    f3->hide();
    f2->show();
    orvanes->show();
    layoutPanes();
}

void MDIForm1::sourceListed() {
    // The first title is selected and focused only when the source listed any; an empty list
    // leaves the focus where it is.
    if (!f3->titles().isEmpty()) {
        f3->selectTitle(0);
        f3->focusTitles();
    }
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

void MDIForm1::OpenMergeSource() {
    // Falls back to the library root when the user files folder is not a folder.
    const QString folder =
        QFileInfo(userFilesFolder()).isDir() ? userFilesFolder() : state().LibraryRoot;
    const QString chosen = prompt().openFileName(this, tr("Open"), folder, tr(KavrixFilter));
    // The file is chosen before pending edits are resolved, so a cancelled dialog never asks about
    // edits.
    if (chosen.isEmpty()) return;
    // The shown note's edits are saved (or dropped, as the user says) before another file's
    // notes are listed.
    if (!resolveUnsavedEdits(tr("before another file's notes are listed"))) return;
    switch (merge_->openSource(chosen)) {
        case NoteMerge::OpenResult::Loaded:
            sourceListed();
            break;
        case NoteMerge::OpenResult::NeedsPassword:
            // A right password lists the source; Cancel leaves the pane as it was.
            MergePasswordGate(this, chosen, [this] {
                if (merge_->loadPending()) sourceListed();
            });
            break;
        // Nothing is done here; no message is shown from this method.
        case NoteMerge::OpenResult::Failed:
            break;
    }
}

void MDIForm1::AddMergedNote() {
    // Disabled before anything else, so a failed save or append leaves it off until the
    // titlePicked handler enables it again.
    f3->setAddEnabled(false);
    if (!savePendingEdits()) return;
    if (!merge_->AppendSourceNote()) return;
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

}  // namespace kavrix
