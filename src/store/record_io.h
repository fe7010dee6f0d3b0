#pragma once
// Plain file I/O shared by the record file, its journal and its batch: whole reads and writes
// at an offset, syncing, advisory locks, and the numbered steps a crash test can stop at.
// Internal to the store.

#include <sys/file.h>
#include <QByteArray>
#include <QString>

namespace kavrix::detail {

// "what: the text of errno".
QString errnoText(const QString& what);

// Reads up to len bytes at off: the number read, short only at the end of the file; -1 on an
// error.
qint64 readAt(int fd, char* buf, qint64 len, qint64 off);
// Reads up to len bytes at off; the bytes past the end of the file are left as they were.
bool preadAll(int fd, char* buf, qint64 len, qint64 off);
bool pwriteAll(int fd, const char* buf, qint64 len, qint64 off);
// Reads `count` records from `first` on into buf, zeros past the end of the file.
bool readRecords(int fd, int recordLength, int first, int count, QByteArray& buf);

// The file's size, -1 when it can not be told.
qint64 sizeOf(int fd);
// False once the open file has lost its last name.
bool stillLinked(int fd);
// Makes a created or removed directory entry durable.
bool syncDirOf(const QString& path);

// An open descriptor, closed with its owner.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept : fd_(o.release()) {}
    Fd& operator=(Fd&& o) noexcept;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

// Opens `path` with `flags` (O_CLOEXEC added) only when it is a regular file: a symbolic link
// in its last component is never followed (so a dangling one never makes a file appear
// elsewhere), and a FIFO or a device is refused without blocking on it (O_NONBLOCK while
// opening, cleared after). On failure the Fd is empty and errno tells why; `notRegular`, when
// given, says the name was refused for what it is.
Fd openRegular(const QString& path, int flags, unsigned mode = 0644, bool* notRegular = nullptr);
// "what path: reason" for a failed openRegular; `what` names the path as its last placeholder
// ("Could not open %1").
QString openFailureText(const QString& what, const QString& path, bool notRegular);
// Removes a leftover of that name so that it can be created exclusively; a symbolic link is
// removed itself, never followed. A folder is left alone (the creation then fails).
void removeStale(const QByteArray& name);

// Waits (a bounded time) for an advisory lock (flock) on the whole file.
bool lockFile(int fd, int op, QString* error);

// The exclusive flock of one operation; released when it goes out of scope.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(int fd) : fd_(fd) {}
    ~ExclusiveLock() { release(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    bool acquire(QString* error) { return held_ = lockFile(fd_, LOCK_EX, error); }
    void release();

  private:
    int fd_;
    bool held_ = false;
};

// The steps of a commit or a recovery that change the disk, each announced to the test hook
// first (see testing::setRecordFileStepHook).
void step();
bool stepWrite(int fd, const char* buf, qint64 len, qint64 off);
bool stepSync(int fd);
// fsync, or the failure a test asked for (testing::failNextSyncs).
bool syncData(int fd);

}  // namespace kavrix::detail
