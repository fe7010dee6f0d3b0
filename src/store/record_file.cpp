#include "record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

namespace kavrix {

namespace {

// ---- Plain I/O ------------------------------------------------------------------------------

QString errnoText(const QString& what) {
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(errno)));
}

// Reads up to len bytes at off; the bytes past the end of the file are left as they were.
bool preadAll(int fd, char* buf, qint64 len, qint64 off) {
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pread(fd, buf + done, size_t(len - done), off + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        done += n;
    }
    return true;
}

bool pwriteAll(int fd, const char* buf, qint64 len, qint64 off) {
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pwrite(fd, buf + done, size_t(len - done), off + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += n;
    }
    return true;
}

qint64 sizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

bool stillLinked(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

// A journal is a plain file; anything else of that name is not one of ours.
bool journalExists(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(journalPathFor(path)).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Makes a created or removed directory entry durable.
bool syncDirOf(const QString& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    Fd d(::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() < 0) return false;
    // Some file systems can not sync a directory; they order their metadata anyway.
    return ::fsync(d.get()) == 0 || errno == EINVAL;
}

// ---- Locking --------------------------------------------------------------------------------

constexpr int LockWaitMs = 10000;

// Waits (a bounded time) for an advisory lock on the whole file.
bool lockFile(int fd, int op, QString* error) {
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, op | LOCK_NB) == 0) return true;
        // Some network file systems have no locks: then go on without.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            if (error) *error = errnoText(QStringLiteral("Could not lock the file"));
            return false;
        }
        if (waited >= LockWaitMs) {
            if (error) *error = QStringLiteral("The file is being changed by another program.");
            return false;
        }
        QThread::msleep(10);
    }
}

class ExclusiveLock {
  public:
    explicit ExclusiveLock(int fd) : fd_(fd) {}
    ~ExclusiveLock() {
        if (held_) ::flock(fd_, LOCK_UN);
    }
    bool acquire(QString* error) { return held_ = lockFile(fd_, LOCK_EX, error); }

  private:
    int fd_;
    bool held_ = false;
};

// ---- Test hook: numbered steps that change the disk ------------------------------------------

std::function<void(int)>& stepHook() {
    static std::function<void(int)> hook;
    return hook;
}
int stepCounter = 0;

void step() {
    if (stepHook()) stepHook()(++stepCounter);
}

bool stepWrite(int fd, const char* buf, qint64 len, qint64 off) {
    if (stepHook()) {
        try {
            stepHook()(++stepCounter);
        } catch (...) {
            pwriteAll(fd, buf, len / 2, off);  // a crash in the middle of the write
            throw;
        }
    }
    return pwriteAll(fd, buf, len, off);
}

bool stepSync(int fd) {
    step();
    return ::fsync(fd) == 0;
}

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

// Recovery with the file open for writing: takes the exclusive lock, then rolls back a
// complete journal or drops an incomplete one.
bool recoverWith(int fd, const QString& path, QString* error) {
    const QString jpath = journalPathFor(path);
    ExclusiveLock lock(fd);
    if (!lock.acquire(error)) return false;
    if (!journalExists(path)) return true;  // another process finished first
    Fd jfd(::open(QFile::encodeName(jpath).constData(), O_RDONLY | O_CLOEXEC));
    if (jfd.get() < 0) {
        if (errno == ENOENT) return true;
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
    if (!rollBack(fd, jfd.get(), jpath, h, runs, error)) return false;
    return true;
}

// Reads `count` records from `first` on into buf, zeros past the end of the file.
bool readRecords(int fd, int recordLength, int first, int count, QByteArray& buf) {
    const qint64 n = qint64(count) * recordLength;
    buf.resize(n);
    std::memset(buf.data(), 0, size_t(n));
    return preadAll(fd, buf.data(), n, qint64(first - 1) * recordLength);
}

}  // namespace

// ---- RecordFile -----------------------------------------------------------------------------

QString journalPathFor(const QString& path) {
    return path + QStringLiteral("-journal");
}

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::fail(const QString& what) {
    error_ = errnoText(QStringLiteral("%1 %2").arg(what, path_));
    return false;
}

bool RecordFile::open() {
    close();
    readOnly_ = false;
    const QByteArray p = QFile::encodeName(path_);
    fd_ = ::open(p.constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
        // A journal without its file belongs to a file that is gone: it must not be applied to
        // the new one.
        ::unlink(QFile::encodeName(journalPathFor(path_)).constData());
        fd_ = ::open(p.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ >= 0 && !syncDirOf(path_)) {
            fail(QStringLiteral("Could not sync the folder of"));
            close();
            return false;
        }
        if (fd_ < 0 && errno == EEXIST) fd_ = ::open(p.constData(), O_RDWR | O_CLOEXEC);
    }
    if (fd_ < 0) return fail(QStringLiteral("Could not open"));
    if (journalExists(path_) && !recoverWith(fd_, path_, &error_)) {
        close();
        return false;
    }
    return true;
}

