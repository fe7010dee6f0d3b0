/*
 * Opens, creates and copies note files for the File menu, working on the shared AppState and the
 * main window returned by mainForm(). Save As copies the note file and its note folder under
 * temporary ".partial" names and moves them into place only at the end, removing the copies when
 * any step fails. The new names are first worked out in a copy of the state, and they reach the
 * shared state only after the copy succeeded, so a failed Save As leaves the open file as it was.
 */
#include "file_commands.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/libname_dialog.h"
#include "app/main_window.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/places.h"
#include "app/prompt.h"
#include "store/app_state.h"

namespace kavrix {

namespace {

// Not translated, unlike the filters of the exchange commands.
const QString KavrixFilter = QStringLiteral("Kavrix files (*.kvx)|*.kvx");

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// Copies a folder with all its content into `to` (which must not exist yet).
bool copyTree(const QString& from, const QString& to, QString* error) {
    // The target folder is made before `from` is checked, so it exists even when there is nothing
    // to copy.
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("The folder %1 could not be made.").arg(to);
        return false;
    }
    // For example, a note file that never had attachments has no note folder: `to` is left as an
    // empty folder and the call succeeds.
    if (!QFileInfo(from).isDir()) return true;  // a file without a note folder copies none
    const QDir src(from);
    // Hidden includes dot files, NoDotAndDotDot leaves out "." and "..", and Subdirectories walks
    // the whole tree.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // For example, from "/lib/A" the path "/lib/A/img/x.png" becomes to + "/img/x.png".
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(path);
        // Checked before isDir, so a link to a folder is neither copied nor descended into.
        if (it.fileInfo().isSymLink()) continue;  // only real files and folders are copied
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) {
                *error = QStringLiteral("The folder %1 could not be made.").arg(target);
                return false;
            }
        } else if (!QFile::copy(path, target)) {
            *error = QStringLiteral("%1 could not be copied.").arg(path);
            return false;
        }
    }
    return true;
}

// Moves everything in `staging` into `target`, replacing files of the same name.
bool moveInto(const QString& staging, const QString& target, QString* error) {
    // The result is not checked here; a folder that could not be made shows up as a failed rename
    // below.
    QDir().mkpath(target);
    const QDir src(staging);
    for (const QFileInfo& fi :
         src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString dest = target + QLatin1Char('/') + fi.fileName();
        // A folder meeting a folder of the same name is merged into it recursively rather than
        // replacing it.
        if (fi.isDir() && QFileInfo(dest).isDir()) {
            if (!moveInto(fi.filePath(), dest, error)) return false;
            continue;
        }
        if (QFileInfo::exists(dest)) {
            // A folder meeting a file, or a file meeting a folder, stops the move; only a file
            // over a file is replaced.
            if (fi.isDir() || QFileInfo(dest).isDir()) {
                *error = QStringLiteral("%1 is in the way.").arg(dest);
                return false;
            }
            QFile::remove(dest);
        }
        // Each entry is moved by renaming, so nothing is copied a second time.
        if (!QDir().rename(fi.filePath(), dest)) {
            *error = QStringLiteral("%1 could not be moved into place.").arg(dest);
            return false;
        }
    }
    return true;
}

// Copies the note file and its note folder to their new names. Nothing is left behind on
// failure: the copies are made under temporary names and moved into place at the end.
bool copyNoteFile(const QString& fromFile, const QString& fromFolder, const QString& toFile,
                  const QString& toFolder, QString* error) {
    // The temporary names follow the targets: for example "/x/B.kvx" gives "/x/B.kvx.partial", and
    // cleanPath drops a trailing slash so "/x/B/" gives "/x/B.partial".
    const QString partialFile = toFile + QStringLiteral(".partial");
    const QString stagingFolder = QDir::cleanPath(toFolder) + QStringLiteral(".partial");
    auto cleanup = [&] {
        QFile::remove(partialFile);
        QDir(stagingFolder).removeRecursively();
    };
    // Removes leftovers of an earlier failed run first, because QFile::copy does not write over an
    // existing file.
    cleanup();
    QFile::remove(partialFile);
    if (!QFile::copy(fromFile, partialFile)) {
        *error = QStringLiteral("%1 could not be copied.").arg(fromFile);
        cleanup();
        return false;
    }
    if (!copyTree(fromFolder, stagingFolder, error)) {
        cleanup();
        return false;
    }
    // The file is moved into place before the folder; if the folder step then fails, the placed
    // file is removed again below.
    if (!QFile::rename(partialFile, toFile)) {
        *error = QStringLiteral("%1 could not be written.").arg(toFile);
        cleanup();
        return false;
    }
    const bool folderExisted = QFileInfo(toFolder).isDir();
    // A new folder arrives in one rename; an existing folder has the staged content merged into
    // it.
    if (!folderExisted ? QDir().rename(stagingFolder, QDir::cleanPath(toFolder))
                       : moveInto(stagingFolder, toFolder, error)) {
        // After a merge the staging folder still holds emptied folders, so it is removed; after a
        // rename it no longer exists.
        QDir(stagingFolder).removeRecursively();
        return true;
    }
    // A failed rename leaves `error` empty, while moveInto has already written its own reason.
    if (error->isEmpty()) *error = QStringLiteral("%1 could not be written.").arg(toFolder);
    QFile::remove(toFile);
    cleanup();
    return false;
}

}  // namespace

