#pragma once
// One writer per note file: the window that has a note file open for changes holds its writer
// lock for as long as it keeps the file open; a second window (of this process or another)
// can not get it and opens the file read-only.
//
// The lock belongs to the file, not to a name: it is a lock file in lockFolder() named after
// the note file's device and inode, so a second name of the file (a hard link) finds the same
// lock, and nothing in the library folder can remove it (a file-sync engine never sees it).
// When the store replaces the file by a new one (a batch that writes a new copy), the lock
// goes over to the new file; when something outside replaces it, stillHolds() turns false and
// relock() takes the lock of the file the name leads to now.
//
// While a process holds the lock, the writes and batches of every other process to that file
// are refused, and those of the holding process go through as usual. Readers are never held up:
// they take their shared lock per operation on the note file itself, which this lock does not
// touch.

#include <QString>
#include <memory>
#include <optional>

namespace kavrix {

namespace detail {
struct HeldLock;
}

// The lock file of the note file that `path` names now; empty when there is no such file.
QString lockPathFor(const QString& path);

class NoteFileLock {
  public:
    // Who takes the lock: written into the lock file, so that someone refused can say who has
    // the file (a window keeps it for long, a command only for its change).
    enum class Holder { Window, Command };
    // Takes the writer lock of the note file at `path`, without waiting: nullopt, with the
    // reason in `error`, when another window or program holds it or the lock file can not be
    // made. Returns once no other process is in the middle of a write. A lock file of the
    // earlier kind beside the note file ("<file>-lock") is removed. While there is no file at
    // `path`, the lock holds its name; it goes over to the file once a record file of this
    // process makes it.
    static std::optional<NoteFileLock> acquireExclusive(const QString& path,
                                                        QString* error = nullptr,
                                                        Holder as = Holder::Window);
    // Whether another process holds the writer lock of the note file at `path` (this process's
    // own lock does not count).
    static bool isLockedByOther(const QString& path);
    // Who that is: Unknown for a lock file that does not say (made by an earlier version, or
    // taken a moment ago).
    enum class OtherHolder { Nobody, Window, Command, Unknown };
    static OtherHolder otherHolder(const QString& path);

    NoteFileLock(NoteFileLock&& other) noexcept;
    NoteFileLock& operator=(NoteFileLock&& other) noexcept;
    NoteFileLock(const NoteFileLock&) = delete;
    NoteFileLock& operator=(const NoteFileLock&) = delete;
    ~NoteFileLock();

    const QString& path() const { return path_; }
    // Gives the lock up now (the destructor does the same).
    void release();
    // Whether the lock still holds the file its path names: false once that file was replaced
    // or removed outside, the lock file was removed, or the lock was released. Check before
    // each write.
    bool stillHolds() const;
    // Takes the lock of the file the path names now (after an outside replace), and lets go
    // of the old one. False, with the reason, when another window or program holds it or the
    // file is gone; the old lock is kept then.
    bool relock(QString* error = nullptr);
    // Whether the lock file still has its name in lockFolder(): false once something outside
    // removed it (a cleaner of the runtime folder, a user), when another process could take a
    // new lock file of the same name.
    bool lockFileNamed() const;
    // Makes the removed lock file anew and locks it, then lets go of the old one (nothing to do
    // while it still has its name). False, with the reason, when another process took it first.
    bool retakeLockFile(QString* error = nullptr);

  private:
    NoteFileLock(QString path, std::unique_ptr<detail::HeldLock> held);
    QString path_;
    std::unique_ptr<detail::HeldLock> held_;
};

namespace detail {
// Whether this process may write to the record file open as `fd` (at `path`): false, with the
// reason in `error`, when another process holds its writer lock. A batch asks with the file's
// exclusive per-operation lock held, so that a writer taking the lock meanwhile waits for the
// batch.
bool mayWrite(int fd, const QString& path, QString* error);

// A record file of this process made the file at `path` (open as `fd`): a writer lock of this
// process on that name goes over to the new file.
void bindCreatedFile(const QString& path, int fd);

// Carries the writer lock this process holds on a file over to the new file that replaces it
// by rename: prepare() before the rename, commit() after it succeeded. Without commit() the
// new file's lock is let go again.
class LockMove {
  public:
    LockMove();
    ~LockMove();
    LockMove(const LockMove&) = delete;
    LockMove& operator=(const LockMove&) = delete;
    // Takes the lock of the file open as `newFd` when this process holds that of `oldFd`
    // (nothing to do otherwise). False, with the reason, when it can not be taken.
    bool prepare(int oldFd, int newFd, QString* error);
    // The new file took the old one's place: the held lock is the new file's from now on.
    void commit();

  private:
    HeldLock* held_ = nullptr;
    std::unique_ptr<HeldLock> next_;
};
}  // namespace detail

}  // namespace kavrix
