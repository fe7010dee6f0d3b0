#include "record_batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include "journal_writer.h"
#include "note_file_lock.h"
#include "record_file.h"
#include "record_io.h"
#include "store_paths.h"

namespace kavrix {

using namespace detail;

namespace {
// Pending writes past this many bytes go to the scratch file.
constexpr qint64 SpillBytes = 8 << 20;
constexpr int ChunkRecords = 32;  // records per read or write while shifting
// Bytes per read and write while copying the file: large enough that the calls cost nothing
// beside the copying, small enough to stay in the processor's cache.
constexpr qint64 CopyChunkBytes = 1 << 20;

// An unnamed file in the record file's folder (where there is room for the file itself).
int openScratch(const QString& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
#ifdef O_TMPFILE
    const int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
#endif
    const QString pending = companionPathFor(path, QStringLiteral("pending"));
    const QByteArray name = QFile::encodeName(pending);
    removeStale(name);
    Fd named = openRegular(pending, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (named.get() >= 0) ::unlink(name.constData());
    return named.release();
}
}  // namespace

RecordBatch::RecordBatch(RecordFile& file) : file_(file) {}

RecordBatch::~RecordBatch() {
    if (scratch_ >= 0) ::close(scratch_);
}

bool RecordBatch::pendingRecord(const Pending& p, QByteArray& out) {
    if (p.spilledAt < 0) {
        out = p.record;
        return true;
    }
    out = QByteArray(file_.recordLength(), '\0');
    if (preadAll(scratch_, out.data(), out.size(), p.spilledAt)) return true;
    error_ = errnoText(QStringLiteral("Could not read back a pending record"));
    lost_ = true;
    return false;
}

bool RecordBatch::spill(Pending& p, const QByteArray& record) {
    if (scratch_ < 0) scratch_ = openScratch(file_.path());
    if (scratch_ >= 0 && p.spilledAt < 0) {
        p.spilledAt = scratchSize_;
        scratchSize_ += record.size();
    }
    if (scratch_ < 0 || !pwriteAll(scratch_, record.constData(), record.size(), p.spilledAt)) {
        error_ = errnoText(QStringLiteral("Could not keep a pending record in a scratch file "
                                          "beside %1")
                               .arg(file_.path()));
        lost_ = true;
        return false;
    }
    return true;
}

QByteArray RecordBatch::read(int n) {
    if (auto it = pending_.find(n); it != pending_.end()) {
        QByteArray rec;
        pendingRecord(it->second, rec);
        return rec;
    }
    if (shifts() && n >= shiftFirst_ && n <= shiftLast_) return file_.read(n + 1);
    return file_.read(n);
}

void RecordBatch::write(int n, const QByteArray& record) {
    QByteArray rec = record.left(file_.recordLength());
    if (rec.size() < file_.recordLength()) rec.append(file_.recordLength() - rec.size(), '\0');
    Pending& p = pending_[n];
    if (p.spilledAt >= 0 || (p.record.isEmpty() && inMemory_ + rec.size() > SpillBytes)) {
        spill(p, rec);  // a failure stays in error_ and fails the commit
        return;
    }
    inMemory_ += rec.size() - p.record.size();
    p.record = rec;
}

void RecordBatch::shiftDown(int first, int last) {
    Q_ASSERT(!shifts());
    shiftFirst_ = first;
    shiftLast_ = last;
}

bool RecordBatch::apply() {
    const int fd = file_.fd_;
    const int len = file_.recordLength();
    QByteArray buf, rec;
    // Ascending, so each source record is read before anything overwrites it. An explicit
    // write to a record of the shift goes out with it: every record is written once, with its
    // final bytes (a crash never leaves a record as only the shift made it).
    for (int n = shifts() ? shiftFirst_ : 1; shifts() && n <= shiftLast_; n += ChunkRecords) {
        const int count = std::min(ChunkRecords, shiftLast_ - n + 1);
        if (!readRecords(fd, len, n + 1, count, buf))
            return file_.fail(QStringLiteral("Could not read record %1 of").arg(n + 1));
        for (auto it = pending_.lower_bound(n); it != pending_.end() && it->first < n + count;
             ++it) {
            if (!pendingRecord(it->second, rec))
                return file_.fail(QStringLiteral("Could not write record %1 of").arg(it->first));
            std::memcpy(buf.data() + qint64(it->first - n) * len, rec.constData(), size_t(len));
        }
        if (!stepWrite(fd, buf.constData(), buf.size(), qint64(n - 1) * len))
            return file_.fail(QStringLiteral("Could not write record %1 of").arg(n));
    }
    for (const auto& [n, p] : pending_) {
        if (shifts() && n >= shiftFirst_ && n <= shiftLast_) continue;  // written with the shift
        if (!pendingRecord(p, rec) || !stepWrite(fd, rec.constData(), len, qint64(n - 1) * len))
            return file_.fail(QStringLiteral("Could not write record %1 of").arg(n));
    }
    step();
    if (!syncData(fd)) return file_.fail(QStringLiteral("Could not save"));
    if (!stillLinked(fd)) {
        file_.error_ = QStringLiteral("Could not save %1: the file was removed").arg(file_.path_);
        return false;
    }
    return true;
}

bool RecordBatch::ready() {
    if (lost_) return false;  // error_ says which pending write was lost
    error_.clear();
    if (!file_.isOpen() || file_.isReadOnly()) {
        error_ = QStringLiteral("%1 is not open for writing").arg(file_.path());
        return false;
    }
    if (!pending_.empty() && pending_.begin()->first < 1) {
        error_ = QStringLiteral("Record numbers start at 1");
        return false;
    }
    return true;
}

bool RecordBatch::commit() {
    if (lost_) return false;  // error_ says which pending write was lost
    error_.clear();
    if (isEmpty()) return true;
    if (!ready()) return false;
    const int fd = file_.fd_;
    ExclusiveLock lock(fd);
    if (!lock.acquire(&error_) || !mayWrite(fd, file_.path(), &error_)) return false;
    if (!file_.stillAsExpected()) {
        error_ = file_.errorString();
        return false;
    }
    const qint64 originalSize = sizeOf(fd);
    if (originalSize < 0) {
        error_ = errnoText(QStringLiteral("Could not read the size of %1").arg(file_.path()));
        return false;
    }
    // A batch of another process may have replaced the file by a new one since it was opened:
    // a journal of the old one must not be left beside the new one.
    if (!stillLinked(fd)) {
        error_ = QStringLiteral("%1 was replaced or removed meanwhile").arg(file_.path());
        return false;
    }
    // A file with other names (hard links) is changed in place: a new file would take the
    // place of this name only.
    struct stat st {};
    const bool otherNames = ::fstat(fd, &st) != 0 || st.st_nlink > 1;
    if (!otherNames && copyIsCheaper(originalSize)) {
        bool outOfRoom = false;
        if (commitByCopy(fd, originalSize, &outOfRoom)) {
            clear();
            return true;
        }
        // The journal needs room for the moved records only: it may still fit.
        if (!outOfRoom) return false;
        error_.clear();
    }
    JournalWriter journal(file_.path());
    if (!journal.write(fd, file_.recordLength(), originalSize, imageOf(fd, originalSize), &error_))
        return false;

    // The journal is safe on disk: now the file may change.
    if (!apply()) {
        error_ = file_.errorString();
        QString undoError;
        if (journal.rollBack(fd, &undoError))
            error_ += QStringLiteral(" The file was left as it was.");
        else
            error_ += QStringLiteral(" The change will be undone when the file is next opened.");
        return false;
    }
    if (!journal.retire(&error_)) {
        // The journal stays and would undo the change at the next open: undone now instead,
        // so that a failure means the file is as it was.
        QString undoError;
        if (journal.rollBack(fd, &undoError))
            error_ += QStringLiteral(" The file was left as it was.");
        else
            error_ += QStringLiteral(" The change will be undone when the file is next opened.");
        return false;
    }
    clear();
    return true;
}

bool RecordBatch::copyIsCheaper(qint64 originalSize) const {
    if (!shifts()) return false;
    // The journal writes the moved records twice, with a sync each time; the copy writes the
    // whole file once.
    qint64 kept = 0;
    for (const auto& [a, b] : runsToKeep(originalSize)) kept += b - a + 1;
    return 2 * kept * file_.recordLength() >= std::max(originalSize, qint64(1));
}

bool RecordBatch::commitByCopy(int fd, qint64 originalSize, bool* outOfRoom) {
    const qint64 len = file_.recordLength();
    const QString copyPath = replacementPathFor(file_.path());
    const QByteArray copyName = QFile::encodeName(copyPath);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errnoText(QStringLiteral("Could not read %1").arg(file_.path()));
        return false;
    }
    const qint64 newSize = sizeAfter(originalSize);

