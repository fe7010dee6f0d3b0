#pragma once
// The first steps of every kavrix-cli command that changes a note file (merge, add, set,
// delete): no unfinished change waiting, the password known, and the file's writer lock held,
// so that a Kavrix window that has the file open for changes keeps the command out.

#include <QByteArray>
#include <QString>
#include <optional>

#include "store/file_identity.h"
#include "store/note_file_lock.h"
#include "store/text_encoding.h"

namespace kavrix::cli {

struct Session;

// Refuses (ExitLocked) a file with an unfinished change: the command line never finishes or
// undoes it; that is for the window, which knows the file's state. `nothingDone` ends the
// message ("nothing was merged").
int refuseUnfinishedChange(const QString& path, const QString& nothingDone, QByteArray& err);

// How long a command waits for another command's change of the same file.
inline constexpr int CommandWaitMs = 5000;

// Takes the writer lock of `path` into `lock`, waiting up to CommandWaitMs while another
// command holds it. ExitLocked, with a message that names the file and what holds it (a Kavrix
// window, another command, another program), when someone else keeps it; ExitNotWritten when
// the lock can not be made. `retry` tells the user what to do.
int takeWriterLock(const QString& path, const QString& nothingDone, const QString& retry,
                   std::optional<NoteFileLock>& lock, QByteArray& err);

// A note file held for one change.
struct NoteFileForChange {
    std::optional<NoteFileLock> lock;
    FileIdentity seen;      // the file as read under the lock; the write is bound to it
    qint16 lastRecord = 1;  // the header's count (a never-written header counts as 2)
    // The encoding of the file's texts, decided under the lock: what the write keeps.
    TextEncoding encoding = TextEncoding::Utf8;
};

// Checks the file, asks for the password of a guarded file, takes the writer lock, refuses an
// unfinished change and reads the file again under it. On a problem, writes the message
// and gives the exit status; nothing has been written then.
int openForChanges(const Session& session, const QString& path, const QString& nothingDone,
                   NoteFileForChange& file, QByteArray& err);

// The message for a write refused because the file changed outside after it was read.
QByteArray changedOutsideMessage(const QString& path, const QString& nothingDone);

}  // namespace kavrix::cli
