#pragma once
// The rollback journal of a record file: while a batch is applied, the records it overwrites
// wait in a journal beside the file (journalPathFor). Opening the file after a crash puts them
// back, so the file is always either as before the batch or as after it.

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <functional>

namespace kavrix {

// Path of the rollback journal kept beside a record file while a batch is applied.
QString journalPathFor(const QString& path);

// Path of the new file a batch writes beside a record file before renaming it into place.
QString replacementPathFor(const QString& path);

// Undoes an interrupted batch of the record file at `path` when its journal says one was
// under way, and removes a journal that was never completed (the file was not yet touched).
// True when nothing is left to undo.
bool recoverRecordFile(const QString& path, QString* error = nullptr);

namespace testing {
// Called before each step of a batch commit or a recovery that changes something on disk (a
// write, a sync, a truncation, a removal), with steps numbered from 1 since the hook was set.
// A hook that throws simulates a crash right there; a write it interrupts is left half done.
// An empty function removes the hook.
void setRecordFileStepHook(std::function<void(int step)> hook);
// Lets the next `after` syncs of record files and their journals succeed and makes the
// `count` after them fail with `error`, as a failing disk does after the writes before them
// landed in memory. failSyncs(0, 0) ends it.
void failSyncs(int after, int count, int error = EIO);
// Recomputes the two checksums of a journal's bytes, leaving its other fields as they are, so
// that a fuzzer's changes reach the rollback instead of failing the checksum.
QByteArray sealJournal(QByteArray journal);
// The same for a group journal (the commit marker of a RecordBatchGroup): its checksum made to
// match its other bytes.
QByteArray sealGroupJournal(QByteArray group);
}  // namespace testing

}  // namespace kavrix