void OpenFileCommand() {
    AppState& s = state();
    MDIForm1* w = mainForm();
    QDir::setCurrent(programFolder());
    s.MergePasswordMode = 0;
    // Only the temp file with unsaved edits asks first: Yes saves the note and goes on to Save As
    // instead of opening another file, No opens without saving, and any other answer stops.
    if (s.CurrentFileName == QLatin1String("Temp.kvx") && s.NoteDirty != 0) {
        switch (prompt().message(w, QStringLiteral("The Temp file will not be saved. Do you want to save this file?"),
                                 QStringLiteral("Warning!"), PromptButtons::YesNoCancel,
                                 PromptIcon::Warning)) {
            case PromptAnswer::Yes:
                SaveNote();
                SaveFileAsCommand();
                return;
            case PromptAnswer::No: break;
            default: return;
        }
    }
    // The state changes only after a file was chosen; a cancelled dialog leaves everything as it
    // was.
    const QString chosen = prompt().openFileName(w, QStringLiteral("Open"), s.LibraryRoot, KavrixFilter);
    if (chosen.isEmpty()) return;
    s.CurrentFilePath = chosen;
    s.CurrentFileName = fileNameOf(chosen);
    DeriveNames(s);
    // Both counters are set to 2, the caption is set and the dirty flag cleared before
    // ReadHeaderAndLoad runs.
    s.LastRecord = 2;
    s.CurrentRecord = 2;
    SetCaption();
    s.NoteDirty = 0;
    if (w) w->f1->showFullList();
    if (ReadHeaderAndLoad() == OpenResult::Failed && w) {
        // The message names the path the user chose.
        prompt().message(w, QStringLiteral("The file %1 could not be read.").arg(chosen),
                         QStringLiteral("Error"), PromptButtons::Ok, PromptIcon::Warning);
    }
}

void SaveFileAsCommand() {
    AppState& s = state();
    MDIForm1* w = mainForm();
    const QString oldFile = s.CurrentFilePath;
    const QString oldFolder = s.CurrentFileDir + s.NoteFolderName;
    QString chosen = prompt().saveFileName(w, QStringLiteral("Save As"), s.LibraryRoot, KavrixFilter);
    if (chosen.isEmpty()) return;
    // The note folder is named after the file without ".kvx"; give a bare name its extension.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".kvx");
    // An existing name is refused rather than replaced, so the copy never writes over another
    // file.
    if (QFileInfo::exists(chosen)) {
        prompt().message(w, QStringLiteral("There is a duplicate file. Please save as a different name."),
                         QStringLiteral("Duplicate File"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    AppState next = s;  // the names of the copy, taken over only when the copy succeeded
    next.CurrentFilePath = chosen;
    next.CurrentFileName = fileNameOf(chosen);
    DeriveNames(next);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool copied = copyNoteFile(oldFile, oldFolder, next.CurrentFilePath,
                                     next.CurrentFileDir + next.NoteFolderName, &error);
    // The cursor is restored right after the copy, before any message can appear.
    QApplication::restoreOverrideCursor();
    if (!copied) {
        // The message names both the name that failed and the file Kavrix keeps open.
        prompt().message(w,
                         QStringLiteral("The file could not be saved as %1. %2 Kavrix goes on with %3.")
                             .arg(chosen, error, s.CurrentFileName),
                         QStringLiteral("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    s.CurrentFilePath = next.CurrentFilePath;
    s.CurrentFileName = next.CurrentFileName;
    // DeriveNames runs again on the shared state so the folder names follow the new path before
    // the category log path is rebuilt from NoteFolder.
    DeriveNames(s);
    SetCaption();
    s.NoteDirty = 0;
    s.CategoryFilePath = s.NoteFolder + QStringLiteral("category.log");
}

void NewFileCommand() {
    // ImportMode is reset to 0 before the library name dialog opens.
    state().ImportMode = 0;
    ShowLibname();
}

}  // namespace kavrix
