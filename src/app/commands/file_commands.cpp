#include "file_commands.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/libname_dialog.h"
#include "app/dialogs/password_gate.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "exchange/tab_import.h"
#include "places/places.h"
#include "store/folder_copy.h"
#include "store/note_file_health.h"
#include "store/note_folder.h"
#include "store/record_journal.h"

namespace kavrix {

namespace {

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// Copies the note file and its note folder to their new names; nothing is left behind on
// failure or when `control` stopped it. False with the reason in `error` (none when stopped).
bool copyNoteFile(const QString& fromFile, const QString& fromFolder, const QString& toFile,
                  const QString& toFolder, QString* error, WorkControl* control) {
    using F = FolderCopyResult::Failure;
    const FolderCopyResult r =
        copyNoteFileWithFolder(fromFile, fromFolder, toFile, toFolder, control);
    switch (r.failure) {
        case F::None:
            return true;
        case F::Cancelled:
            break;
        case F::MakeFolder:
            *error = QCoreApplication::translate("kavrix::FileCommands",
                                                 "The folder %1 could not be made.")
                         .arg(r.path);
            break;
        case F::SyncFolder:
            *error = QCoreApplication::translate("kavrix::FileCommands",
                                                 "The folder %1 could not be written.")
                         .arg(r.path);
            break;
        case F::CopyFile:
            *error = r.reason;
            break;
        case F::PlaceFolder:
        case F::PlaceFile:
            *error = QCoreApplication::translate("kavrix::FileCommands", "%1 could not be written.")
                         .arg(r.path);
            break;
    }
    return false;
}

}  // namespace

namespace {
const char* const BeforeAnotherFile =
    QT_TRANSLATE_NOOP("kavrix::FileCommands", "before another file is opened");
}  // namespace

FileCommands::FileCommands(NoteDocument& doc, CategoryCommands& categories, FileCommandsHost& host,
                           QObject* parent)
    : QObject(parent), doc_(&doc), categories_(&categories), host_(host) {
    // An import cut short beside the file that opens is finished or cleared. Made after the
    // window wired the document, so a note folder moved into place here is read again.
    connect(doc_, &NoteDocument::fileOpened, this, [this] {
        if (finishUnfinishedImports(QFileInfo(doc_->CurrentFilePath()).absolutePath()) > 0)
            categories_->LoadCategoryTree();
    });
}

void FileCommands::CreateTempFile() {
    const QString temp = libraryRoot_ + TempFileName;
    // Another window has the temporary file: it is shown read-only, never reset under it.
    if (QFileInfo(temp).isFile() && !doc_->whyNotWritable(temp).isEmpty()) {
        doc_->OpenNoteFile(temp, TempFileName, true);
        return;
    }
    // Notes a user wrote into the temporary file are opened again, never wiped.
    if (NoteDocument::holdsUserNotes(temp) &&
        doc_->OpenNoteFile(temp, TempFileName) == NoteDocument::OpenResult::Loaded)
        return;
    doc_->CreateTempFile(libraryRoot_);
}

std::optional<bool> FileCommands::askReadOnly(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;  // a missing file fails as it always did
    const QString why = [&] {
        WaitCursor wait;
        return doc_->lockForOpening(path);
    }();
    if (why.isEmpty()) return false;
    if (prompt().message(owner(), tr("%1\n\nDo you want to open it read-only?").arg(why),
                         tr("File In Use"), PromptButtons::YesNo,
                         PromptIcon::Question) == PromptAnswer::Yes)
        return true;
    return std::nullopt;
}

void FileCommands::ExitCommand() {
    if (!host_.resolveUnsavedEdits(tr("before Kavrix closes"))) return;
    const QString temp = libraryRoot_ + TempFileName;
    if (QFileInfo::exists(temp) && !doc_->whyNotWritable(temp).isEmpty()) {
        // Another window has the temporary file open: its notes are that window's to keep.
        host_.endProgram(false);
        return;
    }
    if (NoteDocument::holdsUserNotes(temp)) {
        if (doc_->CurrentFilePath() != temp) {
            // Another file is open: the temporary file's notes stay for the next run.
            host_.endProgram(false);
            return;
        }
        switch (prompt().message(owner(),
                                 tr("The temporary file holds notes that are not saved "
                                    "under a name. Do you want to save them?"),
                                 tr("Kavrix"), PromptButtons::YesNoCancel, PromptIcon::Question)) {
            case PromptAnswer::Yes:
                SaveFileAsCommand();
                if (doc_->CurrentFilePath() == temp) return;  // not saved: Kavrix stays open
                break;
            case PromptAnswer::No:
                break;
            default:
                return;
        }
    }
    host_.endProgram(true);
}

bool FileCommands::askPassword() {
    return PasswordGate(
        owner(), *doc_,
        [this] {
            doc_->finishOpening();
            host_.showPanes();
            host_.passwordAccepted();
        },
        [this] {
            CreateTempFile();
            host_.showPanes();
        });
}

std::optional<QString> FileCommands::vetNamedFile(QString& path, QString& fileName) {
    // A link the user keeps to a note file opens the file it names.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) {
            path = target;
            fileName = fileNameOf(target);
        }
    }
    if (!settleUnfinishedChange(path)) return std::nullopt;
    const NoteFileDiagnosis d = [&] {
        WaitCursor wait;
        return diagnoseNoteFile(path);
    }();
    switch (d.health) {
        case NoteFileDiagnosis::Health::Sound:
        case NoteFileDiagnosis::Health::Missing:  // made as a new file, as always
            return QString();
        case NoteFileDiagnosis::Health::Damaged:
            prompt().message(owner(),
                             tr("The note file %1 is damaged: %2.\n\nIt is opened read-only, so "
                                "that nothing in it is changed.")
                                 .arg(path, d.reason),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
            return tr("The file is damaged: %1.").arg(d.reason);
        default:
            prompt().message(owner(),
                             tr("The note file %1 can not be opened: %2.").arg(path, d.reason),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
            return std::nullopt;
    }
}

bool FileCommands::settleUnfinishedChange(const QString& path) {
    if (!QFileInfo(path).isFile() || !unfinishedChangePending(path)) return true;
    QString why;
    {
        WaitCursor wait;
        // The writer lock is kept for the opening that follows.
        why = doc_->lockForOpening(path);
        if (why.isEmpty() && !recoverRecordFile(path, &why) && why.isEmpty())
            why = tr("it could not be completed or undone.");
    }
    if (!unfinishedChangePending(path)) return true;
    if (why.isEmpty()) why = tr("another window or program has a file it belongs with open.");
    prompt().message(owner(),
                     tr("A change of the note file %1 was cut short (the program stopped in "
                        "the middle of it). It is completed or undone when the file is opened "
                        "for changes, which can not be done now: %2\n\nThe file was not "
                        "opened, so that it is never shown half changed.")
                         .arg(path, why),
                     tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
    return false;
}

void FileCommands::OpenNoteFile(const QString& namedPath, const QString& namedFileName) {
    if (namedPath.isEmpty()) return;
    QString path = namedPath, fileName = namedFileName;
    const std::optional<QString> damage = vetNamedFile(path, fileName);
    const std::optional<bool> readOnly = !damage             ? std::nullopt
                                         : damage->isEmpty() ? askReadOnly(path)
                                                             : std::optional(true);
    if (!readOnly) {
        // Declined: the open file stays; at start-up there is none, and the temporary file opens.
        if (!doc_->CurrentFilePath().isEmpty()) return;
        CreateTempFile();
        host_.showPanes();
        return;
    }
    const auto opened = [&] {
        WaitCursor wait;
        return doc_->OpenNoteFile(path, fileName, *readOnly, damage ? *damage : QString());
    }();
    switch (opened) {
        case NoteDocument::OpenResult::Gated:
            if (askPassword()) return;
            // A header that can hold no password opens as it is.
            if (WaitCursor wait;
                doc_->finishOpening() || (!doc_->notesUnreadable() && doc_->LastRecord() >= 1)) {
                host_.showPanes();
                return;
            }
            break;
        case NoteDocument::OpenResult::Loaded:
        case NoteDocument::OpenResult::NoNotes:
            // A file whose notes were all deleted is still the user's: shown with no note.
            host_.showPanes();
            return;
        case NoteDocument::OpenResult::Failed:
            break;
    }
    CreateTempFile();
    host_.showPanes();
}

void FileCommands::OpenExampleFile() {
    if (!host_.resolveUnsavedEdits(tr(BeforeAnotherFile))) return;
    OpenNoteFile(libraryRoot_ + QStringLiteral("Example.kvx"), QStringLiteral("Example.kvx"));
}

void FileCommands::OpenFileCommand() {
    QDir::setCurrent(programFolder());
    if (doc_->CurrentFileName() == TempFileName && doc_->NoteDirty() != 0) {
        switch (prompt().message(
            owner(), tr("The Temp file will not be saved. Do you want to save this file?"),
            tr("Warning!"), PromptButtons::YesNoCancel, PromptIcon::Warning)) {
            case PromptAnswer::Yes:
                host_.savePendingEdits();
                SaveFileAsCommand();
                return;
            case PromptAnswer::No:
                doc_->discardEdits();
                break;
            default:
                return;
        }
    }
    if (!host_.resolveUnsavedEdits(tr(BeforeAnotherFile))) return;
    QString chosen = prompt().openFileName(owner(), tr("Open"), libraryRoot_, kavrixFileFilter());
    if (chosen.isEmpty()) return;
    QString chosenName = fileNameOf(chosen);
    const std::optional<QString> damage = vetNamedFile(chosen, chosenName);
    if (!damage) return;
    const std::optional<bool> readOnly =
        damage->isEmpty() ? askReadOnly(chosen) : std::optional(true);
    if (!readOnly) return;
    const auto opened = [&] {
        WaitCursor wait;
        return doc_->OpenNoteFile(chosen, chosenName, *readOnly, *damage);
    }();
    if (opened == NoteDocument::OpenResult::Gated && askPassword()) return;
    if (opened == NoteDocument::OpenResult::Gated) {
        WaitCursor wait;
        doc_->finishOpening();
    }
    if (opened == NoteDocument::OpenResult::Failed) {
        prompt().message(owner(), tr("The file %1 could not be read.").arg(chosen), tr("Error"),
                         PromptButtons::Ok, PromptIcon::Warning);
    }
}

void FileCommands::SaveFileAsCommand() {
    // The copy takes the shown note as saved: edits are saved first or dropped.
    if (!host_.resolveUnsavedEdits(tr("before the file is saved under another name"))) return;
    const NoteFileNames& names = doc_->names();
    const QString oldFile = names.CurrentFilePath;
    const QString oldFolder = names.CurrentFileDir + names.NoteFolderName;
    QString chosen =
        prompt().saveFileName(owner(), tr("Save As"), libraryRoot_, kavrixFileFilter());
    if (chosen.isEmpty()) return;
    // The note folder is named after the file without ".kvx"; give a bare name its extension.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".kvx");
    if (QFileInfo::exists(chosen)) {
        prompt().message(owner(), tr("There is a duplicate file. Please save as a different name."),
                         tr("Duplicate File"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    NoteFileNames next;  // the names of the copy, taken over only when the copy succeeded
    next.CurrentFilePath = chosen;
    next.CurrentFileName = fileNameOf(chosen);
    DeriveNames(next);
    if (QFileInfo::exists(next.CurrentFileDir + noteFolderNameFor(next.CurrentFileName))) {
        // The copy's notes would land among another file's attachments and categories.
        prompt().message(owner(),
                         tr("There is already a note folder named %1. Please save "
                            "as a different name.")
                             .arg(noteFolderNameFor(next.CurrentFileName)),
                         tr("Duplicate File"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // A large file takes seconds to copy and sync: the window paints meanwhile, and a stop
    // leaves nothing of the copy.
    const QString toFolder = next.CurrentFileDir + noteFolderNameFor(next.CurrentFileName);
    QString error;
    LongWork work(
        owner(),
        tr("Saving %1 as %2…").arg(names.CurrentFileName, QDir::toNativeSeparators(chosen)));
    work.allowCancel();
    const bool copied = work.run([&](WorkControl& c) {
        return copyNoteFile(oldFile, oldFolder, next.CurrentFilePath, toFolder, &error, &c);
    });
    if (!copied && work.cancelRequested()) return;  // stopped: nothing of the copy is left
    if (!copied) {
        prompt().message(owner(),
                         tr("The file could not be saved as %1. %2 Kavrix goes on with %3.")
                             .arg(chosen, error, names.CurrentFileName),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    WaitCursor wait;
    doc_->renameTo(next.CurrentFilePath, next.CurrentFileName);
}

void FileCommands::NewFileCommand() {
    if (!host_.resolveUnsavedEdits(tr(BeforeAnotherFile))) return;
    ShowLibname(owner(), libraryRoot_, [this](const QString& name) {
        doc_->CreateNoteFile(libraryRoot_, name + QStringLiteral(".kvx"));
    });
}

}  // namespace kavrix
