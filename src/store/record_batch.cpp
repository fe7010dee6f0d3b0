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

#include "file_messages.h"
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
// Patches closer together than this are written as one range with the bytes between them.
constexpr qint64 PatchGapBytes = 64 << 10;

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
    error_ = errnoText(FileMessages::tr("Could not read back a pending record"));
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
        error_ = errnoText(FileMessages::tr("Could not keep a pending record in a scratch file "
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
    QByteArray rec =
        shifts() && n >= shiftFirst_ && n <= shiftLast_ ? file_.read(n + 1) : file_.read(n);
    if (!patches_.empty() && n >= 1 && rec.size() == file_.recordLength())
        overlay(rec.data(), rec.size(), qint64(n - 1) * rec.size());
    return rec;
}

void RecordBatch::write(int n, const QByteArray& record) {
    const int len = file_.recordLength();
    QByteArray rec = record.left(len);
    if (rec.size() < len) rec.append(len - rec.size(), '\0');
    // The whole record replaces what was patched in it.
    const qint64 from = qint64(n - 1) * len;
    patches_.erase(patches_.lower_bound(from), patches_.lower_bound(from + len));
    Pending& p = pending_[n];
    if (p.spilledAt >= 0 || (p.record.isEmpty() && inMemory_ + rec.size() > SpillBytes)) {
        spill(p, rec);  // a failure stays in error_ and fails the commit
        return;
    }
    inMemory_ += rec.size() - p.record.size();
    p.record = rec;
}

void RecordBatch::patch(int n, int offset, const QByteArray& bytes) {
    const int len = file_.recordLength();
    if (offset < 0 || offset >= len || bytes.isEmpty()) return;
    const QByteArray part = bytes.left(len - offset);
    const qint64 from = qint64(n - 1) * len;
    if (n < 1 || pending_.count(n) || from + len > file_.fileSize()) {
        QByteArray rec = n >= 1 ? read(n) : QByteArray();
        rec.resize(len, '\0');
        rec.replace(offset, part.size(), part);
        write(n, rec);
        return;
    }
    // Patches of the record that it overlaps or touches become one with it, so that every byte
    // of a sector it shares with them goes out in one write.
    qint64 start = from + offset, end = start + part.size();
    auto first = patches_.lower_bound(start);
    if (first != patches_.begin()) {
        auto prev = std::prev(first);
        if (prev->first >= from && prev->first + prev->second.size() >= start) first = prev;
    }
    auto last = first;
    for (; last != patches_.end() && last->first <= end && last->first < from + len; ++last) {
        start = std::min(start, last->first);
        end = std::max(end, last->first + last->second.size());
    }
    QByteArray merged(end - start, '\0');
    for (auto it = first; it != last; ++it)
        std::memcpy(merged.data() + (it->first - start), it->second.constData(),
                    size_t(it->second.size()));
    std::memcpy(merged.data() + (from + offset - start), part.constData(), size_t(part.size()));
    patches_.erase(first, last);
    patches_.emplace(start, merged);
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
            return file_.fail(FileMessages::tr("Could not read record %1 of %2").arg(n + 1));
        if (!overlay(buf.data(), buf.size(), qint64(n - 1) * len))
            return file_.fail(FileMessages::tr("Could not write record %1 of %2").arg(n));
        if (!stepWrite(fd, buf.constData(), buf.size(), qint64(n - 1) * len))
            return file_.fail(FileMessages::tr("Could not write record %1 of %2").arg(n));
    }
    for (const auto& [n, p] : pending_) {
        if (shifts() && n >= shiftFirst_ && n <= shiftLast_) continue;  // written with the shift
        if (!pendingRecord(p, rec) || !stepWrite(fd, rec.constData(), len, qint64(n - 1) * len))
            return file_.fail(FileMessages::tr("Could not write record %1 of %2").arg(n));
    }
    if (!writePatches(fd)) return false;
    step();
    if (!syncData(fd)) return file_.fail(FileMessages::tr("Could not save %1"));
    if (!stillLinked(fd)) {
        file_.error_ = FileMessages::tr("Could not save %1: the file was removed").arg(file_.path_);
        return false;
    }
    return true;
}

