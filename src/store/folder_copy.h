#pragma once
// Folders copied with all their content, every file and folder made synced, and a note file
// copied with its note folder so that nothing is left behind when the copy fails.

#include <QString>

namespace kavrix {

class WorkControl;

// What a copy did: on failure, which step failed on which path. The caller words the message.
struct FolderCopyResult {
    enum class Failure {
        None,
        MakeFolder,   // the folder `path` could not be made
        CopyFile,     // a file could not be copied to `path`; `reason` says why
        SyncFolder,   // the folder `path` could not be synced
        PlaceFolder,  // the copied folder could not be renamed to `path` (or it exists)
        PlaceFile,    // the copied file could not be renamed to `path` (or it exists)
        Cancelled,    // the caller's control asked it to stop; nothing of the copy is left
    };
    Failure failure = Failure::None;
    QString path;
    QString reason;
    explicit operator bool() const { return failure == Failure::None; }
};

// Copies the folder `from` with all its content into `to`, made when missing; a file already in
// `to` under the same name is replaced. A missing `from` copies nothing (`to` is still made).
// Symbolic links are skipped; every file and folder made is synced. Stops at the first failure,
// and before each file when `control` asks it to stop (what was copied stays).
FolderCopyResult copyFolderTree(const QString& from, const QString& to,
                                const WorkControl* control = nullptr);

// Copies the note file `fromFile` to `toFile` and its note folder `fromFolder` (which may be
// missing) to `toFolder`; neither target may exist. The copies are made and synced under
// temporary names beside their targets and renamed into place at the end, the folder first, so
// the new file never names a folder that is not there. On failure nothing of the copy is left.
// `control` is told the bytes of the note file copied, and may stop the copy until the folder
// is renamed into place (Cancelled, nothing left).
FolderCopyResult copyNoteFileWithFolder(const QString& fromFile, const QString& fromFolder,
                                        const QString& toFile, const QString& toFolder,
                                        WorkControl* control = nullptr);

}  // namespace kavrix