bool RecordFile::openReadOnly() {
    close();
    readOnly_ = true;
    if (!recoverRecordFile(path_, &error_)) return false;
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return fail(QStringLiteral("Could not open"));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : errno;
        fail(QStringLiteral("Could not open"));
        close();
        return false;
    }
    if (!lockFile(fd_, LOCK_SH, &error_)) {
        close();
        return false;
    }
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::readRecord(int n, QByteArray& out) {
    out = QByteArray(recordLength_, '\0');
    if (fd_ < 0 || n < 1) {
        error_ = QStringLiteral("Could not read record %1 of %2: not open").arg(n).arg(path_);
        return false;
    }
    if (!preadAll(fd_, out.data(), recordLength_, qint64(n - 1) * recordLength_)) {
        out.fill('\0');
        return fail(QStringLiteral("Could not read record %1 of").arg(n));
    }
    return true;
}

QByteArray RecordFile::read(int n) {
    QByteArray rec;
    readRecord(n, rec);
    return rec;
}

bool RecordFile::writeNoSync(int n, const QByteArray& record) {
    if (fd_ < 0 || readOnly_ || n < 1) {
        error_ = QStringLiteral("Could not write record %1 of %2: not open for writing")
                     .arg(n)
                     .arg(path_);
        return false;
    }
    QByteArray rec = record.left(recordLength_);
    if (rec.size() < recordLength_) rec.append(recordLength_ - rec.size(), '\0');
    if (!pwriteAll(fd_, rec.constData(), recordLength_, qint64(n - 1) * recordLength_))
        return fail(QStringLiteral("Could not write record %1 of").arg(n));
    return true;
}

bool RecordFile::sync() {
    if (fd_ < 0) return false;
    if (::fsync(fd_) != 0) return fail(QStringLiteral("Could not save"));
    // Writing into a file that was deleted meanwhile succeeds, and the data is lost.
    if (!stillLinked(fd_)) {
        error_ = QStringLiteral("Could not save %1: the file was removed").arg(path_);
        return false;
    }
    return true;
}

bool RecordFile::write(int n, const QByteArray& record) {
    return writeNoSync(n, record) && sync();
}

qint64 RecordFile::fileSize() const {
    return fd_ < 0 ? 0 : std::max<qint64>(sizeOf(fd_), 0);
}

int RecordFile::recordsPresent() const {
    const qint64 s = fileSize();
    return int(std::min<qint64>((s + recordLength_ - 1) / recordLength_, INT_MAX));
}

// ---- Recovery -------------------------------------------------------------------------------

