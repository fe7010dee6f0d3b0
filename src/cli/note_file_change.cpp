#include "note_file_change.h"

#include "cli_texts.h"
#include "commands.h"
#include "note_file_check.h"
#include "security/password_hash.h"
#include "store/note_file.h"
#include "store/note_table.h"
#include "store/record_journal.h"

namespace kavrix::cli {

namespace {
// "nothing was merged" as a sentence of its own.
QString sentence(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}
}  // namespace

int refuseUnfinishedChange(const QString& path, const QString& nothingDone, QByteArray& err) {
    if (!unfinishedChangePending(path)) return ExitOk;
    err += message(Texts::tr("%1: an unfinished change is pending; open the file in Kavrix "
                             "first, which completes or undoes it. %2.")
                       .arg(path, sentence(nothingDone)));
    return ExitLocked;
}

int takeWriterLock(const QString& path, const QString& nothingDone, const QString& retry,
                   std::optional<NoteFileLock>& lock, QByteArray& err) {
    QString lockError;
    lock = NoteFileLock::acquireExclusive(path, &lockError);
    if (lock) return ExitOk;
    if (NoteFileLock::isLockedByOther(path)) {
        err += message(Texts::tr("%1 is open for changes in a Kavrix window or another "
                                 "program, so %2. %3")
                           .arg(path, nothingDone, retry));
        return ExitLocked;
    }
    err += message(Texts::tr("%1 can not be changed, so %2: %3").arg(path, nothingDone, lockError));
    return ExitNotWritten;
}

QByteArray changedOutsideMessage(const QString& path, const QString& nothingDone) {
    return message(Texts::tr("%1 was changed by another program meanwhile, so %2. Please run "
                             "the command again.")
                       .arg(path, nothingDone));
}

int openForChanges(const Session& session, const QString& path, const QString& nothingDone,
                   NoteFileForChange& file, QByteArray& err) {
    const CheckedNoteFile before = checkNoteFile(path);
    if (const int status = checkStatus(path, before, err)) return status;
    if (const int status = refuseUnfinishedChange(path, nothingDone, err)) return status;
    // A guarded file is changed only by someone who knows its password.
    if (isPasswordTitle(before.password))
        if (const int status = passPasswordGate(session, path, before.password, err)) return status;
    if (const int status =
            takeWriterLock(path, nothingDone,
                           Texts::tr("Close it there and run the command again."), file.lock, err))
        return status;
    // Read again under the lock: what was checked before may have changed since. The identity
    // comes first, so any change after it keeps the write out.
    NoteRecord header;
    if (const NoteFileResult r = readNoteHeader(path, header, true, &file.seen); !r) {
        err += message(Texts::tr("%1 could not be read: %2").arg(path, r.error));
        return ExitUnreadable;
    }
    const CheckedNoteFile now = checkNoteFile(path);
    if (const int status = checkStatus(path, now, err)) return status;
    if (now.password != before.password) {
        err += changedOutsideMessage(path, nothingDone);
        return ExitNotWritten;
    }
    file.lastRecord = now.lastRecord;
    QString error;
    if (!readNoteFileEncoding(path, file.lastRecord, file.encoding, &error)) {
        err += message(Texts::tr("%1 could not be read: %2").arg(path, error));
        return ExitUnreadable;
    }
    return ExitOk;
}

}  // namespace kavrix::cli
