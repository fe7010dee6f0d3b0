#pragma once
// Random access to a file of fixed-length records, numbered from 1.
//
// The file is opened per operation and closed after it. Reading past the end gives zeros;
// writing past the end extends the file. Every write is on disk (synced) before it returns,
// and a failure is reported, never taken for success.
//
// Several writes that must land together go through a RecordBatch: before the file is touched,
// the records it will overwrite are copied to a rollback journal beside the file
// (journalPathFor). Opening the file again after a crash puts those records back, so the file
// is always either as before the batch or as after it. An advisory lock (flock) keeps two
// processes from committing or recovering the same file at once.

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

namespace kavrix {

class RecordFile {
  public:
    RecordFile(QString path, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating the file when missing (its folder must exist).
    // Undoes an interrupted batch left beside the file.
    bool open();
    // Opens for reading only; never creates the file. An interrupted batch is still undone
    // (which needs write access; without it the open fails rather than show a half-made
    // change). Holds a shared lock until closed, so batches of other processes wait: do not
    // keep it open across a write to the same file.
    bool openReadOnly();
    void close();
    bool isOpen() const { return fd_ >= 0; }
    bool isReadOnly() const { return readOnly_; }

    // Record n (n >= 1); bytes beyond the end of the file read as zeros. On a read error the
    // record reads as zeros and errorString() tells; use readRecord() where that matters.
    QByteArray read(int n);
    // Record n into `out`; false on a read error.
    bool readRecord(int n, QByteArray& out);
    // Writes record n (padded with zeros or cut to the record length) and syncs.
    bool write(int n, const QByteArray& record);
    // Writes without syncing; call sync() before relying on it.
    bool writeNoSync(int n, const QByteArray& record);
    // Flushes the file's data to the disk; fails too when the file was removed meanwhile.
    bool sync();

    qint64 fileSize() const;
    // Number of whole or partial records present.
    int recordsPresent() const;
    int recordLength() const { return recordLength_; }
    const QString& path() const { return path_; }
    QString errorString() const { return error_; }
    // The open descriptor, for mapping the file (readers only); -1 when closed.
    int handle() const { return fd_; }

  private:
    friend class RecordBatch;
    bool fail(const QString& what);
    QString path_;
    int recordLength_;
    int fd_ = -1;
    bool readOnly_ = false;
    QString error_;
};

// Several record writes made as one unit: after a crash at any moment the file holds either
// all of them or none. Reads see the pending writes.
//
// Pending writes are kept in memory up to a few megabytes, and past that in an unnamed scratch
// file beside the record file, so that rewriting every record of a large file needs little
// memory.
class RecordBatch {
  public:
    explicit RecordBatch(RecordFile& file);
    ~RecordBatch();
    RecordBatch(const RecordBatch&) = delete;
    RecordBatch& operator=(const RecordBatch&) = delete;
    QByteArray read(int n);
    void write(int n, const QByteArray& record);
    // Records first..last each take what the record after them held before the batch (so
    // `last` takes what followed it). Streamed: the records are never all in memory at once.
    // One shift per batch; explicit writes are applied after it.
    void shiftDown(int first, int last);
    // Applies the writes atomically; false (file unchanged) on failure.
    bool commit();
    QString errorString() const { return error_; }

  private:
    struct Pending {
        QByteArray record;      // empty when spilled
        qint64 spilledAt = -1;  // offset in the scratch file
    };
    bool shifts() const { return shiftFirst_ >= 1 && shiftLast_ >= shiftFirst_; }
    bool pendingRecord(const Pending& p, QByteArray& out);
    bool spill(Pending& p, const QByteArray& record);
    bool apply();
    RecordFile& file_;
    std::map<int, Pending> pending_;
    qint64 inMemory_ = 0;
    int scratch_ = -1;
    qint64 scratchSize_ = 0;
    bool lost_ = false;  // a pending write could not be kept
    int shiftFirst_ = 0;
    int shiftLast_ = -1;
    QString error_;
};

// Path of the rollback journal kept beside a record file while a batch is applied.
QString journalPathFor(const QString& path);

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
// Recomputes the two checksums of a journal's bytes, leaving its other fields as they are, so
// that a fuzzer's changes reach the rollback instead of failing the checksum.
QByteArray sealJournal(QByteArray journal);
}  // namespace testing

}  // namespace kavrix
