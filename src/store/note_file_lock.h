#pragma once
// One writer per note file: the window that has a note file open for changes holds its writer
// lock for as long as it keeps the file open; a second window (of this process or another)
// can not get it and opens the file read-only.
//
// While a process holds the lock, the writes and batches of every other process to that file
// are refused, and those of the holding process go through as usual. Readers are never held up:
// they take their shared lock per operation on the note file itself, which this lock does not
// touch.

#include <QString>
#include <optional>

namespace kavrix {

// The companion file that carries the lock, beside the note file.
QString lockPathFor(const QString& path);

class NoteFileLock {
  public:
    // Takes the writer lock of the note file at `path`, without waiting: nullopt, with the
    // reason in `error`, when another window or program holds it or the lock file can not be
    // made (a read-only folder, say). Returns once no other process is in the middle of a write.
    static std::optional<NoteFileLock> acquireExclusive(const QString& path,
                                                        QString* error = nullptr);
    // Whether another process holds the writer lock of the note file at `path` (this process's
    // own lock does not count).
    static bool isLockedByOther(const QString& path);

    NoteFileLock(NoteFileLock&& other) noexcept;
    NoteFileLock& operator=(NoteFileLock&& other) noexcept;
    NoteFileLock(const NoteFileLock&) = delete;
    NoteFileLock& operator=(const NoteFileLock&) = delete;
    ~NoteFileLock();

    const QString& path() const { return path_; }
    // Gives the lock up now (the destructor does the same).
    void release();

  private:
    NoteFileLock(QString path, int fd) : path_(std::move(path)), fd_(fd) {}
    QString path_;
    int fd_ = -1;
};

namespace detail {
// Whether this process may write to the record file at `path`: false, with the reason in
// `error`, when another process holds its writer lock. A batch asks with the file's exclusive
// per-operation lock held, so that a writer taking the lock meanwhile waits for the batch.
bool mayWrite(const QString& path, QString* error);
}  // namespace detail

}  // namespace kavrix
