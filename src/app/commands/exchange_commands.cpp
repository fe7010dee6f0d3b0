/*
 * Exports the open file's notes to a tab-delimited text file or to a new Markdown or HTML folder.
 * It also imports a tab-delimited text into a new note file, and fills a file of at most one note
 * from the clipboard. Each command keeps the same order: dialogs and checks on the window's thread
 * first, then the reading or writing inside a LongWork that can be stopped, then a message chosen
 * from what the work returned. The work reads only from rows, paths and text taken before it
 * starts. After an import, NoteDocument shows the new or refilled file.
 */
#include "exchange_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/commands/file_commands.h"
#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/libname_dialog.h"
#include "app/document/note_document.h"
#include "exchange/markup_export.h"
#include "exchange/output_file.h"
#include "exchange/rich_text.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "places/places.h"
#include "store/note_folder.h"

namespace kavrix {

namespace {
// QT_TRANSLATE_NOOP only marks these strings for translation under the class's context; tr()
// translates them where they are used.
const char* const ExportFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::ExchangeCommands", "Tab delimited text files (*.txt)|*.txt");
const char* const ImportFilter =
    //: A file filter: only the descriptions before each | are translated.
    QT_TRANSLATE_NOOP("kavrix::ExchangeCommands",
                      "Text files (*.txt)|*.txt|Tab files (*.tab)|*.tab|All files (*.*)|*.*");

// A Cancelled result for the case where a stop is seen after parsing but before anything is
// written.
ImportResult stoppedImport() {
    ImportResult r;
    r.status = ImportResult::Cancelled;
    return r;
}

void noDataFound(QWidget* owner) {
    prompt().message(owner,
                     QCoreApplication::translate("kavrix::ExchangeCommands", "No data found."),
                     QCoreApplication::translate("kavrix::ExchangeCommands", "Error!"),
                     PromptButtons::Ok, PromptIcon::Warning);
}

// Text that did not fit was left out: lines past what a note file holds, titles and bodies
// past what a note holds. The user is told how much, in one message.
void tellWhatWasLeftOut(QWidget* owner, const DelimitedNotes& notes) {
    // Each count above zero adds one paragraph, and with none there is no message. Example: 3
    // titles cut gives the title sentence with %n as 3 and %1 as TitleWidth.
    QStringList told;
    if (notes.linesLeftOut > 0)
        told << QCoreApplication::translate("kavrix::ExchangeCommands",
                                            "A note file holds at most %1 notes: the last %2 lines "
                                            "of the text were not imported.")
                    .arg(MaxImportedLines)
                    .arg(notes.linesLeftOut);
    if (notes.titlesCut > 0)
        told << QCoreApplication::translate("kavrix::ExchangeCommands",
                                            "Notes with a title longer than a note holds (%1 "
                                            "bytes): %n. The text that did not fit was left out.",
                                            nullptr, int(notes.titlesCut))
                    .arg(TitleWidth);
    if (notes.bodiesCut > 0)
        told << QCoreApplication::translate("kavrix::ExchangeCommands",
                                            "Notes with a body longer than a note holds (%1 "
                                            "bytes): %n. The text that did not fit was left out.",
                                            nullptr, int(notes.bodiesCut))
                    .arg(BodyWidth);
    if (told.isEmpty()) return;
    prompt().message(owner, told.join(QStringLiteral("\n\n")),
                     QCoreApplication::translate("kavrix::ExchangeCommands", "Kavrix"),
                     PromptButtons::Ok, PromptIcon::Information);
}

// Why an export may not write to `target`, as the user is told it; empty when it may.
QString exportRefusal(OutputRefusal refused, const QString& target) {
    const QString name = QDir::toNativeSeparators(target);
    switch (refused) {
        // No refusal leaves the switch and returns an empty string, which means the export may
        // write.
        case OutputRefusal::None:
            break;
        case OutputRefusal::InputFile:
            return QCoreApplication::translate("kavrix::ExchangeCommands",
                                               "%1 is the note file that is open. The export "
                                               "never writes its text over a note file: please "
                                               "choose another name.")
                .arg(name);
        case OutputRefusal::NoteFile:
            return QCoreApplication::translate("kavrix::ExchangeCommands",
                                               "%1 is a note file. The export never writes its "
                                               "text over a note file: please choose another "
                                               "name.")
                .arg(name);
        case OutputRefusal::SymbolicLink:
            return QCoreApplication::translate("kavrix::ExchangeCommands",
                                               "%1 is a symbolic link. The export neither "
                                               "replaces a link nor writes through it to a file: "
                                               "please choose the file itself or another name.")
                .arg(name);
        case OutputRefusal::Folder:
            return QCoreApplication::translate("kavrix::ExchangeCommands",
                                               "%1 is a folder: please choose a file name.")
                .arg(name);
    }
    return QString();
}
}  // namespace

ExchangeCommands::ExchangeCommands(NoteDocument& doc, FileCommandsHost& host, QObject* parent)
    : QObject(parent), doc_(&doc), host_(host) {}

QWidget* ExchangeCommands::owner() const {
    return host_.dialogOwner();
}

// ---- Export -------------------------------------------------------------------------------

void ExchangeCommands::ExportTabFile() {
    const QString target =
        prompt().saveFileName(owner(), tr("Save As"), QString(), tr(ExportFilter));
    if (target.isEmpty()) return;
    // A note file (the open one above all) is never replaced by text, whatever the answer to
    // the question below would be.
    const QString noteFile = doc_->CurrentFilePath();
    // Checked before the replace question, so a refused target never reaches it.
    if (const QString refused = exportRefusal(outputRefusal(target, noteFile), target);
        !refused.isEmpty()) {
        prompt().message(owner(), refused, tr("Error!"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The dialog leaves the question about an existing file to its caller.
    const QFileInfo existing(target);
    // isSymLink also catches a link whose target is gone, for which exists() is false because it
    // follows the link.
    if ((existing.exists() || existing.isSymLink()) &&
        prompt().message(
            owner(), tr("%1 already exists.\nDo you want to replace it?").arg(existing.fileName()),
            tr("Confirm Save As"), PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
        return;
    // The work writes from its own copy of the rows (their texts are shared, not copied).
    const NoteRows rows = doc_->NoteTable();
    // LastRecord() - 1 is the number of notes, as the paste import also counts it: a LastRecord of
    // 5 means 4 notes.
    const int count = doc_->LastRecord() - 1;
    LongWork work(owner(), tr("Exporting the notes to %1…").arg(QDir::toNativeSeparators(target)));
    // Stopped, an export to a file leaves nothing (a file it replaces as it was); what went
    // through to a pipe or a device could not be taken back.
    work.allowCancel(target != QLatin1String("-") &&
                     (!existing.exists() || (existing.isFile() && !existing.isSymLink())));
    QString error;
    // Stopping is allowed only for a new file or a plain existing file, and never for "-" or a
    // device, where output that already went out can not be taken back.
    const bool written = work.run([&](WorkControl& c) {
        return ExportTabDelimited(target, rows, count, &error, noteFile, &c);
    });
    // A requested stop that ended the write shows nothing. A write that returns true is also
    // silent.
    if (!written && work.cancelRequested()) return;  // stopped: nothing was exported
    // The file and the system's reason: a full disk or a missing folder is no file "in use".
    if (!written)
        prompt().message(owner(),
                         tr("The file %1 could not be written: nothing was exported.\n\n%2")
                             .arg(QDir::toNativeSeparators(target), error),
                         tr("Error!"), PromptButtons::Ok, PromptIcon::Critical);
}

void ExchangeCommands::ExportMarkupFolder(MarkupFormat format) {
    const QString target = prompt().saveFileName(owner(),
                                                 format == MarkupFormat::Markdown
                                                     ? tr("Export to a New Markdown Folder")
                                                     : tr("Export to a New HTML Folder"),
                                                 QString(), QString());
    if (target.isEmpty()) return;
    const QString shown = QDir::toNativeSeparators(target);
    // Shared by the check made before the work and by the work's own Exists result, for a folder
    // that appeared meanwhile.
    const auto exists = [&] {
        prompt().message(owner(),
                         tr("%1 exists: the export makes a new folder of its own. Please choose "
                            "a new name.")
                             .arg(shown),
                         tr("Error!"), PromptButtons::Ok, PromptIcon::Warning);
    };
    const QFileInfo chosen(target);
    // The folder must not exist yet, and a dangling link counts as existing.
    if (chosen.exists() || chosen.isSymLink()) return exists();
    // The work writes from its own copy of the rows (their texts are shared, not copied).
    const NoteRows rows = doc_->NoteTable();
    const int count = doc_->LastRecord() - 1;
    const QString noteFolder = doc_->NoteFolder();
    QString heading = doc_->CurrentFileName();
    // The heading is the file name without its suffix: "Recipes.kvx" gives "Recipes". The match is
    // case-sensitive, so ".KVX" is kept.
    if (heading.endsWith(QLatin1String(".kvx"))) heading.chop(4);
    LongWork work(owner(), tr("Exporting the notes to %1…").arg(shown));
    // Stopped, the export leaves nothing: the folder takes its name at the end.
    work.allowCancel();
    const MarkupExportResult r = work.run([&](WorkControl& c) {
        return exportMarkupFolder(format, target, rows, count, noteFolder, heading, &c);
    });
    switch (r.status) {
        case MarkupExportResult::Cancelled:
            return;
        case MarkupExportResult::Exists:
            return exists();
        case MarkupExportResult::Failed:
            prompt().message(owner(),
                             tr("The folder %1 could not be written: nothing was exported.\n\n%2")
                                 .arg(shown, r.error),
                             tr("Error!"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case MarkupExportResult::Exported:
            prompt().message(
                owner(),
                tr("Notes exported: %n. They are in the new folder %1.", nullptr, r.notes)
                    .arg(shown),
                tr("Export"), PromptButtons::Ok, PromptIcon::Information);
            return;
    }
}

// ---- File import --------------------------------------------------------------------------

void ExchangeCommands::ImportTabFileCommand() {
    // Unsaved edits are settled before the name dialog; a refusal stops the import.
    if (!host_.resolveUnsavedEdits(tr("before another file is opened"))) return;
    // ShowLibname calls ImportTabFile with the name the user gave; the folder is passed with a
    // trailing slash.
    ShowLibname(owner(), userFilesFolder() + QLatin1Char('/'),
                [this](const QString& name) { ImportTabFile(name); });
}

void ExchangeCommands::ImportTabFile(const QString& libraryName) {
    const QString chosen = prompt().openFileName(owner(), tr("Open"), QString(), tr(ImportFilter));
    if (chosen.isEmpty()) return;
    const QFileInfo chosenInfo(chosen);
    // Taken before the work, so a folder, a missing file or a device is never opened.
    const bool regular = chosenInfo.isFile();
    const QString folder = userFilesFolder() + QLatin1Char('/');
    // The text is read and parsed before anything is made: a text without notes leaves
    // everything as it was. Stopped before the new file takes its name, nothing is made.
    struct Outcome {
        bool read = false;
        QString unreadable;  // why the text could not be read
        DelimitedNotes notes;
        ImportResult made;
    };
    LongWork work(owner(), tr("Importing %1…").arg(QDir::toNativeSeparators(chosen)));
    work.allowCancel();
    const Outcome outcome = work.run([&](WorkControl& c) {
        Outcome o;
        QFile text(chosen);
        if (!regular || !text.open(QIODevice::ReadOnly)) {
            // This reason reaches the user only for a regular file that failed to open; the other
            // cases get the plainer reasons below.
            o.unreadable = text.errorString();
            return o;
        }
        o.read = true;
        o.notes = parseDelimitedText(importFileText(text.readAll()));
        // A text without notes returns before anything is made, leaving made as its default.
        if (o.notes.noData()) return o;
        // A stop is checked once more between the parse and the making of the file.
        o.made = c.cancelled() ? stoppedImport()
                               : createImportedNoteFile(folder, libraryName, o.notes, &c);
        return o;
    });
    if (!outcome.read) {
        // The reasons are tried in order: folder, missing, not regular, then the system's open
        // error.
        const QString why = chosenInfo.isDir()     ? tr("it is a folder")
                            : !chosenInfo.exists() ? tr("it does not exist")
                            : !regular             ? tr("it is not a regular file")
                                                   : outcome.unreadable;
        prompt().message(
            owner(),
            tr("The file %1 could not be read: %2.").arg(QDir::toNativeSeparators(chosen), why),
            tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    const DelimitedNotes& notes = outcome.notes;
    if (notes.noData()) {
        noDataFound(owner());
        return;
    }
    const ImportResult& made = outcome.made;
    // The new file is the library name plus ".kvx" in the user files folder: "Recipes" gives
    // Recipes.kvx.
    const QString fileName = libraryName + QStringLiteral(".kvx");
    const QString madeFile = userFilesFolder() + QLatin1Char('/') + fileName;
    switch (made.status) {
        case ImportResult::Imported:
            break;
        case ImportResult::Failed:
            // The file and the system's reason (a full disk is no file "in use").
            prompt().message(owner(),
                             tr("The note file %1 could not be made: nothing was imported.\n\n%2")
                                 .arg(QDir::toNativeSeparators(madeFile), made.error),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case ImportResult::FolderExists:
            // The folder named is the note folder that noteFolderNameFor derives from the new
            // file's name.
            prompt().message(
                owner(),
                tr("The folder %1 exists: an imported note file gets a new folder of its own. "
                   "Please use a different name.")
                    .arg(QDir::toNativeSeparators(userFilesFolder() + QLatin1Char('/') +
                                                  noteFolderNameFor(fileName))),
                tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case ImportResult::FileExists:
            prompt().message(owner(),
                             tr("The note file %1 exists already: nothing was imported. Please "
                                "use a different name.")
                                 .arg(QDir::toNativeSeparators(madeFile)),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
            return;
        case ImportResult::NoData:
            noDataFound(owner());
            return;
        case ImportResult::Cancelled:  // stopped: nothing was made
            return;
    }
    // What was left out is told only after the file was made, and before it is opened.
    tellWhatWasLeftOut(owner(), notes);
    WaitCursor wait;
    // The merge pane is closed before the new file replaces the open one.
    host_.closeMergePane();
    doc_->OpenNoteFile(madeFile, fileName);
}

// ---- Paste import -------------------------------------------------------------------------

void ExchangeCommands::ImportPastedText() {
    // LastRecord() of 3 or more means two notes or more (3 gives "holds 2 notes"), so only a file
    // of one note or none goes on.
    if (doc_->LastRecord() >= 3) {
        // The copied text fills a file of one note only: it never replaces notes of their own.
        prompt().message(owner(),
                         tr("The file %1 holds %2 notes: copied text only fills a file that holds "
                            "one note. Please create a new Kavrix file before continuing.")
                             .arg(QDir::toNativeSeparators(doc_->CurrentFilePath()))
                             .arg(doc_->LastRecord() - 1),
                         tr("Error..."), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The question comes before unsaved edits are settled, so answering No leaves them untouched.
    if (prompt().message(owner(),
                         tr("This operation replaces (fills) the current file with a new "
                            "Kavrix file from copied text. Do you wish to "
                            "continue?"),
                         tr("Please Note!"), PromptButtons::YesNo,
                         PromptIcon::Question) != PromptAnswer::Yes)
        return;
    if (!host_.resolveUnsavedEdits(tr("before the copied text replaces the note"))) return;
    if (!doc_->mayChange()) return;
    // The clipboard's text is taken as UTF-8 bytes before the work starts.
    const QByteArray copied = QGuiApplication::clipboard()->text(QClipboard::Clipboard).toUtf8();
    const QString path = doc_->CurrentFilePath();
    // The open file's encoding is passed so the rewritten file keeps it.
    const TextEncoding encoding = doc_->textEncoding();
    // Stopped before the one commit, the file stays as it was.
    struct Outcome {
        DelimitedNotes notes;
        ImportResult written;
    };
    LongWork work(owner(), tr("Importing the copied text into %1…").arg(doc_->CurrentFileName()));
    work.allowCancel();
    const Outcome outcome = work.run([&](WorkControl& c) {
        Outcome o;
        o.notes = parseDelimitedText(copied);
        if (o.notes.noData()) return o;
        o.written =
            c.cancelled() ? stoppedImport() : writeImportedNotes(path, o.notes, &c, encoding);
        return o;
    });
    const DelimitedNotes& notes = outcome.notes;
    if (notes.noData()) {
        noDataFound(owner());
        return;
    }
    const ImportResult& written = outcome.written;
    // A stop before the commit leaves the file as it was, and nothing is told.
    if (written.status == ImportResult::Cancelled) return;  // stopped: nothing was written
    if (!written.ok()) {
        prompt().message(owner(),
                         tr("The copied text could not be written to %1.\n\n%2")
                             .arg(doc_->CurrentFilePath(), written.error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    tellWhatWasLeftOut(owner(), notes);
    WaitCursor wait;
    // The main window's title is set again from the file's name.
    owner()->window()->setWindowTitle(QStringLiteral("Kavrix - ") + doc_->CurrentFileName());
    doc_->showFullList(true);
    // The full list is shown, then the notes are loaded up to the new last record.
    doc_->notesWritten(written.LastRecord);
}

}  // namespace kavrix