bool RecordBatch::writePatches(int fd) {
    const qint64 len = file_.recordLength();
    const qint64 shiftBegin = qint64(shiftFirst_ - 1) * len, shiftEnd = qint64(shiftLast_) * len;
    QByteArray buf;
    for (auto it = patches_.begin(); it != patches_.end();) {
        if (shifts() && it->first >= shiftBegin && it->first < shiftEnd) {
            ++it;  // written with the shift
            continue;
        }
        // Patches close together go out with the bytes between them, as the file now has them
        // (the shift and the records written before included): a few large writes instead of
        // many small ones, which the sync would send to the disk one by one.
        auto stop = std::next(it);
        qint64 end = it->first + it->second.size();
        for (; stop != patches_.end() && stop->first - end < PatchGapBytes; ++stop)
            end = stop->first + stop->second.size();
        if (stop == std::next(it)) {
            if (!stepWrite(fd, it->second.constData(), it->second.size(), it->first))
                return file_.fail(
                    FileMessages::tr("Could not write record %1 of %2").arg(it->first / len + 1));
            it = stop;
            continue;
        }
        // Cut at multiples of the chunk, so that each piece the journal checks (within one
        // sector) goes out in one write.
        for (qint64 a = it->first; a < end;) {
            const qint64 b = std::min(end, (a / CopyChunkBytes + 1) * CopyChunkBytes);
            buf.resize(b - a);
            if (!preadAll(fd, buf.data(), buf.size(), a) || !overlay(buf.data(), buf.size(), a) ||
                !stepWrite(fd, buf.constData(), buf.size(), a))
                return file_.fail(
                    FileMessages::tr("Could not write record %1 of %2").arg(a / len + 1));
            a = b;
        }
        it = stop;
    }
    return true;
}

bool RecordBatch::ready() {
    if (lost_) return false;  // error_ says which pending write was lost
    error_.clear();
    if (!file_.isOpen() || file_.isReadOnly()) {
        error_ = FileMessages::tr("%1 is not open for writing").arg(file_.path());
        return false;
    }
    if (!pending_.empty() && pending_.begin()->first < 1) {
        error_ = FileMessages::tr("Record numbers start at 1");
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
        error_ = errnoText(FileMessages::tr("Could not read the size of %1").arg(file_.path()));
        return false;
    }
    // A batch of another process may have replaced the file by a new one since it was opened:
    // a journal of the old one must not be left beside the new one.
    if (!stillLinked(fd)) {
        error_ = FileMessages::tr("%1 was replaced or removed meanwhile").arg(file_.path());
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
            error_ += FileMessages::tr(" The file was left as it was.");
        else
            error_ += FileMessages::tr(" The change will be undone when the file is next opened.");
        return false;
    }
    if (!journal.retire(&error_)) {
        // The journal stays and would undo the change at the next open: undone now instead,
        // so that a failure means the file is as it was.
        QString undoError;
        if (journal.rollBack(fd, &undoError))
            error_ += FileMessages::tr(" The file was left as it was.");
        else
            error_ += FileMessages::tr(" The change will be undone when the file is next opened.");
        return false;
    }
    clear();
    return true;
}

bool RecordBatch::copyIsCheaper(qint64 originalSize) const {
    if (!shifts()) return false;
    // The journal writes the moved records twice, with a sync each time; the copy writes the
    // whole file once.
    return 2 * bytesToKeep(originalSize) >= std::max(originalSize, qint64(1));
}

