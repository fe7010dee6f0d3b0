#pragma once
// Random access to a file of fixed-length records, numbered from 1.
//
// The file is opened per operation and closed after it. Reading past the end gives zeros;
// writing past the end extends the file. Every write is on disk (synced) before it returns,
// and a failure is reported, never taken for success.
//
// Several writes that must land together go through a RecordBatch (record_batch.h): before the
// file is touched, the records it will overwrite are copied to a rollback journal in this
// user's state folder (record_journal.h). Opening the file for writing after a crash puts those
// records back, so the file is always either as before the batch or as after it; batches of
// several files commit together through a RecordBatchGroup. Reading never changes the file: a
// read-only open reads it as it is, and tells whether an unfinished change is pending. An
// advisory lock (flock) keeps two processes from committing or recovering the same file at
// once, and while another process holds a note file's writer lock (note_file_lock.h) its writes
// are refused and its unfinished changes are left to it.
//
// Only regular files are record files: a symbolic link is never followed and a FIFO, a device
// or a folder is refused ("not a regular file"), for the file and for everything the store
// makes beside it (journals, scratch and lock files).

#include <QByteArray>
#include <QString>

#include "file_identity.h"
#include "record_journal.h"

namespace kavrix {

class RecordFile {
  public:
    RecordFile(QString path, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating the file when missing (its folder must exist).
    // Undoes an interrupted batch, unless another process holds the file's writer lock. A
    // journal that does not belong to the file as it is is set aside, never applied: the open
    // succeeds and unappliedJournals() tells.
    bool open();
    // Opens for reading only; never creates or changes the file, nor undoes anything: the file
    // is read as it is (unfinishedChangePending() tells whether a change waits). Holds a shared
    // lock until closed, so batches of other processes wait: do not keep it open across a write
    // to the same file.
    bool openReadOnly();
    void close();
    bool isOpen() const { return fd_ >= 0; }
    bool isReadOnly() const { return readOnly_; }

    // Record n (n >= 1); bytes beyond the end of the file read as zeros. On a read error the
    // record reads as zeros and errorString() tells; use readRecord() where that matters.
    QByteArray read(int n);
    // Record n into `out`; false on a read error.
    bool readRecord(int n, QByteArray& out);
    // Records firstRecord .. firstRecord + count - 1 into `out` (count times the record length,
    // zeros past the end of the file); false on a read error. Loading reads a few dozen records
    // at a time this way: the window stays in the processor's cache while it is decoded.
    bool readWindow(int firstRecord, int count, QByteArray& out);
    // The same `length` bytes at `offset` of each of the records firstRecord .. firstRecord +
    // count - 1, one after the other into `out` (zeros past the end of the file); false on a
    // read error. Reads one field of many records without reading the rest of them.
    bool readFieldOfEach(int firstRecord, int count, int offset, int length, QByteArray& out);
    // Writes record n (padded with zeros or cut to the record length) and syncs. A write that
    // fails puts back the record and the file's length as they were.
    bool write(int n, const QByteArray& record);
    // Writes without syncing; call sync() before relying on it.
    bool writeNoSync(int n, const QByteArray& record);
    // Flushes the file's data to the disk; fails too when the file was removed meanwhile.
    bool sync();

    // Writes only to the file the caller last saw: once set, every write and every batch commit
    // first checks, under the file's lock, that the path still names the open file and that its
    // identity is `expected`. When it is not, nothing is written, the write fails and
    // changedOutside() tells why. An identity that does not exist (a new file) checks nothing.
    void expectIdentity(const FileIdentity& expected) { expected_ = expected; }
    bool changedOutside() const { return changedOutside_; }
    // The identity of the open file now: after a write, what the caller should remember.
    FileIdentity identity() const;

    // The journals the last open() set aside, with the files they were written for (a group's
    // other members among them).
    const QList<UnappliedJournal>& unappliedJournals() const { return unapplied_; }
    // Whether an unfinished change of the file waits for a writable open.
    bool unfinishedChangePending() const { return kavrix::unfinishedChangePending(path_); }

    qint64 fileSize() const;
    // Number of whole or partial records present.
    int recordsPresent() const;
    int recordLength() const { return recordLength_; }
    const QString& path() const { return path_; }
    QString errorString() const { return error_; }

  private:
    friend class RecordBatch;
    friend class RecordBatchGroup;
    bool fail(const QString& what);
    // Whether record n may be written now (open for writing, not locked by another writer,
    // still the file the caller saw); false with error_ set when not.
    bool mayWriteRecord(int n);
    // Writes record n (padded or cut to the record length) without syncing.
    bool putRecord(int n, const QByteArray& record);
    // Whether the file is still what expectIdentity() said; false, with error_ set, when not.
    bool stillAsExpected();
    QString path_;
    FileIdentity expected_;
    bool changedOutside_ = false;
    int recordLength_;
    int fd_ = -1;
    bool readOnly_ = false;
    QString error_;
    QList<UnappliedJournal> unapplied_;
};

}  // namespace kavrix

// The batches come with the record file, for the callers that use them.
#include "record_batch.h"
#include "record_batch_group.h"
