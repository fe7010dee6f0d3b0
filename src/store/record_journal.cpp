#include "record_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "journal_writer.h"
#include "record_io.h"

namespace kavrix {

using namespace detail;

namespace {

// ---- Journal format -------------------------------------------------------------------------
//
// Header (64 bytes): magic "KVXJRNL1", record length (u32), run count (u32), the file's size
// before the batch (u64), bytes after the header (u64), checksum of those bytes (u64), 16
// reserved bytes, checksum of the first 56 header bytes (u64). Then the runs, each a first
// record number (u32), a record count (u32) and the original bytes of those records. All
// integers little-endian.
//
// The header is written last, after the runs are synced, so a journal whose header does not
// check out was never finished and the file was not touched. A finished batch zeroes the
// header (and syncs) before removing the journal, so a leftover is harmless from then on.

constexpr char Magic[8] = {'K', 'V', 'X', 'J', 'R', 'N', 'L', '1'};
constexpr int HeaderSize = 64;
constexpr int ChunkRecords = 32;  // records per read or write while streaming
constexpr quint32 MaxJournalRecordLength = 1 << 20;

void putU32(char* p, quint32 v) {
    for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
void putU64(char* p, quint64 v) {
    for (int i = 0; i < 8; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
quint32 getU32(const char* p) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint32(uchar(p[i]));
    return v;
}
quint64 getU64(const char* p) {
    quint64 v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | quint64(uchar(p[i]));
    return v;
}

// A fast 64-bit checksum over a byte stream fed in pieces of any size. It guards against torn
// or missing writes, not against tampering.
class Checksum {
  public:
    void add(const char* p, qint64 n) {
        total_ += quint64(n);
        while (n > 0 && filled_ > 0) {
            pending_[filled_++] = *p++;
            --n;
            if (filled_ == 8) {
                mix(word(pending_));
                filled_ = 0;
            }
        }
        for (; n >= 8; p += 8, n -= 8) mix(word(p));
        while (n-- > 0) pending_[filled_++] = *p++;
    }
    quint64 value() const {
        Checksum c = *this;
        std::memset(c.pending_ + c.filled_, 0, size_t(8 - c.filled_));
        c.mix(word(c.pending_));
        c.mix(total_);
        return c.h_;
    }

  private:
    static quint64 word(const char* p) {
        quint64 w;
        std::memcpy(&w, p, 8);
        return w;
    }
    void mix(quint64 w) {
        h_ ^= w;
        h_ *= 0x9FB21C651E98DF25ULL;
        h_ ^= h_ >> 29;
    }
    quint64 h_ = 0x243F6A8885A308D3ULL;
    quint64 total_ = 0;
    char pending_[8] = {};
    int filled_ = 0;
};

struct JournalHeader {
    quint32 recordLength = 0;
    quint32 runCount = 0;
    qint64 originalSize = 0;
    qint64 dataBytes = 0;
    quint64 dataChecksum = 0;
};

QByteArray packHeader(const JournalHeader& h) {
    QByteArray b(HeaderSize, '\0');
    char* p = b.data();
    std::memcpy(p, Magic, 8);
    putU32(p + 8, h.recordLength);
    putU32(p + 12, h.runCount);
    putU64(p + 16, quint64(h.originalSize));
    putU64(p + 24, quint64(h.dataBytes));
    putU64(p + 32, h.dataChecksum);
    Checksum c;
    c.add(p, 56);
    putU64(p + 56, c.value());
    return b;
}

bool unpackHeader(const QByteArray& b, JournalHeader& h) {
    if (b.size() < HeaderSize || std::memcmp(b.constData(), Magic, 8) != 0) return false;
    const char* p = b.constData();
    Checksum c;
    c.add(p, 56);
    if (c.value() != getU64(p + 56)) return false;
    h.recordLength = getU32(p + 8);
    h.runCount = getU32(p + 12);
    h.originalSize = qint64(getU64(p + 16));
    h.dataBytes = qint64(getU64(p + 24));
    h.dataChecksum = getU64(p + 32);
    return h.recordLength >= 1 && h.recordLength <= MaxJournalRecordLength && h.originalSize >= 0 &&
           h.dataBytes >= 0;
}

struct Run {
    quint32 first = 0;
    quint32 count = 0;
    qint64 dataOffset = 0;  // where its record bytes start in the journal
};

enum class JournalState { Incomplete, Complete, Unreadable };

// Checks a journal through: header, run layout and checksum. `runs` gets the runs of a
// complete one.
JournalState inspectJournal(int jfd, JournalHeader& h, std::vector<Run>& runs) {
    const qint64 size = sizeOf(jfd);
    if (size < 0) return JournalState::Unreadable;
    QByteArray head(HeaderSize, '\0');
    if (size < HeaderSize) return JournalState::Incomplete;
    if (!preadAll(jfd, head.data(), HeaderSize, 0)) return JournalState::Unreadable;
    if (!unpackHeader(head, h) || size - HeaderSize < h.dataBytes) return JournalState::Incomplete;
    runs.clear();
    Checksum c;
    const qint64 end = HeaderSize + h.dataBytes;
    const qint64 chunk = qint64(h.recordLength) * ChunkRecords;
    QByteArray buf;
    qint64 pos = HeaderSize;
    for (quint32 r = 0; r < h.runCount; ++r) {
        char rh[8];
        if (pos + 8 > end) return JournalState::Incomplete;
        if (!preadAll(jfd, rh, 8, pos)) return JournalState::Unreadable;
        c.add(rh, 8);
        Run run{getU32(rh), getU32(rh + 4), pos + 8};
        const qint64 bytes = qint64(run.count) * h.recordLength;
        if (run.first < 1 || run.count < 1 || run.dataOffset + bytes > end)
            return JournalState::Incomplete;
        for (qint64 done = 0; done < bytes; done += chunk) {
            const qint64 n = std::min(chunk, bytes - done);
            buf.resize(n);
            if (!preadAll(jfd, buf.data(), n, run.dataOffset + done))
                return JournalState::Unreadable;
            c.add(buf.constData(), n);
        }
        runs.push_back(run);
        pos = run.dataOffset + bytes;
    }
    if (pos != end || c.value() != h.dataChecksum) return JournalState::Incomplete;
    return JournalState::Complete;
}

// Puts the journal's records back into the file and cuts it to its former length, then retires
// the journal. Only bytes that the file had before the batch are written: a rollback never
// makes the file longer. The caller holds the exclusive lock.
bool rollBack(int fd, int jfd, const QString& jpath, const JournalHeader& h,
              const std::vector<Run>& runs, QString* error) {
    const qint64 current = sizeOf(fd);
    if (current < 0) {
        if (error) *error = errnoText(QStringLiteral("Could not read the file's size"));
        return false;
    }
    const qint64 limit = std::min(current, h.originalSize);
    const qint64 chunk = qint64(h.recordLength) * ChunkRecords;
    QByteArray buf;
    for (const Run& run : runs) {
        const qint64 start = qint64(run.first - 1) * h.recordLength;
        const qint64 bytes = qint64(run.count) * h.recordLength;
        for (qint64 done = 0; done < bytes && start + done < limit; done += chunk) {
            const qint64 n = std::min({chunk, bytes - done, limit - start - done});
            buf.resize(n);
            if (!preadAll(jfd, buf.data(), n, run.dataOffset + done)) {
                if (error) *error = errnoText(QStringLiteral("Could not read the journal"));
                return false;
            }
            if (!stepWrite(fd, buf.constData(), n, start + done)) {
                if (error) *error = errnoText(QStringLiteral("Could not restore the file"));
                return false;
            }
        }
    }
    if (current > h.originalSize) {
        step();
        if (::ftruncate(fd, h.originalSize) != 0) {
            if (error) *error = errnoText(QStringLiteral("Could not restore the file's length"));
            return false;
        }
    }
    if (!stepSync(fd)) {
        if (error) *error = errnoText(QStringLiteral("Could not sync the restored file"));
        return false;
    }
    step();
    ::unlink(QFile::encodeName(jpath).constData());
    syncDirOf(jpath);
    return true;
}

}  // namespace

// ---- Recovery -------------------------------------------------------------------------------

namespace detail {

bool journalExists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(journalPathFor(path)).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

bool recoverWith(int fd, const QString& path, QString* error) {
    const QString jpath = journalPathFor(path);
    ExclusiveLock lock(fd);
    if (!lock.acquire(error)) return false;
    if (!journalExists(path)) return true;  // another process finished first
    bool notRegular = false;
    Fd jfd = openRegular(jpath, O_RDONLY, 0, &notRegular);
    if (jfd.get() < 0) {
        if (errno == ENOENT || notRegular) return true;  // none, or not one of ours
        if (error) *error = errnoText(QStringLiteral("Could not read the journal %1").arg(jpath));
        return false;
    }
    JournalHeader h;
    std::vector<Run> runs;
    switch (inspectJournal(jfd.get(), h, runs)) {
        case JournalState::Incomplete:
            step();
            ::unlink(QFile::encodeName(jpath).constData());
            return true;
        case JournalState::Unreadable:
            if (error)
                *error = errnoText(QStringLiteral("Could not read the journal %1").arg(jpath));
            return false;
        case JournalState::Complete:
            break;
    }
    return rollBack(fd, jfd.get(), jpath, h, runs, error);
}

}  // namespace detail

QString journalPathFor(const QString& path) {
    return path + QStringLiteral("-journal");
}

bool recoverRecordFile(const QString& path, QString* error) {
    const QString jpath = journalPathFor(path);
    if (!journalExists(path)) return true;
    bool notRegular = false;
    Fd fd = openRegular(path, O_RDWR, 0644, &notRegular);
    if (fd.get() >= 0) return recoverWith(fd.get(), path, error);
    if (notRegular) {
        if (error) *error = openFailureText(QStringLiteral("Could not open"), path, true);
        return false;
    }
    const int openErrno = errno;
    if (openErrno == ENOENT) {
        ::unlink(QFile::encodeName(jpath).constData());  // its file is gone
        return true;
    }
    // The file can not be written. That only matters when the journal must be applied.
    Fd jfd = openRegular(jpath, O_RDONLY, 0);
    JournalHeader h;
    std::vector<Run> runs;
    if (jfd.get() >= 0 && inspectJournal(jfd.get(), h, runs) == JournalState::Incomplete) {
        ::unlink(QFile::encodeName(jpath).constData());
        return true;
    }
    errno = openErrno;
    if (error)
        *error = errnoText(
            QStringLiteral("%1 holds an unfinished change that can not be undone").arg(path));
    return false;
}

// ---- Writing a journal ----------------------------------------------------------------------

namespace detail {

JournalWriter::JournalWriter(const QString& filePath)
    : path_(journalPathFor(filePath)), name_(QFile::encodeName(path_)) {}

bool JournalWriter::failed(const QString& what, QString* error) {
    if (error) *error = errnoText(what.arg(path_));
    ::unlink(name_.constData());
    fd_ = Fd();
    return false;
}

bool JournalWriter::write(int fd, int recordLength, qint64 originalSize, const RecordRuns& runs,
                          QString* error) {
    // Created afresh and exclusively: whatever bears the name is not followed.
    removeStale(name_);
    bool notRegular = false;
    fd_ = openRegular(path_, O_RDWR | O_CREAT | O_EXCL, 0644, &notRegular);
    if (fd_.get() < 0) {
        if (error)
            *error =
                openFailureText(QStringLiteral("Could not create the journal"), path_, notRegular);
        return false;
    }
    const int jfd = fd_.get();
    const QByteArray blank(HeaderSize, '\0');
    if (!stepWrite(jfd, blank.constData(), HeaderSize, 0))
        return failed(QStringLiteral("Could not write the journal %1"), error);
    Checksum sum;
    qint64 pos = HeaderSize;
    QByteArray buf;
    for (const auto& [first, last] : runs) {
        char rh[8];
        putU32(rh, quint32(first));
        putU32(rh + 4, quint32(last - first + 1));
        sum.add(rh, 8);
        if (!stepWrite(jfd, rh, 8, pos))
            return failed(QStringLiteral("Could not write the journal %1"), error);
        pos += 8;
        for (qint64 n = first; n <= last; n += ChunkRecords) {
            const int count = int(std::min<qint64>(ChunkRecords, last - n + 1));
            if (!readRecords(fd, recordLength, int(n), count, buf))
                return failed(QStringLiteral("Could not read the records to keep in %1"), error);
            sum.add(buf.constData(), buf.size());
            if (!stepWrite(jfd, buf.constData(), buf.size(), pos))
                return failed(QStringLiteral("Could not write the journal %1"), error);
            pos += buf.size();
        }
    }
    if (!stepSync(jfd)) return failed(QStringLiteral("Could not sync the journal %1"), error);
    JournalHeader h;
    h.recordLength = quint32(recordLength);
    h.runCount = quint32(runs.size());
    h.originalSize = originalSize;
    h.dataBytes = pos - HeaderSize;
    h.dataChecksum = sum.value();
    const QByteArray head = packHeader(h);
    if (!stepWrite(jfd, head.constData(), HeaderSize, 0) || !stepSync(jfd))
        return failed(QStringLiteral("Could not write the journal %1"), error);
    step();
    if (!syncDirOf(path_)) return failed(QStringLiteral("Could not sync the folder of %1"), error);
    return true;
}

bool JournalWriter::rollBack(int fd, QString* error) {
    std::vector<Run> saved;
    JournalHeader check;
    return fd_.get() >= 0 && inspectJournal(fd_.get(), check, saved) == JournalState::Complete &&
           kavrix::rollBack(fd, fd_.get(), path_, check, saved, error);
}

bool JournalWriter::retire(QString* error) {
    // Zeroed before it is removed, so that a leftover can never undo the finished change.
    const QByteArray blank(HeaderSize, '\0');
    const bool retired =
        stepWrite(fd_.get(), blank.constData(), HeaderSize, 0) && stepSync(fd_.get());
    step();
    if (::unlink(name_.constData()) != 0 || (!retired && !syncDirOf(path_))) {
        if (error) *error = errnoText(QStringLiteral("Could not remove the journal %1").arg(path_));
        if (!retired) return false;  // the next open undoes the change
    }
    fd_ = Fd();
    return true;
}

}  // namespace detail

namespace testing {
QByteArray sealJournal(QByteArray journal) {
    if (journal.size() < HeaderSize) return journal;
    char* p = journal.data();
    const qint64 dataBytes = qint64(getU64(p + 24));
    Checksum data;
    if (dataBytes >= 0 && dataBytes <= journal.size() - HeaderSize) {
        data.add(p + HeaderSize, dataBytes);
        putU64(p + 32, data.value());
    }
    Checksum head;
    head.add(p, 56);
    putU64(p + 56, head.value());
    return journal;
}
}  // namespace testing

}  // namespace kavrix