bool RecordBatch::commitByCopy(int fd, qint64 originalSize, bool* outOfRoom) {
    const QString copyPath = replacementPathFor(file_.path());
    const QByteArray copyName = QFile::encodeName(copyPath);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error_ = errnoText(FileMessages::tr("Could not read %1").arg(file_.path()));
        return false;
    }
    const qint64 newSize = sizeAfter(originalSize);

    // A copy left by an interrupted commit is stale (the lock is held, so no commit is under way).
    removeStale(copyName);
    bool notRegular = false;
    Fd out = openRegular(copyPath, O_RDWR | O_CREAT | O_EXCL, st.st_mode & 07777, &notRegular);
    if (out.get() < 0) {
        error_ = openFailureText(FileMessages::tr("Could not make the new copy %1"), copyPath,
                                 notRegular);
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
        return failCopy(FileMessages::tr("Could not set the mode of %1"));

    QByteArray buf;
    for (qint64 at = 0; at < newSize;) {
        const qint64 n = std::min(CopyChunkBytes, newSize - at);
        if (!newBytes(fd, at, at + n, buf)) {
            ::unlink(copyName.constData());
            return false;
        }
        if (!stepWrite(out.get(), buf.constData(), n, at))
            return failCopy(FileMessages::tr("Could not write %1"));
        at += n;
    }
    if (!stepSync(out.get())) return failCopy(FileMessages::tr("Could not save %1"));

    // The new file is whole on disk: it takes the old one's place in one step, and the writer
    // lock goes with it (taken on the new file first, so that nobody else can take it).
    LockMove lockMove;
    if (!lockMove.prepare(fd, out.get(), &error_)) {
        ::unlink(copyName.constData());
        return false;
    }
    step();
    if (::rename(copyName.constData(), QFile::encodeName(file_.path()).constData()) != 0)
        return failCopy(FileMessages::tr("Could not put %1 in place"));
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

RecordBatch::Ranges RecordBatch::rangesWritten() const {
    const qint64 len = file_.recordLength();
    Ranges ranges;
    if (shifts()) ranges.emplace_back(qint64(shiftFirst_ - 1) * len, qint64(shiftLast_) * len);
    for (const auto& entry : pending_)
        ranges.emplace_back(qint64(entry.first - 1) * len, qint64(entry.first) * len);
    for (const auto& [at, bytes] : patches_) ranges.emplace_back(at, at + bytes.size());
    std::sort(ranges.begin(), ranges.end());
    Ranges merged;
    for (const auto& r : ranges) {
        if (!merged.empty() && r.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    return merged;
}

qint64 RecordBatch::bytesToKeep(qint64 originalSize) const {
    // Bytes past the end of the file need no copy: cutting the file back undoes them.
    qint64 kept = 0;
    for (const auto& [a, b] : rangesWritten())
        kept += std::max<qint64>(0, std::min(b, originalSize) - a);
    return kept;
}

qint64 RecordBatch::sizeAfter(qint64 originalSize) const {
    // The old length, or further when records are written past its end.
    const qint64 len = file_.recordLength();
    qint64 size = originalSize;
    if (shifts()) size = std::max(size, qint64(shiftLast_) * len);
    if (!pending_.empty()) size = std::max(size, qint64(pending_.rbegin()->first) * len);
    if (!patches_.empty())
        size = std::max(size, patches_.rbegin()->first + patches_.rbegin()->second.size());
    return size;
}

BatchImage RecordBatch::imageOf(int fd, qint64 originalSize) {
    BatchImage image;
    image.written = rangesWritten();
    image.newSize = sizeAfter(originalSize);
    image.newBytes = [this, fd](qint64 start, qint64 end, QByteArray& out) {
        return newBytes(fd, start, end, out);
    };
    return image;
}

bool RecordBatch::newBytes(int fd, qint64 start, qint64 end, QByteArray& out) {
    const qint64 len = file_.recordLength();
    out.resize(end - start);
    // Bytes a patch covers whole need nothing from the file.
    if (auto p = patches_.upper_bound(start);
        !shifts() && p != patches_.begin() &&
        std::prev(p)->first + std::prev(p)->second.size() >= end) {
        --p;
        std::memcpy(out.data(), p->second.constData() + (start - p->first), size_t(end - start));
        return true;
    }
    // The file as the shift leaves it: the records of the shift come from one record further
    // on; nothing past the old end.
    const qint64 shiftBegin = shifts() ? qint64(shiftFirst_ - 1) * len : 0;
    const qint64 shiftEnd = shifts() ? qint64(shiftLast_) * len : 0;
    for (qint64 pos = start; pos < end;) {
        const bool shifted = pos >= shiftBegin && pos < shiftEnd;
        const qint64 stop = std::min(end, shifted ? shiftEnd : pos < shiftBegin ? shiftBegin : end);
        char* to = out.data() + (pos - start);
        const qint64 got = readAt(fd, to, stop - pos, shifted ? pos + len : pos);
        if (got < 0) {
            error_ = errnoText(FileMessages::tr("Could not read %1").arg(file_.path()));
            return false;
        }
        std::memset(to + got, 0, size_t(stop - pos - got));
        pos = stop;
    }
    // Then the explicit writes and the patches.
    return overlay(out.data(), out.size(), start);
}

bool RecordBatch::overlay(char* data, qint64 size, qint64 at) {
    const qint64 len = file_.recordLength();
    const qint64 end = at + size;
    auto copy = [&](qint64 from, const char* src, qint64 n) {
        const qint64 b = std::max(from, at), e = std::min(from + n, end);
        if (b < e) std::memcpy(data + (b - at), src + (b - from), size_t(e - b));
    };
    QByteArray rec;
    for (auto it = pending_.lower_bound(int(at / len) + 1);
         it != pending_.end() && qint64(it->first - 1) * len < end; ++it) {
        if (!pendingRecord(it->second, rec)) return false;
        copy(qint64(it->first - 1) * len, rec.constData(), len);
    }
    // A patch lies within one record: one that starts a record length before `at` may reach it.
    for (auto it = patches_.lower_bound(at - len); it != patches_.end() && it->first < end; ++it)
        copy(it->first, it->second.constData(), it->second.size());
    return true;
}

void RecordBatch::clear() {
    pending_.clear();
    patches_.clear();
    inMemory_ = 0;
    scratchSize_ = 0;
    shiftFirst_ = 0;
    shiftLast_ = -1;
}

}  // namespace kavrix
