// The exchange commands of the main window: the tab-delimited export, the file and paste
// imports (and what an import cut short left), and the merge pane F3 wired to the merge owner.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/commands/tools_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/libname_dialog.h"
#include "app/dialogs/password_gate.h"
#include "app/document/category_commands.h"
#include "app/document/merge_commands.h"
#include "app/document/note_document.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/merge_pane.h"
#include "app/settings/app_state.h"
#include "app/settings/places.h"
#include "app/window/main_window.h"
#include "exchange/output_file.h"
#include "exchange/rich_text.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "store/note_folder.h"

namespace kavrix {

namespace {
const char* const ExportFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Tab delimited text files (*.txt)|*.txt");
const char* const ImportFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                      "Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*");
const char* const KavrixFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Kavrix files (*.kvx)|*.kvx");

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

void noDataFound(QWidget* owner) {
    prompt().message(owner, QCoreApplication::translate("kavrix::MDIForm1", "No data found."),
                     QCoreApplication::translate("kavrix::MDIForm1", "Error!"), PromptButtons::Ok,
                     PromptIcon::Warning);
}

// Text that did not fit was left out: lines past what a note file holds, titles and bodies
// past what a note holds. The user is told how much, in one message.
void tellWhatWasLeftOut(QWidget* owner, const DelimitedNotes& notes) {
    QStringList told;
    if (notes.linesLeftOut > 0)
        told << QCoreApplication::translate("kavrix::MDIForm1",
                                            "A note file holds at most %1 notes: the last %2 lines "
                                            "of the text were not imported.")
                    .arg(MaxImportedLines)
                    .arg(notes.linesLeftOut);
    if (notes.titlesCut > 0)
        told << QCoreApplication::translate("kavrix::MDIForm1",
                                            "Notes with a title longer than a note holds (%1 "
                                            "characters): %n. The text that did not fit was left "
                                            "out.",
                                            nullptr, int(notes.titlesCut))
                    .arg(TitleWidth);
    if (notes.bodiesCut > 0)
        told << QCoreApplication::translate("kavrix::MDIForm1",
                                            "Notes with a body longer than a note holds (%1 "
                                            "characters): %n. The text that did not fit was left "
                                            "out.",
                                            nullptr, int(notes.bodiesCut))
                    .arg(BodyWidth);
    if (told.isEmpty()) return;
    prompt().message(owner, told.join(QStringLiteral("\n\n")),
                     QCoreApplication::translate("kavrix::MDIForm1", "Kavrix"), PromptButtons::Ok,
                     PromptIcon::Information);
}

// Why an export may not write to `target`, as the user is told it; empty when it may.
QString exportRefusal(OutputRefusal refused, const QString& target) {
    const QString name = QDir::toNativeSeparators(target);
    switch (refused) {
        case OutputRefusal::None:
            break;
        case OutputRefusal::InputFile:
            return QCoreApplication::translate("kavrix::MDIForm1",
                                               "%1 is the note file that is open. The export "
                                               "never writes its text over a note file: please "
                                               "choose another name.")
                .arg(name);
        case OutputRefusal::NoteFile:
            return QCoreApplication::translate("kavrix::MDIForm1",
                                               "%1 is a note file. The export never writes its "
                                               "text over a note file: please choose another "
                                               "name.")
                .arg(name);
        case OutputRefusal::SymbolicLink:
            return QCoreApplication::translate("kavrix::MDIForm1",
                                               "%1 is a symbolic link. The export neither "
                                               "replaces a link nor writes through it to a file: "
                                               "please choose the file itself or another name.")
                .arg(name);
        case OutputRefusal::Folder:
            return QCoreApplication::translate("kavrix::MDIForm1",
                                               "%1 is a folder: please choose a file name.")
                .arg(name);
    }
    return QString();
}
}  // namespace

// ---- Export -------------------------------------------------------------------------------

