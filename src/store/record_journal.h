#pragma once
// The rollback journal of a record file: while a batch is applied, the records it overwrites
// wait in a journal (journalPathFor), in this user's state folder rather than beside the file,
// so that a library kept in sync between machines never carries one. Opening the file for
// writing after a crash puts them back, so the file is always either as before the batch or as
// after it.
//
// A journal belongs to one state of one file: it records the file's inode, its size before and
// after the batch, and a checksum of every piece the batch writes, as the batch leaves it. It is
// applied only to a file that is exactly as the interrupted batch (or an interrupted undo) could
// have left it. Any other journal is never applied: it is set aside under a name that says so,
// the file is left as it is, and the caller is told (UnappliedJournal).

#include <QByteArray>
#include <QList>
#include <QString>
#include <cerrno>
#include <functional>

namespace kavrix {

// Path of the rollback journal of the record file at `path`: in journalFolder(), named by a
// hash of the file's canonical path, so that a file replaced under the same name still finds
// it (and sets it aside).
QString journalPathFor(const QString& path);
// Where journals were kept before, beside the file: one found there is set aside at the next
// writable open, never applied.
QString legacyJournalPathFor(const QString& path);

// Path of the new file a batch writes beside a record file before renaming it into place (a
// hidden companion name, see store_paths.h).
QString replacementPathFor(const QString& path);
// The name that copy once had; a leftover of it is removed too.
QString legacyReplacementPathFor(const QString& path);

// A journal that did not belong to its file as it is now, and was set aside.
struct UnappliedJournal {
    QString file;        // the record file it was written for
    QString setAsideAs;  // where it is now
    QString why;         // what differs, for a log ("the file is 24800 bytes long; ...")
    // "An unfinished change of <file> was found that does not belong to the file as it is now;
    // ..." for the user.
    QString message() const;
};

// Undoes an interrupted batch of the record file at `path` when its journal says one was under
// way, and removes a journal that was never completed (the file was not yet touched). A journal
// that does not match the file is set aside (see takeUnappliedJournals). Only when no other
// process holds the file's writer lock; then the change is left pending. True when nothing is
// left to undo or it was left to the lock's holder.
bool recoverRecordFile(const QString& path, QString* error = nullptr);

// Whether an unfinished change of the record file at `path` waits for the next writable open
// (to be completed, undone or set aside). Reads only.
bool unfinishedChangePending(const QString& path);

// The journals set aside by this process since the last call, oldest first (at most the last
// hundred): for a window to tell the user.
QList<UnappliedJournal> takeUnappliedJournals();

namespace testing {
// Called before each step of a batch commit or a recovery that changes something on disk (a
// write, a sync, a truncation, a removal), with steps numbered from 1 since the hook was set.
// A hook that throws simulates a crash right there; a write it interrupts is left torn at a
// 512-byte boundary of the file, as a disk that writes whole sectors leaves it.
// An empty function removes the hook.
void setRecordFileStepHook(std::function<void(int step)> hook);
// Lets the next `after` syncs of record files and their journals succeed and makes the
// `count` after them fail with `error`, as a failing disk does after the writes before them
// landed in memory. failSyncs(0, 0) ends it.
void failSyncs(int after, int count, int error = EIO);
// Recomputes the two checksums of a journal's bytes, leaving its other fields as they are, so
// that a fuzzer's changes reach the rollback instead of failing the checksum.
QByteArray sealJournal(QByteArray journal);
// Makes a journal name the record file at `path` as it is now (its canonical path and inode)
// and seals it: a journal saved from another run then reaches the checks of the file's bytes.
QByteArray bindJournal(QByteArray journal, const QString& path);
// The same for a group journal (the commit marker of a RecordBatchGroup): its checksum made to
// match its other bytes.
QByteArray sealGroupJournal(QByteArray group);
}  // namespace testing

}  // namespace kavrix
