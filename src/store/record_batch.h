#pragma once
// RecordBatch: several writes to one record file that land together or not at all, through the
// file's rollback journal (record_journal.h).

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace kavrix {

class RecordFile;
namespace detail {
struct BatchImage;
}

// Several record writes made as one unit: after a crash at any moment the file holds either
// all of them or none. Reads see the pending writes.
//
// Pending writes are kept in memory up to a few megabytes, and past that in an unnamed scratch
// file beside the record file, so that rewriting every record of a large file needs little
// memory.
//
// A shift that moves most of the file is committed another way: the whole new file is written
// beside the old one (replacementPathFor, a hidden ".kavrix-tmp" name), synced and renamed over
// it. That writes the file once with one sync, where the journal would copy the moved records
// and then write them again with a sync each. The file's mode is kept, and the writer lock this
// process holds on the file goes over to the new one; a crash before the rename leaves the old
// file (and a copy that the next open removes), after it the new one. A file with several names
// (hard links) is always changed in place.
class RecordBatch {
  public:
    explicit RecordBatch(RecordFile& file);
    ~RecordBatch();
    RecordBatch(const RecordBatch&) = delete;
    RecordBatch& operator=(const RecordBatch&) = delete;
    QByteArray read(int n);
    void write(int n, const QByteArray& record);
    // Writes `bytes` at `offset` of record n (cut at the record's end), leaving the rest of the
    // record as it is at the commit. Only those bytes are journalled and written: a change of
    // one field in every record of a large file keeps and writes just the fields. A record the
    // file does not hold whole is written whole instead (the file grows to its end, as write()
    // makes it). A later write() of the record replaces it; a later patch of the same bytes wins.
    void patch(int n, int offset, const QByteArray& bytes);
    // Records first..last each take what the record after them held before the batch (so
    // `last` takes what followed it). Streamed: the records are never all in memory at once.
    // One shift per batch; explicit writes are applied after it.
    void shiftDown(int first, int last);
    // Applies the writes atomically; false (file unchanged) on failure.
    bool commit();
    QString errorString() const { return error_; }
    bool isEmpty() const { return pending_.empty() && patches_.empty() && !shifts(); }

  private:
    friend class RecordBatchGroup;
    struct Pending {
        QByteArray record;      // empty when spilled
        qint64 spilledAt = -1;  // offset in the scratch file
    };
    bool shifts() const { return shiftFirst_ >= 1 && shiftLast_ >= shiftFirst_; }
    bool pendingRecord(const Pending& p, QByteArray& out);
    bool spill(Pending& p, const QByteArray& record);
    // Whether the batch can be committed; error_ says why not.
    bool ready();
    bool apply();
    // Writes the patches (part of apply()).
    bool writePatches(int fd);
    // Whether writing the whole new file costs less than journalling the records that change.
    bool copyIsCheaper(qint64 originalSize) const;
    // Commits by writing the new file beside the old one and renaming it into place. `fd` is
    // the file's, locked. On failure the file is as it was, and `outOfRoom` says whether the
    // copy did not fit (the journal, needing less room, may still do).
    bool commitByCopy(int fd, qint64 originalSize, bool* outOfRoom);
    // The bytes of the file the journal must keep: those written that the file has.
    qint64 bytesToKeep(qint64 originalSize) const;
    // Byte ranges [start, end) the batch writes, also past the end of the file, merged where
    // they touch.
    using Ranges = std::vector<std::pair<qint64, qint64>>;
    Ranges rangesWritten() const;
    // The file's size once the batch is applied.
    qint64 sizeAfter(qint64 originalSize) const;
    // What the batch makes of the file open as `fd`, for its journal.
    detail::BatchImage imageOf(int fd, qint64 originalSize);
    // Bytes [start, end) of the file open as `fd` as the batch leaves them.
    bool newBytes(int fd, qint64 start, qint64 end, QByteArray& out);
    // Copies the pending records and patches that fall in `size` bytes at `data` (the file's
    // bytes from `at`) over them; false when a spilled record could not be read back.
    bool overlay(char* data, qint64 size, qint64 at);
    void clear();
    RecordFile& file_;
    std::map<int, Pending> pending_;
    // Patches by their first byte in the file; apart from each other and from the records
    // of pending_.
    std::map<qint64, QByteArray> patches_;
    qint64 inMemory_ = 0;
    int scratch_ = -1;
    qint64 scratchSize_ = 0;
    bool lost_ = false;  // a pending write could not be kept
    int shiftFirst_ = 0;
    int shiftLast_ = -1;
    QString error_;
};

}  // namespace kavrix