void MDIForm1::ExportTabFile() {
    const QString target = prompt().saveFileName(this, tr("Save As"), QString(), tr(ExportFilter));
    if (target.isEmpty()) return;
    // A note file (the open one above all) is never replaced by text, whatever the answer to
    // the question below would be.
    const QString noteFile = doc_->CurrentFilePath();
    if (const QString refused = exportRefusal(outputRefusal(target, noteFile), target);
        !refused.isEmpty()) {
        prompt().message(this, refused, tr("Error!"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The dialog leaves the question about an existing file to its caller.
    const QFileInfo existing(target);
    if ((existing.exists() || existing.isSymLink()) &&
        prompt().message(
            this, tr("%1 already exists.\nDo you want to replace it?").arg(existing.fileName()),
            tr("Confirm Save As"), PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
        return;
    QString error;
    bool written;
    {
        WaitCursor wait;
        written =
            ExportTabDelimited(target, doc_->NoteTable(), doc_->LastRecord() - 1, &error, noteFile);
    }
    // The file and the system's reason: a full disk or a missing folder is no file "in use".
    if (!written)
        prompt().message(this,
                         tr("The file %1 could not be written: nothing was exported.\n\n%2")
                             .arg(QDir::toNativeSeparators(target), error),
                         tr("Error!"), PromptButtons::Ok, PromptIcon::Critical);
}

// ---- File import --------------------------------------------------------------------------

void MDIForm1::ImportTabFileCommand() {
    if (!resolveUnsavedEdits(tr("before another file is opened"))) return;
    ShowLibname(this, userFilesFolder() + QLatin1Char('/'),
                [this](const QString& name) { ImportTabFile(name); });
}

void MDIForm1::ImportTabFile(const QString& libraryName) {
    const QString chosen = prompt().openFileName(this, tr("Open"), QString(), tr(ImportFilter));
    if (chosen.isEmpty()) return;
    QFile text(chosen);
    const QFileInfo chosenInfo(chosen);
    if (!chosenInfo.isFile() || !text.open(QIODevice::ReadOnly)) {
        const QString why = chosenInfo.isDir()     ? tr("it is a folder")
                            : !chosenInfo.exists() ? tr("it does not exist")
                            : !chosenInfo.isFile() ? tr("it is not a regular file")
                                                   : text.errorString();
        prompt().message(
            this,
            tr("The file %1 could not be read: %2.").arg(QDir::toNativeSeparators(chosen), why),
            tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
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
        made = createImportedNoteFile(userFilesFolder() + QLatin1Char('/'), libraryName, notes);
    }
    const QString fileName = libraryName + QStringLiteral(".kvx");
    const QString madeFile = userFilesFolder() + QLatin1Char('/') + fileName;
    switch (made.status) {
        case ImportResult::Imported:
            break;
        case ImportResult::Failed:
            // The file and the system's reason (a full disk is no file "in use").
            prompt().message(this,
                             tr("The note file %1 could not be made: nothing was imported.\n\n%2")
                                 .arg(QDir::toNativeSeparators(madeFile), made.error),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case ImportResult::FolderExists:
            prompt().message(
                this,
                tr("The folder %1 exists: an imported note file gets a new folder of its own. "
                   "Please use a different name.")
                    .arg(QDir::toNativeSeparators(userFilesFolder() + QLatin1Char('/') +
                                                  noteFolderNameFor(fileName))),
                tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case ImportResult::FileExists:
            prompt().message(this,
                             tr("The note file %1 exists already: nothing was imported. Please "
                                "use a different name.")
                                 .arg(QDir::toNativeSeparators(madeFile)),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case ImportResult::NoData:
            noDataFound(this);
            return;
    }
    tellWhatWasLeftOut(this, notes);
    if (!f3->isHidden()) CloseMergePane();
    doc_->OpenNoteFile(madeFile, fileName);
}

// ---- Paste import -------------------------------------------------------------------------

void MDIForm1::ImportPastedText() {
    if (doc_->LastRecord() >= 3) {
        prompt().message(this, tr("Please create a new Kavrix file before continuing."),
                         tr("Error..."), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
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
        written = writeImportedNotes(doc_->CurrentFilePath(), notes);
    }
    if (!written.ok()) {
        prompt().message(this,
                         tr("The copied text could not be written to %1.\n\n%2")
                             .arg(doc_->CurrentFilePath(), written.error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    tellWhatWasLeftOut(this, notes);
    setWindowTitle(QStringLiteral("Kavrix - ") + doc_->CurrentFileName());
    doc_->showFullList(true);
    doc_->notesWritten(written.LastRecord);
}

// ---- Merging ------------------------------------------------------------------------------

void MDIForm1::wireMerge() {
    // An import cut short beside the file that opens is finished or cleared. Connected after
    // the document's own wiring, so a note folder moved into place here is read again.
    connect(doc_, &NoteDocument::fileOpened, this, [this] {
        if (finishUnfinishedImports(QFileInfo(doc_->CurrentFilePath()).absolutePath()) > 0)
            categories_->LoadCategoryTree();
    });

    f3->setPicture(kavrixIcon(QStringLiteral("add")));
    connect(f3, &F3::openRequested, this, &MDIForm1::OpenMergeSource);
    connect(f3, &F3::closeRequested, this, &MDIForm1::CloseMergePane);
    connect(f3, &F3::addRequested, this, &MDIForm1::AddMergedNote);
    connect(f3, &F3::titlePicked, this, [this](int pos) {
        merge_->pickTitle(pos);
        f3->setAddEnabled(merge_->SourceRow() >= 1);
    });
    connect(merge_, &NoteMerge::titlesListed, f3, &F3::setTitles);
    connect(merge_, &NoteMerge::failed, this, [this](const QString& what, const QString& detail) {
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
    f4->hide();
    orvanes->hide();
    f3->show();
    f3->raise();
    layoutPanes();
    f3->focusOpenButton();
}

void MDIForm1::CloseMergePane() {
    merge_->close();
    f3->hide();
    f2->show();
    orvanes->show();
    layoutPanes();
}

void MDIForm1::sourceListed() {
    if (!f3->titles().isEmpty()) {
        f3->selectTitle(0);
        f3->focusTitles();
    }
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

void MDIForm1::OpenMergeSource() {
    const QString folder =
        QFileInfo(userFilesFolder()).isDir() ? userFilesFolder() : state().LibraryRoot;
    const QString chosen = prompt().openFileName(this, tr("Open"), folder, tr(KavrixFilter));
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
        case NoteMerge::OpenResult::Failed:
            break;
    }
}

void MDIForm1::AddMergedNote() {
    f3->setAddEnabled(false);
    if (!savePendingEdits()) return;
    if (!merge_->AppendSourceNote()) return;
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

}  // namespace kavrix