    // A copy left by an interrupted commit is stale (the lock is held, so no commit is under way).
    removeStale(copyName);
    bool notRegular = false;
    Fd out = openRegular(copyPath, O_RDWR | O_CREAT | O_EXCL, st.st_mode & 07777, &notRegular);
    if (out.get() < 0) {
        error_ =
            openFailureText(QStringLiteral("Could not make the new copy"), copyPath, notRegular);
        return false;
    }
    const auto failCopy = [&](const QString& what) {
        const int err = errno;
        *outOfRoom = err == ENOSPC || err == EDQUOT || err == EFBIG;
        errno = err;
        error_ = errnoText(what.arg(copyPath));
        ::unlink(copyName.constData());
        return false;
    };
    // The owner and the group as far as this user may give them, then the mode, which the
    // umask may have narrowed.
    if (::fchown(out.get(), st.st_uid, st.st_gid) != 0 &&
        ::fchown(out.get(), uid_t(-1), st.st_gid) != 0) {
        // Neither: the new file is this user's, in this user's group.
    }
    if (::fchmod(out.get(), st.st_mode & 07777) != 0)
        return failCopy(QStringLiteral("Could not set the mode of %1"));

    // Where the byte at offset `at` of the new file comes from in the old one: the records of
    // the shift come from one record further on.
    const qint64 shiftBegin = qint64(shiftFirst_ - 1) * len;
    const qint64 shiftEnd = qint64(shiftLast_) * len;
    QByteArray buf(CopyChunkBytes, Qt::Uninitialized);
    QByteArray rec;
    auto pending = pending_.begin();
    for (qint64 at = 0; at < newSize;) {
        const qint64 n = std::min(CopyChunkBytes, newSize - at);
        // Split where the source jumps, so that each piece is one read.
        for (qint64 done = 0; done < n;) {
            const qint64 pos = at + done;
            const bool shifted = pos >= shiftBegin && pos < shiftEnd;
            const qint64 pieceEnd = std::min(at + n, shifted            ? shiftEnd
                                                     : pos < shiftBegin ? shiftBegin
                                                                        : newSize);
            const qint64 want = pieceEnd - pos;
            const qint64 got = readAt(fd, buf.data() + done, want, shifted ? pos + len : pos);
            if (got < 0) {
                error_ = errnoText(QStringLiteral("Could not read %1").arg(file_.path()));
                ::unlink(copyName.constData());
                return false;
            }
            std::memset(buf.data() + done + got, 0, size_t(want - got));  // past the old end
            done += want;
        }
        // The explicit writes that fall in this piece.
        for (; pending != pending_.end() && qint64(pending->first - 1) * len < at + n; ++pending) {
            const qint64 from = qint64(pending->first - 1) * len;
            if (from + len <= at) continue;
            if (!pendingRecord(pending->second, rec)) {
                ::unlink(copyName.constData());
                return false;
            }
            const qint64 b = std::max(from, at), e = std::min(from + len, at + n);
            std::memcpy(buf.data() + (b - at), rec.constData() + (b - from), size_t(e - b));
            if (from + len > at + n) break;  // the rest of it goes in the next piece
        }
        if (!stepWrite(out.get(), buf.constData(), n, at))
            return failCopy(QStringLiteral("Could not write %1"));
        at += n;
    }
    if (!stepSync(out.get())) return failCopy(QStringLiteral("Could not save %1"));

