#include "note_file_lock.h"

// Why a companion file ("<note file>-lock") and not a lock on the note file itself:
// - flock locks belong to an open file description. The record file opens the note file afresh
//   for each operation and takes flock locks on it (exclusive for a batch, shared for a
//   reader), so a long-lived exclusive flock on the note file would shut out the holder's own
//   batches as well as every reader.
// - An fcntl (OFD) lock on the note file would leave flock alone on a local disk, but network
//   file systems emulate flock with fcntl locks, and there the two would collide again.
//   Classic process-owned fcntl locks vanish whenever any descriptor of the file is closed,
//   which the record file does after every operation.
// A lock on a separate file never meets the per-operation locks, whatever the file system.
// Only the process that holds it must be let through, and flock can not tell processes
// apart, so the holder keeps the identity of its lock file in a table of its own.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

#include "record_io.h"

namespace kavrix {

using namespace detail;

namespace {

using FileId = std::pair<dev_t, ino_t>;

// The lock files whose lock this process holds.
std::mutex heldMutex;
std::set<FileId>& held() {
    static std::set<FileId> ids;
    return ids;
}

bool idOf(int fd, FileId& id) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

bool heldHere(const FileId& id) {
    std::lock_guard<std::mutex> guard(heldMutex);
    return held().count(id) > 0;
}

// Whether the lock file's name still leads to the file open as fd (a releasing holder removes
// the name before it lets go of the lock).
bool stillNamed(int fd, const QString& lockPath) {
    struct stat named {
    }, open{};
    return ::lstat(QFile::encodeName(lockPath).constData(), &named) == 0 &&
           ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

QString heldElsewhere(const QString& path) {
    return QStringLiteral("%1 is open for changes in another window or program.").arg(path);
}

enum class Holder { Nobody, ThisProcess, Other };

Holder holderOf(const QString& path) {
    Fd fd = openRegular(lockPathFor(path), O_RDONLY, 0);
    FileId id;
    if (fd.get() < 0 || !idOf(fd.get(), id)) return Holder::Nobody;
    if (heldHere(id)) return Holder::ThisProcess;
    if (::flock(fd.get(), LOCK_SH | LOCK_NB) == 0) return Holder::Nobody;  // closing unlocks
    return errno == EWOULDBLOCK ? Holder::Other : Holder::Nobody;
}

}  // namespace

QString lockPathFor(const QString& path) {
    return path + QStringLiteral("-lock");
}

std::optional<NoteFileLock> NoteFileLock::acquireExclusive(const QString& path, QString* error) {
    const QString lockPath = lockPathFor(path);
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    // A few rounds: a holder that lets go removes the file, and the lock taken on a file
    // without its name is worth nothing.
    for (int round = 0; round < 8; ++round) {
        bool notRegular = false;
        Fd fd = openRegular(lockPath, O_RDWR | O_CREAT, 0644, &notRegular);
        if (fd.get() < 0 && notRegular) {
            removeStale(QFile::encodeName(lockPath));  // a link is removed, never followed
            continue;
        }
        if (fd.get() < 0)
            return fail(
                openFailureText(QStringLiteral("Could not make the lock file"), lockPath, false));
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return fail(heldElsewhere(path));
            // Without locks (some network file systems) there is nothing to hold.
            if (errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL)
                return fail(errnoText(QStringLiteral("Could not lock %1").arg(path)));
        }
        if (!stillNamed(fd.get(), lockPath)) continue;
        FileId id;
        if (!idOf(fd.get(), id))
            return fail(errnoText(QStringLiteral("Could not lock %1").arg(path)));
        {
            std::lock_guard<std::mutex> guard(heldMutex);
            held().insert(id);
        }
        NoteFileLock lock(path, fd.release());
        // A write of another process that began before the lock was taken holds the note
        // file's exclusive lock until it ends: wait for it, so that the holder reads the file
        // after it.
        Fd notes = openRegular(path, O_RDONLY, 0);
        QString why;
        if (notes.get() >= 0 && !lockFile(notes.get(), LOCK_SH, &why)) return fail(why);
        return lock;
    }
    return fail(QStringLiteral("Could not lock %1: its lock file keeps changing").arg(path));
}

bool NoteFileLock::isLockedByOther(const QString& path) {
    return holderOf(path) == Holder::Other;
}

NoteFileLock::NoteFileLock(NoteFileLock&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

NoteFileLock& NoteFileLock::operator=(NoteFileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

NoteFileLock::~NoteFileLock() {
    release();
}

void NoteFileLock::release() {
    if (fd_ < 0) return;
    FileId id;
    if (idOf(fd_, id)) {
        std::lock_guard<std::mutex> guard(heldMutex);
        held().erase(id);
    }
    // The name goes first, while the lock is still held, so that nobody locks a file that is
    // about to lose its name.
    const QString lockPath = lockPathFor(path_);
    if (stillNamed(fd_, lockPath)) ::unlink(QFile::encodeName(lockPath).constData());
    ::close(fd_);
    fd_ = -1;
}

namespace detail {
bool mayWrite(const QString& path, QString* error) {
    if (holderOf(path) != Holder::Other) return true;
    if (error) *error = heldElsewhere(path) + QStringLiteral(" Nothing was written.");
    return false;
}
}  // namespace detail

}  // namespace kavrix
