#include "note_file_lock.h"

// Why a lock file and not a lock on the note file itself:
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
//
// Why in the runtime folder, keyed by device and inode: a lock file beside the note file travels
// with a synced library and can be deleted by the sync engine under a running window; and a
// name-keyed lock lets a second name of the same file (a hard link) be opened for changes too.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "file_messages.h"
#include "record_io.h"
#include "store_paths.h"

namespace kavrix {

using namespace detail;

namespace {
using FileId = std::pair<quint64, quint64>;  // device, inode
}

namespace detail {
struct HeldLock {
    FileId note;       // the note file it locks
    QString byName;    // or, while there is no such file yet, the canonical path it will have
    QString lockPath;  // its lock file
    int fd = -1;       // the lock file, locked
    FileId lockFile;   // the lock file's identity, in the table of this process's locks
    QByteArray holder = "window\n";  // who holds it, as its lock file says
};
}  // namespace detail

namespace {

// This process's locks: the lock files it holds, and which held lock is whose note file's.
std::mutex heldMutex;
std::set<FileId>& heldFiles() {
    static std::set<FileId> ids;
    return ids;
}
std::map<FileId, HeldLock*>& byNote() {
    static std::map<FileId, HeldLock*> locks;
    return locks;
}
std::map<QString, HeldLock*>& byName() {
    static std::map<QString, HeldLock*> locks;
    return locks;
}

bool idOfFd(int fd, FileId& id) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    id = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

// The identity of the note file `path` names now (a symbolic link to it is followed).
bool idOfPath(const QString& path, FileId& id) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    id = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

QString lockFileOf(const FileId& note) {
    return lockFolder() +
           QStringLiteral("/%1-%2.lock").arg(note.first, 0, 16).arg(note.second, 0, 16);
}

// The lock file of a note file that does not exist yet, by the canonical path it will have.
QString lockFileOfName(const QString& canonical) {
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return lockFolder() + QStringLiteral("/name-") + QString::fromLatin1(hash) +
           QStringLiteral(".lock");
}

bool heldHere(const FileId& lockFile) {
    std::lock_guard<std::mutex> guard(heldMutex);
    return heldFiles().count(lockFile) > 0;
}

void remember(HeldLock* lock) {
    std::lock_guard<std::mutex> guard(heldMutex);
    heldFiles().insert(lock->lockFile);
    if (lock->byName.isEmpty())
        byNote()[lock->note] = lock;
    else
        byName()[lock->byName] = lock;
}

void forget(const HeldLock* lock) {
    std::lock_guard<std::mutex> guard(heldMutex);
    heldFiles().erase(lock->lockFile);
    auto it = byNote().find(lock->note);
    if (it != byNote().end() && it->second == lock) byNote().erase(it);
    auto named = byName().find(lock->byName);
    if (named != byName().end() && named->second == lock) byName().erase(named);
}

// Whether the lock file's name still leads to the file open as fd (a releasing holder removes
// the name before it lets go of the lock).
bool stillNamed(int fd, const QString& lockPath) {
    struct stat named {
    }, open{};
    return ::lstat(QFile::encodeName(lockPath).constData(), &named) == 0 &&
           ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Lets go of a lock: its name first, while it is still held, so that nobody locks a file that
// is about to lose its name.
void letGo(HeldLock& lock) {
    if (lock.fd < 0) return;
    if (stillNamed(lock.fd, lock.lockPath)) ::unlink(QFile::encodeName(lock.lockPath).constData());
    ::close(lock.fd);
    lock.fd = -1;
}

QString heldElsewhere(const QString& path) {
    return FileMessages::tr("%1 is open for changes in another window or program.").arg(path);
}

enum class Take { Taken, HeldElsewhere, Failed };

// Takes the lock file out.lockPath, without waiting.
Take takeLockFile(HeldLock& out, QString* error) {
    if (!makePrivateFolder(lockFolder(), nullptr)) {
        if (error)
            *error =
                errnoText(FileMessages::tr("Could not make the lock file %1").arg(out.lockPath));
        return Take::Failed;
    }
    // A few rounds: a holder that lets go removes the file, and the lock taken on a file
    // without its name is worth nothing.
    for (int round = 0; round < 8; ++round) {
        bool notRegular = false;
        Fd fd = openRegular(out.lockPath, O_RDWR | O_CREAT, 0600, &notRegular);
        if (fd.get() < 0 && notRegular) {
            removeStale(QFile::encodeName(out.lockPath));  // a link is removed, never followed
            continue;
        }
        if (fd.get() < 0) {
            if (error)
                *error = openFailureText(FileMessages::tr("Could not make the lock file %1"),
                                         out.lockPath, false);
            return Take::Failed;
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return Take::HeldElsewhere;
            // Without locks (some network file systems) there is nothing to hold.
            if (errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
                if (error)
                    *error = errnoText(FileMessages::tr("Could not lock %1").arg(out.lockPath));
                return Take::Failed;
            }
        }
        if (!stillNamed(fd.get(), out.lockPath)) continue;
        // Who holds it, for a refusal to name; a lock file that does not say still locks.
        if (::ftruncate(fd.get(), 0) == 0)
            (void)!::pwrite(fd.get(), out.holder.constData(), size_t(out.holder.size()), 0);
        if (!idOfFd(fd.get(), out.lockFile)) {
            if (error) *error = errnoText(FileMessages::tr("Could not lock %1").arg(out.lockPath));
            return Take::Failed;
        }
        out.fd = fd.release();
        return Take::Taken;
    }
    if (error)
        *error =
            FileMessages::tr("Could not lock %1: its lock file keeps changing").arg(out.lockPath);
    return Take::Failed;
}

// Takes the lock of the file `path` names now, or of the name while there is no file; the name
// is checked again once it is held.
Take takeFor(const QString& path, const QByteArray& holder, std::unique_ptr<HeldLock>& out,
             QString* error) {
    for (int round = 0; round < 8; ++round) {
        auto lock = std::make_unique<HeldLock>();
        lock->holder = holder;
        const bool exists = idOfPath(path, lock->note);
        if (!exists && errno != ENOENT) {
            if (error) *error = errnoText(FileMessages::tr("Could not lock %1").arg(path));
            return Take::Failed;
        }
        if (exists) {
            lock->lockPath = lockFileOf(lock->note);
        } else {
            lock->byName = canonicalFilePath(path);
            lock->lockPath = lockFileOfName(lock->byName);
        }
        const Take t = takeLockFile(*lock, error);
        if (t != Take::Taken) {
            if (t == Take::HeldElsewhere && error) *error = heldElsewhere(path);
            return t;
        }
        FileId now;
        const bool existsNow = idOfPath(path, now);
        if (exists ? existsNow && now == lock->note : !existsNow && errno == ENOENT) {
            out = std::move(lock);
            return Take::Taken;
        }
        letGo(*lock);  // the file was made or replaced meanwhile
    }
    if (error) *error = FileMessages::tr("Could not lock %1: the file keeps changing").arg(path);
    return Take::Failed;
}

enum class Owner { Nobody, ThisProcess, Other };

// Who holds the lock file at lockPath; for another process, what its lock file says of it.
Owner ownerOf(const QString& lockPath, QByteArray* says = nullptr) {
    Fd fd = openRegular(lockPath, O_RDONLY, 0);
    FileId id;
    if (fd.get() < 0 || !idOfFd(fd.get(), id)) return Owner::Nobody;
    if (heldHere(id)) return Owner::ThisProcess;
    if (::flock(fd.get(), LOCK_SH | LOCK_NB) == 0) return Owner::Nobody;  // closing unlocks
    if (errno != EWOULDBLOCK) return Owner::Nobody;
    if (says) {
        char text[16] = {};
        const ssize_t n = ::pread(fd.get(), text, sizeof text - 1, 0);
        *says = QByteArray(text, int(qMax<ssize_t>(n, 0)));
    }
    return Owner::Other;
}

}  // namespace

QString lockPathFor(const QString& path) {
    FileId note;
    return idOfPath(path, note) ? lockFileOf(note) : QString();
}

std::optional<NoteFileLock> NoteFileLock::acquireExclusive(const QString& path, QString* error,
                                                           Holder as) {
    std::unique_ptr<HeldLock> held;
    const QByteArray holder = as == Holder::Command ? "command\n" : "window\n";
    if (takeFor(path, holder, held, error) != Take::Taken) return std::nullopt;
    remember(held.get());
    NoteFileLock lock(path, std::move(held));
    // The earlier kind of lock file, beside the note file, locks nothing any more.
    removeStale(QFile::encodeName(path + QStringLiteral("-lock")));
    // A write of another process that began before the lock was taken holds the note file's
    // exclusive lock until it ends: wait for it, so that the holder reads the file after it.
    Fd notes = openRegular(path, O_RDONLY, 0);
    QString why;
    if (notes.get() >= 0 && !lockFile(notes.get(), LOCK_SH, &why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    return lock;
}

bool NoteFileLock::isLockedByOther(const QString& path) {
    FileId note;
    if (idOfPath(path, note)) return ownerOf(lockFileOf(note)) == Owner::Other;
    return errno == ENOENT && ownerOf(lockFileOfName(canonicalFilePath(path))) == Owner::Other;
}

NoteFileLock::OtherHolder NoteFileLock::otherHolder(const QString& path) {
    FileId note;
    QString lockPath;
    if (idOfPath(path, note))
        lockPath = lockFileOf(note);
    else if (errno == ENOENT)
        lockPath = lockFileOfName(canonicalFilePath(path));
    else
        return OtherHolder::Nobody;
    QByteArray says;
    if (ownerOf(lockPath, &says) != Owner::Other) return OtherHolder::Nobody;
    if (says == "window\n") return OtherHolder::Window;
    if (says == "command\n") return OtherHolder::Command;
    return OtherHolder::Unknown;
}

NoteFileLock::NoteFileLock(QString path, std::unique_ptr<HeldLock> held)
    : path_(std::move(path)), held_(std::move(held)) {}

NoteFileLock::NoteFileLock(NoteFileLock&& other) noexcept
    : path_(std::move(other.path_)), held_(std::move(other.held_)) {}

NoteFileLock& NoteFileLock::operator=(NoteFileLock&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        held_ = std::move(other.held_);
    }
    return *this;
}

NoteFileLock::~NoteFileLock() {
    release();
}

void NoteFileLock::release() {
    if (!held_) return;
    forget(held_.get());
    letGo(*held_);
    held_.reset();
}

bool NoteFileLock::stillHolds() const {
    if (!held_ || held_->fd < 0 || !stillNamed(held_->fd, held_->lockPath)) return false;
    FileId now;
    if (idOfPath(path_, now)) return held_->byName.isEmpty() && now == held_->note;
    return errno == ENOENT && !held_->byName.isEmpty();
}

bool NoteFileLock::lockFileNamed() const {
    return held_ && held_->fd >= 0 && stillNamed(held_->fd, held_->lockPath);
}

bool NoteFileLock::retakeLockFile(QString* error) {
    if (!held_ || held_->fd < 0) return false;
    if (lockFileNamed()) return true;
    // The old lock stays held until the new one is: no moment without a lock of this process.
    HeldLock next = *held_;
    next.fd = -1;
    const Take t = takeLockFile(next, error);
    if (t == Take::HeldElsewhere && error) *error = heldElsewhere(path_);
    if (t != Take::Taken) return false;
    forget(held_.get());
    letGo(*held_);  // its name is gone: only its descriptor is closed
    *held_ = next;
    remember(held_.get());
    return true;
}

bool NoteFileLock::relock(QString* error) {
    if (stillHolds()) return true;
    std::unique_ptr<HeldLock> next;
    const QByteArray holder = held_ ? held_->holder : QByteArray("window\n");
    if (takeFor(path_, holder, next, error) != Take::Taken) return false;
    release();
    held_ = std::move(next);
    remember(held_.get());
    return true;
}

namespace detail {

bool mayWrite(int fd, const QString& path, QString* error) {
    FileId note;
    if (!idOfFd(fd, note) || ownerOf(lockFileOf(note)) != Owner::Other) return true;
    if (error) *error = heldElsewhere(path) + FileMessages::tr(" Nothing was written.");
    return false;
}

LockMove::LockMove() = default;

LockMove::~LockMove() {
    if (!next_) return;
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        heldFiles().erase(next_->lockFile);
    }
    letGo(*next_);
}

bool LockMove::prepare(int oldFd, int newFd, QString* error) {
    FileId oldNote, newNote;
    if (!idOfFd(oldFd, oldNote) || !idOfFd(newFd, newNote)) {
        if (error) *error = errnoText(FileMessages::tr("Could not read the file"));
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        auto it = byNote().find(oldNote);
        if (it == byNote().end()) return true;  // no lock of this process to carry
        held_ = it->second;
    }
    auto next = std::make_unique<HeldLock>();
    next->note = newNote;
    next->lockPath = lockFileOf(newNote);
    next->holder = held_->holder;
    const Take t = takeLockFile(*next, error);
    if (t == Take::HeldElsewhere && error)
        *error = FileMessages::tr("The new copy is locked by another window or program.");
    if (t != Take::Taken) return false;
    // This process's own writes to the new file pass from the moment it has its name.
    std::lock_guard<std::mutex> guard(heldMutex);
    heldFiles().insert(next->lockFile);
    next_ = std::move(next);
    return true;
}

void LockMove::commit() {
    if (!next_ || !held_) return;
    forget(held_);
    letGo(*held_);
    *held_ = *next_;
    next_->fd = -1;
    next_.reset();
    remember(held_);
}

void bindCreatedFile(const QString& path, int fd) {
    HeldLock* held = nullptr;
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        auto it = byName().find(canonicalFilePath(path));
        if (it == byName().end()) return;
        held = it->second;
    }
    HeldLock next;
    if (!idOfFd(fd, next.note)) return;
    next.lockPath = lockFileOf(next.note);
    next.holder = held->holder;
    if (takeLockFile(next, nullptr) != Take::Taken) return;
    forget(held);
    letGo(*held);
    *held = next;
    remember(held);
}

}  // namespace detail

}  // namespace kavrix
