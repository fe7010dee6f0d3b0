#include "note_file_change.h"

#include <QElapsedTimer>
#include <QThread>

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
    QElapsedTimer waited;
    waited.start();
    for (int freeRounds = 0;;) {
        lock = NoteFileLock::acquireExclusive(path, &lockError, NoteFileLock::Holder::Command);
        if (lock) return ExitOk;
        const NoteFileLock::OtherHolder holder = NoteFileLock::otherHolder(path);
        if (holder == NoteFileLock::OtherHolder::Nobody) {
            // Let go meanwhile: taken at the next round; else the lock can not be made.
            if (++freeRounds > 3) {
                err += message(Texts::tr("%1 can not be changed, so %2: %3")
                                   .arg(path, nothingDone, lockError));
                return ExitNotWritten;
            }
            continue;
        }
        // Another command holds the file for the moment of its change (an unknown holder may
        // be one that has not said so yet): it is waited for, a few seconds at most. A window
        // keeps the file while it is open: no use waiting.
        if (holder != NoteFileLock::OtherHolder::Window && waited.elapsed() < CommandWaitMs) {
            QThread::msleep(20);
            continue;
        }
        QString who;
        switch (holder) {
            case NoteFileLock::OtherHolder::Window:
                who = Texts::tr("%1 is open for changes in a Kavrix window, so %2. %3")
                          .arg(path, nothingDone, retry);
                break;
            case NoteFileLock::OtherHolder::Command:
                who = Texts::tr(
                          "%1 is being changed by another kavrix-cli command, which did "
                          "not finish within %n seconds, so %2. Please run the command "
                          "again.",
                          nullptr, CommandWaitMs / 1000)
                          .arg(path, nothingDone);
                break;
            default:
                who = Texts::tr(
                          "%1 is open for changes in a Kavrix window or another "
                          "program, so %2. %3")
                          .arg(path, nothingDone, retry);
                break;
        }
        err += message(who);
        return ExitLocked;
    }
}

QByteArray changedOutsideMessage(const QString& path, const QString& nothingDone) {
    return message(Texts::tr("%1 was changed by another program meanwhile, so %2. Please run "
                             "the command again.")
                       .arg(path, nothingDone));
}

int openForChanges(const Session& session, const QString& path, const QString& nothingDone,
                   NoteFileForChange& file, QByteArray& err) {
    // Before the lock, only what another command's change in progress can not make look wrong:
    // that the file can be read, and (for a sound file) its password, asked without holding up
    // anyone.
    const CheckedNoteFile before = checkNoteFile(path);
    if (before.result == CheckResult::Unreadable) return checkStatus(path, before, err);
    const bool askedBefore = before.result == CheckResult::Ok && isPasswordTitle(before.password);
    if (askedBefore)
        if (const int status = passPasswordGate(session, path, before.password, err)) return status;
    // Another command's change is waited for; under the lock a journal is one a crash left.
    if (const int status =
            takeWriterLock(path, nothingDone,
                           Texts::tr("Close it there and run the command again."), file.lock, err))
        return status;
    if (const int status = refuseUnfinishedChange(path, nothingDone, err)) return status;
    // Read again under the lock: the identity comes first, so any change after it keeps the
    // write out.
    NoteRecord header;
    if (const NoteFileResult r = readNoteHeader(path, header, true, &file.seen); !r) {
        err += message(Texts::tr("%1 could not be read: %2").arg(path, r.error));
        return ExitUnreadable;
    }
    const CheckedNoteFile now = checkNoteFile(path);
    if (const int status = checkStatus(path, now, err)) return status;
    if (askedBefore && now.password != before.password) {
        err += changedOutsideMessage(path, nothingDone);
        return ExitNotWritten;
    }
    // A guarded file is changed only by someone who knows its password.
    if (!askedBefore && isPasswordTitle(now.password))
        if (const int status = passPasswordGate(session, path, now.password, err)) return status;
    file.lastRecord = now.lastRecord;
    QString error;
    if (!readNoteFileEncoding(path, file.lastRecord, file.encoding, &error)) {
        err += message(Texts::tr("%1 could not be read: %2").arg(path, error));
        return ExitUnreadable;
    }
    return ExitOk;
}

}  // namespace kavrix::cli
