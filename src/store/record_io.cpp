/*
 * POSIX helpers under the record store. They read and write whole ranges while retrying
 * interrupted calls, and read records with zeros past the end. They also close descriptors through
 * Fd, open names only when they are regular files, and take flock locks with a bounded wait. A
 * test hook numbers each step that changes the disk and can tear a write at a sector boundary. A
 * counter can make chosen syncs fail.
 */
#include "record_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <functional>

#include "file_messages.h"
#include "record_journal.h"

namespace kavrix {
namespace detail {

// Reads errno when called, so it must come straight after the failing call, before anything else
// can change errno.
QString errnoText(const QString& what) {
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(errno)));
}

// Returns the bytes read, which is fewer than `len` when the file ends first, or -1 on an error
// other than EINTR.
qint64 readAt(int fd, char* buf, qint64 len, qint64 off) {
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pread(fd, buf + done, size_t(len - done), off + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

// A read cut short by the end of the file still counts as success here; only an error gives false.
bool preadAll(int fd, char* buf, qint64 len, qint64 off) {
    return readAt(fd, buf, len, off) >= 0;
}

// Keeps writing after a partial write until `len` bytes are out; any error other than EINTR
// returns false with errno set.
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

// With a record length of 100, first 3 and count 2, this reads 200 bytes at offset 200. If the
// file ends at 250, got is 50, and bytes 50 to 199 of `buf` are zeroed.
bool readRecords(int fd, int recordLength, int first, int count, QByteArray& buf) {
    const qint64 n = qint64(count) * recordLength;
    buf.resize(n);
    const qint64 got = readAt(fd, buf.data(), n, qint64(first - 1) * recordLength);
    if (got < 0) return false;
    std::memset(buf.data() + got, 0, size_t(n - got));
    return true;
}

qint64 sizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// A file whose every name has been removed has a link count of zero, while its open descriptor
// still accepts writes.
bool stillLinked(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

// Syncing the folder makes a newly created or renamed entry in it last past a crash.
bool syncDirOf(const QString& path) {
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    Fd d(::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() < 0) return false;
    // Some file systems can not sync a directory; they order their metadata anyway.
    return ::fsync(d.get()) == 0 || errno == EINVAL;
}

Fd::~Fd() {
    if (fd_ >= 0) ::close(fd_);
}

// Closes the descriptor this Fd holds before taking the other's; the self check keeps `a =
// std::move(a)` from closing a.
Fd& Fd::operator=(Fd&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.release();
    }
    return *this;
}

// ---- Opening only regular files ------------------------------------------------------------

namespace {
// lstat sees a link as itself, so a link counts as something else too; a name that does not exist
// gives false.
bool namesSomethingElse(const QByteArray& name) {
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode);
}
}  // namespace

Fd openRegular(const QString& path, int flags, unsigned mode, bool* notRegular) {
    if (notRegular) *notRegular = false;
    const QByteArray name = QFile::encodeName(path);
    auto refuse = [&] {
        if (notRegular) *notRegular = true;
        errno = EINVAL;
        return Fd();
    };
    // Checked first too, so that a device is not even opened.
    if (namesSomethingElse(name)) return refuse();
    // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps the open of a FIFO from waiting for a
    // writer.
    Fd fd(::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode)));
    if (fd.get() < 0) {
        const int err = errno;
        // ELOOP for a link, EISDIR for a folder, ENXIO for a socket: whatever took its place
        // meanwhile.
        if (err != ENOENT && err != EEXIST && namesSomethingElse(name)) return refuse();
        errno = err;
        return fd;
    }
    struct stat st {};
    // An fstat failure returns an empty Fd with fstat's errno, and notRegular stays false.
    if (::fstat(fd.get(), &st) != 0) return Fd();
    if (!S_ISREG(st.st_mode)) return refuse();
    const int fl = ::fcntl(fd.get(), F_GETFL);
    // Once the file is known to be regular, blocking I/O is restored for the reads and writes that
    // follow.
    if (fl < 0 || ::fcntl(fd.get(), F_SETFL, fl & ~O_NONBLOCK) != 0) return Fd();
    return fd;
}

QString openFailureText(const QString& what, const QString& path, bool notRegular) {
    if (notRegular) return FileMessages::tr("%1: not a regular file").arg(what.arg(path));
    return errnoText(what.arg(path));
}

// Directories are never removed, and a failed unlink is ignored.
void removeStale(const QByteArray& name) {
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(name.constData());
}

// ---- Locking --------------------------------------------------------------------------------

namespace {
// The total wait in milliseconds: at 10 ms a try, about a thousand tries before giving up.
constexpr int LockWaitMs = 10000;
}

bool lockFile(int fd, int op, QString* error) {
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, op | LOCK_NB) == 0) return true;
        // Some network file systems have no locks: then go on without.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
            return true;
        // EINTR is retried like a lock held by another process; any other error fails at once.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            if (error) *error = errnoText(FileMessages::tr("Could not lock the file"));
            return false;
        }
        if (waited >= LockWaitMs) {
            if (error) *error = FileMessages::tr("The file is being changed by another program.");
            return false;
        }
        QThread::msleep(10);
    }
}

void ExclusiveLock::release() {
    if (held_) ::flock(fd_, LOCK_UN);
    held_ = false;
}

// ---- Test hook: numbered steps that change the disk ------------------------------------------

namespace {
std::function<void(int)>& stepHook() {
    static std::function<void(int)> hook;
    return hook;
}
int stepCounter = 0;
constexpr qint64 TornSectorBytes = 512;
}  // namespace

// The counter moves only while a hook is set, so the numbering counts just the steps seen since
// the hook was installed.
void step() {
    if (stepHook()) stepHook()(++stepCounter);
}

bool stepWrite(int fd, const char* buf, qint64 len, qint64 off) {
    if (stepHook()) {
        try {
            stepHook()(++stepCounter);
        } catch (...) {
            // A crash in the middle of the write: a disk writes whole sectors, so what reached
            // it ends on a sector boundary of the file.
            const qint64 torn = (off + len / 2) / TornSectorBytes * TornSectorBytes - off;
            if (torn > 0) pwriteAll(fd, buf, torn, off);
            throw;
        }
    }
    return pwriteAll(fd, buf, len, off);
}

namespace {
int syncsBeforeFaults = 0;
int syncFaults = 0;
int syncFaultError = 0;
}  // namespace

// While faults remain, each call counts syncsBeforeFaults down. Once it has reached zero, the next
// `count` calls fail with the chosen errno. With after 2 and count 1, the first two syncs run and
// the third fails.
bool syncData(int fd) {
    if (syncFaults > 0 && syncsBeforeFaults-- <= 0) {
        --syncFaults;
        errno = syncFaultError;
        return false;
    }
    return ::fsync(fd) == 0;
}

bool stepSync(int fd) {
    step();
    return syncData(fd);
}

}  // namespace detail

namespace testing {
// Resetting the counter makes the first step after the hook is installed step 1.
void setRecordFileStepHook(std::function<void(int step)> hook) {
    detail::stepHook() = std::move(hook);
    detail::stepCounter = 0;
}

void failSyncs(int after, int count, int error) {
    detail::syncsBeforeFaults = after;
    detail::syncFaults = count;
    detail::syncFaultError = error;
}
}  // namespace testing

}  // namespace kavrix