    // The new file is whole on disk: it takes the old one's place in one step, and the writer
    // lock goes with it (taken on the new file first, so that nobody else can take it).
    LockMove lockMove;
    if (!lockMove.prepare(fd, out.get(), &error_)) {
        ::unlink(copyName.constData());
        return false;
    }
    step();
    if (::rename(copyName.constData(), QFile::encodeName(file_.path()).constData()) != 0)
        return failCopy(QStringLiteral("Could not put %1 in place"));
    lockMove.commit();
    // Every later open sees the new file; the folder's sync makes that last across a power
    // cut (some file systems can not sync a folder, and order their metadata anyway).
    step();
    syncDirOf(file_.path());
    // The record file goes on with the new file, under the same descriptor number (closing
    // the old file's last descriptor lets go of its lock).
    if (::dup3(out.get(), file_.fd_, O_CLOEXEC) < 0) {
        ::close(file_.fd_);
        file_.fd_ = out.release();
    }
    return true;
}

namespace {
// The ranges merged where they touch or overlap, each cut at `limit` (ranges wholly past it
// dropped).
RecordRuns mergedRuns(RecordRuns ranges, qint64 limit) {
    std::sort(ranges.begin(), ranges.end());
    RecordRuns runs;
    for (auto [a, b] : ranges) {
        b = std::min(b, limit);
        if (a > b) continue;
        if (!runs.empty() && a <= runs.back().second + 1)
            runs.back().second = std::max(runs.back().second, b);
        else
            runs.emplace_back(a, b);
    }
    return runs;
}
}  // namespace

RecordRuns RecordBatch::runsWritten() const {
    RecordRuns ranges;  // first, last
    if (shifts()) ranges.emplace_back(shiftFirst_, shiftLast_);
    for (const auto& entry : pending_) ranges.emplace_back(entry.first, entry.first);
    return mergedRuns(std::move(ranges), std::numeric_limits<qint64>::max());
}

RecordRuns RecordBatch::runsToKeep(qint64 originalSize) const {
    // The records to keep: those written that the file already has. Records past its end need
    // no copy; cutting the file back to its length undoes them.
    const int len = file_.recordLength();
    return mergedRuns(runsWritten(), (originalSize + len - 1) / len);
}

qint64 RecordBatch::sizeAfter(qint64 originalSize) const {
    // The old length, or further when records are written past its end.
    const qint64 len = file_.recordLength();
    qint64 size = originalSize;
    if (shifts()) size = std::max(size, qint64(shiftLast_) * len);
    if (!pending_.empty()) size = std::max(size, qint64(pending_.rbegin()->first) * len);
    return size;
}

BatchImage RecordBatch::imageOf(int fd, qint64 originalSize) {
    BatchImage image;
    image.kept = runsToKeep(originalSize);
    image.written = runsWritten();
    image.newSize = sizeAfter(originalSize);
    image.newRecords = [this, fd](qint64 first, int count, QByteArray& out) {
        return newRecords(fd, first, count, out);
    };
    return image;
}

bool RecordBatch::newRecords(int fd, qint64 first, int count, QByteArray& out) {
    const int len = file_.recordLength();
    const qint64 end = first + count;
    out.resize(qint64(count) * len);
    QByteArray buf, rec;
    auto pending = pending_.lower_bound(int(first));
    for (qint64 n = first; n < end;) {
        // An explicit write: its record as written (it comes after the shift).
        if (pending != pending_.end() && pending->first == n) {
            if (!pendingRecord(pending->second, rec)) return false;
            std::memcpy(out.data() + (n - first) * len, rec.constData(), size_t(len));
            ++pending;
            ++n;
            continue;
        }
        // Else the file's records up to the next explicit write, those of the shift taken
        // from one record further on.
        qint64 stop = pending != pending_.end() ? std::min<qint64>(end, pending->first) : end;
        const bool shifted = shifts() && n >= shiftFirst_ && n <= shiftLast_;
        if (shifted) stop = std::min<qint64>(stop, shiftLast_ + 1);
        if (shifts() && n < shiftFirst_) stop = std::min<qint64>(stop, shiftFirst_);
        if (!readRecords(fd, len, int(shifted ? n + 1 : n), int(stop - n), buf)) return false;
        std::memcpy(out.data() + (n - first) * len, buf.constData(), size_t(buf.size()));
        n = stop;
    }
    return true;
}

void RecordBatch::clear() {
    pending_.clear();
    inMemory_ = 0;
    scratchSize_ = 0;
    shiftFirst_ = 0;
    shiftLast_ = -1;
}

}  // namespace kavrix
