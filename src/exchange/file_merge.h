#pragma once
// Whole-file merge: every note of another note file (the source) that the target does not hold
// is added to the target, with its category, its attachment folder and its links, in one atomic
// commit. A sync conflict copy is merged back into its file this way, and kavrix-cli merge does
// the same for any two note files.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "store/file_identity.h"

namespace kavrix {

struct FileMergeOptions {
    // The folder the source's attachment folders are read from; empty: sourceFolderForMerge.
    QString sourceFolder;
    // Asked, with the stored form of the source's password, when the source has one: true when
    // the user showed that they know it. Without it a guarded source is refused.
    std::function<bool(const QByteArray& storedPassword)> passwordGranted;
    // The target as the caller last saw it (a window's picture); when it names a file, nothing
    // is written unless the target is still exactly that.
    FileIdentity expectedTarget;
    // Called as the notes are compared and the folders copied (done of total); false cancels,
    // and nothing is changed.
    std::function<bool(qint64 done, qint64 total)> progress;
};

enum class FileMergeStatus {
    Merged,            // done (possibly with nothing to add)
    TargetUnreadable,  // the target could not be read, or is damaged
    SourceUnreadable,  // the source could not be read
    SourcePending,     // the source has an unfinished change beside it; it is only read as is
    SameFile,          // source and target are one file
    NeedsPassword,     // the source has a password that was not given
    TargetLocked,      // another window or program has the target open for changes
    TargetFull,        // the target can not hold the notes that would be added
    TargetReadOnly,    // the target may not be written (a read-only mount, its permissions)
    ChangedOutside,    // the target is no longer what the caller saw
    Cancelled,         // the progress callback said stop
    Failed,            // the commit failed; nothing was changed
};

struct FileMergeResult {
    FileMergeStatus status = FileMergeStatus::Failed;
    QString error;                // why it was not merged (names the file), when not Merged
    int added = 0;                // notes added
    int alreadyPresent = 0;       // notes of the source the target holds (same title and body)
    int emptySkipped = 0;         // notes without title, body or attachment folder, left out
    int categoriesAdded = 0;      // names added to the target's category list
    int foldersCopied = 0;        // attachment folders copied into the target's note folder
    int foldersTakenOver = 0;     // folders already in the target's note folder, now named again
    QStringList folderProblems;   // why a note's attachment folder was not copied
    qint16 LastRecord = 0;        // the target's last record afterwards
    FileIdentity targetIdentity;  // the target as left (for the caller's picture)
    QString notHeld;  // characters the target's single-byte encoding can not hold (Failed)
    bool ok() const { return status == FileMergeStatus::Merged; }
};

// Adds to the note file at `targetPath` every note of the note file at `sourcePath` that the
// target does not hold, comparing decoded title and body. Each added note keeps its category,
// which joins the target's category list when the list lacks it (letter case ignored); its
// attachment folder (files, subfolders and its link list Links.log, never a symbolic link; an
// unsafe name or a missing folder leaves the note without one, with the reason in
// folderProblems) is copied under a fresh name into the target's note folder, or, when it
// already lies there unused by the target's notes (a conflict copy shares its file's folder),
// named again as it is. Notes and category list are committed together (a RecordBatchGroup):
// after a crash at any moment both are old or both new.
//
// Copied folders are made in a staging folder inside the target's note folder, with a list of
// their names, and renamed into place just before the commit; after a crash,
// finishInterruptedMerges removes those that no note names. The source is only read: an
// unfinished change pending beside it refuses the merge rather than be undone by reading.
//
// The caller holds the target's writer lock (a window that has the file open for changes, or
// kavrix-cli merge); while another process holds it the merge is refused.
FileMergeResult mergeNoteFiles(const QString& targetPath, const QString& sourcePath,
                               const FileMergeOptions& options = {});

// Where the attachment folders of the source are read from: its own note folder when it
// exists; for a conflict copy beside the target that has none (a sync program makes the copy
// of the file only), the target's note folder, which the other machine's folders reached.
QString sourceFolderForMerge(const QString& targetPath, const QString& sourcePath);

// Finishes a merge into the note file at `notePath` that a crash interrupted: the folders it
// had renamed into the note folder and that no note of the file names are removed, and its
// staging folder with them. Staging folders of another machine (seen through a sync program)
// are left alone. Run it while holding the file's writer lock: at a writable open and before a
// merge. False, with a reason, when the file could not be read (then nothing is removed).
bool finishInterruptedMerges(const QString& notePath, QString* error = nullptr);

}  // namespace kavrix