bool recoverRecordFile(const QString& path, QString* error) {
    const QString jpath = journalPathFor(path);
    if (!journalExists(path)) return true;
    Fd fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    if (fd.get() >= 0) return recoverWith(fd.get(), path, error);
    const int openErrno = errno;
    if (openErrno == ENOENT) {
        ::unlink(QFile::encodeName(jpath).constData());  // its file is gone
        return true;
    }
    // The file can not be written. That only matters when the journal must be applied.
    Fd jfd(::open(QFile::encodeName(jpath).constData(), O_RDONLY | O_CLOEXEC));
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

namespace testing {
void setRecordFileStepHook(std::function<void(int step)> hook) {
    stepHook() = std::move(hook);
    stepCounter = 0;
}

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

// ---- RecordBatch ----------------------------------------------------------------------------

namespace {
// Pending writes past this many bytes go to the scratch file.
constexpr qint64 SpillBytes = 8 << 20;

// An unnamed file in the record file's folder (where there is room for the file itself).
int openScratch(const QString& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
#ifdef O_TMPFILE
    const int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
#endif
    const QByteArray name = QFile::encodeName(path + QStringLiteral("-pending"));
    const int named = ::open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (named >= 0) ::unlink(name.constData());
    return named;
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
    QByteArray buf;
    // Ascending, so each source record is read before anything overwrites it.
    for (int n = shifts() ? shiftFirst_ : 1; shifts() && n <= shiftLast_; n += ChunkRecords) {
        const int count = std::min(ChunkRecords, shiftLast_ - n + 1);
        if (!readRecords(fd, len, n + 1, count, buf))
            return file_.fail(QStringLiteral("Could not read record %1 of").arg(n + 1));
        if (!stepWrite(fd, buf.constData(), buf.size(), qint64(n - 1) * len))
            return file_.fail(QStringLiteral("Could not write record %1 of").arg(n));
    }
    QByteArray rec;
    for (const auto& [n, p] : pending_) {
        if (!pendingRecord(p, rec) || !stepWrite(fd, rec.constData(), len, qint64(n - 1) * len))
            return file_.fail(QStringLiteral("Could not write record %1 of").arg(n));
    }
    step();
    if (::fsync(fd) != 0) return file_.fail(QStringLiteral("Could not save"));
    if (!stillLinked(fd)) {
        file_.error_ = QStringLiteral("Could not save %1: the file was removed").arg(file_.path_);
        return false;
    }
    return true;
}

bool RecordBatch::commit() {
    if (lost_) return false;  // error_ says which pending write was lost
    error_.clear();
    if (pending_.empty() && !shifts()) return true;
    if (!file_.isOpen() || file_.isReadOnly()) {
        error_ = QStringLiteral("%1 is not open for writing").arg(file_.path());
        return false;
    }
    if (!pending_.empty() && pending_.begin()->first < 1) {
        error_ = QStringLiteral("Record numbers start at 1");
        return false;
    }
    const int fd = file_.fd_;
    const int len = file_.recordLength();
    ExclusiveLock lock(fd);
    if (!lock.acquire(&error_)) return false;
    const qint64 originalSize = sizeOf(fd);
    if (originalSize < 0) {
        error_ = errnoText(QStringLiteral("Could not read the size of %1").arg(file_.path()));
        return false;
    }

    // The records to keep: those written that the file already has. Records past its end need
    // no copy; cutting the file back to its length undoes them.
    const qint64 present = (originalSize + len - 1) / len;
    std::vector<std::pair<qint64, qint64>> ranges;  // first, last
    if (shifts()) ranges.emplace_back(shiftFirst_, shiftLast_);
    for (const auto& entry : pending_) ranges.emplace_back(entry.first, entry.first);
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<qint64, qint64>> runs;
    for (auto [a, b] : ranges) {
        b = std::min(b, present);
        if (a > b) continue;
        if (!runs.empty() && a <= runs.back().second + 1)
            runs.back().second = std::max(runs.back().second, b);
        else
            runs.emplace_back(a, b);
    }

    const QString jpath = journalPathFor(file_.path());
    const QByteArray jname = QFile::encodeName(jpath);
    {
        Fd jfd(::open(jname.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (jfd.get() < 0) {
            error_ = errnoText(QStringLiteral("Could not create the journal %1").arg(jpath));
            return false;
        }
        auto journalFailed = [&](const QString& what) {
            error_ = errnoText(what.arg(jpath));
            ::unlink(jname.constData());
            return false;
        };
        const QByteArray blank(HeaderSize, '\0');
        if (!stepWrite(jfd.get(), blank.constData(), HeaderSize, 0))
            return journalFailed(QStringLiteral("Could not write the journal %1"));
        Checksum sum;
        qint64 pos = HeaderSize;
        QByteArray buf;
        for (const auto& [first, last] : runs) {
            char rh[8];
            putU32(rh, quint32(first));
            putU32(rh + 4, quint32(last - first + 1));
            sum.add(rh, 8);
            if (!stepWrite(jfd.get(), rh, 8, pos))
                return journalFailed(QStringLiteral("Could not write the journal %1"));
            pos += 8;
            for (qint64 n = first; n <= last; n += ChunkRecords) {
                const int count = int(std::min<qint64>(ChunkRecords, last - n + 1));
                if (!readRecords(fd, len, int(n), count, buf))
                    return journalFailed(
                        QStringLiteral("Could not read the records to keep in %1"));
                sum.add(buf.constData(), buf.size());
                if (!stepWrite(jfd.get(), buf.constData(), buf.size(), pos))
                    return journalFailed(QStringLiteral("Could not write the journal %1"));
                pos += buf.size();
            }
        }
        if (!stepSync(jfd.get()))
            return journalFailed(QStringLiteral("Could not sync the journal %1"));
        JournalHeader h;
        h.recordLength = quint32(len);
        h.runCount = quint32(runs.size());
        h.originalSize = originalSize;
        h.dataBytes = pos - HeaderSize;
        h.dataChecksum = sum.value();
        const QByteArray head = packHeader(h);
        if (!stepWrite(jfd.get(), head.constData(), HeaderSize, 0) || !stepSync(jfd.get()))
            return journalFailed(QStringLiteral("Could not write the journal %1"));
        step();
        if (!syncDirOf(jpath))
            return journalFailed(QStringLiteral("Could not sync the folder of %1"));

        // The journal is safe on disk: now the file may change.
        if (!apply()) {
            error_ = file_.errorString();
            std::vector<Run> saved;
            JournalHeader check;
            QString undoError;
            if (inspectJournal(jfd.get(), check, saved) == JournalState::Complete &&
                rollBack(fd, jfd.get(), jpath, check, saved, &undoError))
                error_ += QStringLiteral(" The file was left as it was.");
            else
                error_ +=
                    QStringLiteral(" The change will be undone when the file is next opened.");
            return false;
        }

        // Done: retire the journal before removing it, so that a leftover can never undo the
        // finished change.
        const bool retired =
            stepWrite(jfd.get(), blank.constData(), HeaderSize, 0) && stepSync(jfd.get());
        step();
        if (::unlink(jname.constData()) != 0 || (!retired && !syncDirOf(jpath))) {
            error_ = errnoText(QStringLiteral("Could not remove the journal %1").arg(jpath));
            if (!retired) return false;  // the next open undoes the change
        }
    }
    pending_.clear();
    inMemory_ = 0;
    scratchSize_ = 0;
    shiftFirst_ = 0;
    shiftLast_ = -1;
    return true;
}

}  // namespace kavrix
