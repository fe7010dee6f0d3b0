/*
 * Writes output to a named target, refusing the input note file, any note file, a folder, and a
 * file reached through a symbolic link. planFor looks at what stands at the name: "-", or a link
 * to the file that standard output or error already writes, goes through that stream; devices and
 * FIFOs are written in place; a regular file is written to a scratch file in its folder, which
 * commit renames over the name. Calls go open, then write any number of times, then commit, which
 * checks the name again before renaming. The destructor removes a scratch file that was never
 * committed.
 */
#include "output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "store/durable_copy.h"
#include "store/file_messages.h"
#include "store/note_fields.h"
#include "store/scratch_files.h"

namespace kavrix {

namespace {
constexpr const char* OutputKind = "output";

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Two stats name the same file when device and inode both match, whatever paths led to them.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The note file test on an open file whose status is `st`.
bool holdsNoteFileAt(int fd, const struct stat& st) {
    // A file of three RecordLength records counts 3 records, the header and two more; a size that
    // is not a whole number of records is never taken for a note file.
    if (!S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size % RecordLength != 0) return false;
    const qint64 records = st.st_size / RecordLength;
    // Records past the last note may follow it (one added and never saved).
    if (records > MaxLastRecord + 1) return false;
    QByteArray header(RecordLength, '\0');
    // pread may return fewer bytes than asked, so the read loops; an interrupted call is retried,
    // and an error or end of file means no note file.
    for (qint64 done = 0; done < RecordLength;) {
        const ssize_t n = ::pread(fd, header.data() + done, size_t(RecordLength - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return looksLikeNoteHeader(header, records);
}

// The same for the regular file `st` found at `path` (links followed); false when it can not
// be read.
bool holdsNoteFileAtPath(const QByteArray& path, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return false;
    // O_NONBLOCK keeps the open from waiting if a FIFO has taken the file's place since it was
    // looked at.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat now {};
    // fstat on the open descriptor confirms it is still the file `st` describes before its header
    // is read.
    const bool holds = ::fstat(fd, &now) == 0 && sameFile(now, st) && holdsNoteFileAt(fd, now);
    ::close(fd);
    return holds;
}

// How an output is written.
struct Plan {
    enum Kind { Regular, Device, Stream };
    Kind kind = Regular;
    OutputRefusal refusal = OutputRefusal::None;
    int stream = -1;      // Stream: standard output or error
    bool exists = false;  // Regular: a file of the name exists; Device: always
    struct stat st {};    // what stands at the name (links followed)
};

Plan planFor(const QString& target, const QString& input) {
    Plan p;
    struct stat in {};
    // An input that can not be looked at never matches, so only the note-file test applies.
    const bool haveInput =
        !input.isEmpty() && ::stat(QFile::encodeName(input).constData(), &in) == 0;
    const auto refusalFor = [&](const QByteArray& path, const struct stat& st) {
        // The input is tested first, so it gives InputFile even though it is a note file too.
        if (haveInput && sameFile(st, in)) return OutputRefusal::InputFile;
        return holdsNoteFileAtPath(path, st) ? OutputRefusal::NoteFile : OutputRefusal::None;
    };
    // Standard output (or error) when it is the file at `st`, else -1.
    const auto streamOf = [](const struct stat& st) {
        for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
            struct stat s {};
            if (::fstat(fd, &s) == 0 && sameFile(s, st)) return fd;
        }
        return -1;
    };
    if (target == QLatin1String("-")) {
        p.kind = Plan::Stream;
        // Standard output is not owned here; when it is a regular file, /proc/self/fd/1 reaches
        // that file for the note-file test.
        p.stream = STDOUT_FILENO;
        // Standard output may be a file opened by the shell: never a note file either.
        if (::fstat(STDOUT_FILENO, &p.st) == 0 && S_ISREG(p.st.st_mode))
            p.refusal = refusalFor("/proc/self/fd/1", p.st);
        return p;
    }
    const QByteArray name = QFile::encodeName(target);
    struct stat st {};
    // A name with nothing at it plans a new regular file with no refusal; any other reason lstat
    // failed shows up when open tries to create the file.
    if (::lstat(name.constData(), &st) != 0) return p;  // a new file (or a reason found later)
    if (S_ISLNK(st.st_mode)) {
        struct stat to {};
        // A dangling link or a link to a folder is refused outright.
        if (::stat(name.constData(), &to) != 0 || S_ISDIR(to.st_mode)) {
            p.refusal = OutputRefusal::SymbolicLink;
            return p;
        }
        p.st = to;
        // A link to a regular file is written only through standard output or error, when it leads
        // to the file they already hold; otherwise it is refused, and it is never replaced.
        if (S_ISREG(to.st_mode)) {
            p.refusal = refusalFor(name, to);
            p.stream = streamOf(to);
            if (p.refusal == OutputRefusal::None && p.stream < 0)
                p.refusal = OutputRefusal::SymbolicLink;
            p.kind = Plan::Stream;
            return p;
        }
        // A link to anything else, such as a device or FIFO, is opened through the link and
        // written in place.
        p.kind = Plan::Device;
        p.exists = true;
        return p;
    }
    p.st = st;
    p.exists = true;
    if (S_ISDIR(st.st_mode)) {
        p.refusal = OutputRefusal::Folder;
    } else if (S_ISREG(st.st_mode)) {
        p.refusal = refusalFor(name, st);
    } else {
        // What is neither a folder nor a regular file, such as a device or FIFO, is written in
        // place.
        p.kind = Plan::Device;
    }
    return p;
}

// SIGPIPE held back while writing to a pipe whose reader is gone: the write fails with EPIPE
// and says so, instead of the signal ending the program.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        // Blocks SIGPIPE for this thread and notes whether one was already pending.
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE raised while held is taken off the pending set with a zero timeout, so
        // restoring the mask does not deliver it; one pending before is left as it was.
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec none{};
            sigtimedwait(&pipe_, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

  private:
    sigset_t pipe_, old_;
    bool wasPending_ = false;
};
}  // namespace

OutputRefusal outputRefusal(const QString& target, const QString& input) {
    return planFor(target, input).refusal;
}

QString outputRefusalText(OutputRefusal refusal, const QString& target) {
    // None gives an empty text.
    switch (refusal) {
        case OutputRefusal::None:
            break;
        case OutputRefusal::InputFile:
            return FileMessages::tr("%1 is the note file itself").arg(target);
        case OutputRefusal::NoteFile:
            return FileMessages::tr("%1 is a note file").arg(target);
        case OutputRefusal::SymbolicLink:
            return FileMessages::tr(
                       "%1 is a symbolic link, which is neither replaced nor written "
                       "through to a file")
                .arg(target);
        case OutputRefusal::Folder:
            return FileMessages::tr("%1 is a folder").arg(target);
    }
    return QString();
}

bool isStandardOutput(const QString& target) {
    if (target == QLatin1String("-")) return true;
    struct stat named {
    }, out{};
    // Both are followed through links; the name counts as standard output when it is the same
    // file.
    return ::stat(QFile::encodeName(target).constData(), &named) == 0 &&
           ::fstat(STDOUT_FILENO, &out) == 0 && sameFile(named, out);
}

bool holdsNoteFile(const QString& path) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    // stat follows links, so a link to a note file counts as one.
    return ::stat(name.constData(), &st) == 0 && holdsNoteFileAtPath(name, st);
}

OutputFile::OutputFile(QString target, QString input)
    : target_(std::move(target)), input_(std::move(input)) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0 && ownsFd_) ::close(fd_);
    // commit clears scratch_ after the rename, so only a scratch file that was never committed is
    // removed here.
    if (!scratch_.isEmpty()) ::unlink(QFile::encodeName(scratch_).constData());
}

bool OutputFile::fail(const QString& what) {
    // `what` holds %1 for the target; errno must still hold the failure when this is called.
    error_ = QStringLiteral("%1: %2").arg(what.arg(target_), systemReason(errno));
    return false;
}

bool OutputFile::refuse(OutputRefusal r) {
    refusal_ = r;
    error_ = FileMessages::tr("%1: nothing was written.").arg(outputRefusalText(r, target_));
    return false;
}

bool OutputFile::openThrough(int fd, bool owned) {
    fd_ = fd;
    ownsFd_ = owned;
    through_ = true;
    return true;
}

bool OutputFile::open() {
    const Plan plan = planFor(target_, input_);
    // A refusal is decided before anything is opened or created.
    if (plan.refusal != OutputRefusal::None) return refuse(plan.refusal);
    switch (plan.kind) {
        case Plan::Stream:
            // The stream is not owned, so commit never closes it.
            return openThrough(plan.stream, false);
        case Plan::Device: {
            // Opened as a shell's ">" opens it (a FIFO waits for its reader), but never made,
            // cut or replaced.
            const int fd =
                ::open(QFile::encodeName(target_).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) return fail(FileMessages::tr("Could not open %1"));
            struct stat now {};
            // The opened file must be the one planned and still be neither a regular file nor a
            // folder, or it is closed unwritten.
            if (::fstat(fd, &now) != 0 || !sameFile(now, plan.st) || S_ISREG(now.st_mode) ||
                S_ISDIR(now.st_mode)) {
                ::close(fd);
                errno = EAGAIN;
                error_ = FileMessages::tr(
                             "%1 changed while it was being opened: nothing was "
                             "written.")
                             .arg(target_);
                return false;
            }
            // Only block devices are synced at commit.
            syncDevice_ = S_ISBLK(now.st_mode);
            return openThrough(fd, true);
        }
        case Plan::Regular:
            return openRegular(plan.exists, plan.st.st_mode, plan.st.st_uid, plan.st.st_gid);
    }
    return false;
}

bool OutputFile::openRegular(bool exists, mode_t mode, uid_t uid, gid_t gid) {
    const QString dir = QFileInfo(target_).absolutePath();
    // Scratch files of outputs that were cut short (a killed process) go first.
    forEachLeftover(dir, OutputKind, [](const QString& path) {
        // Only regular files among the leftovers are removed.
        if (QFileInfo(path).isFile()) QFile::remove(path);
    });
    // Up to eight scratch names are tried; EEXIST draws another name, and any other error stops.
    for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
        scratch_ = scratchPath(dir, OutputKind);
        // 0666 less the umask, as any new file; an existing file's permissions are copied below.
        fd_ = ::open(QFile::encodeName(scratch_).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    // errno here is still the one from the last open.
    if (fd_ < 0) {
        scratch_.clear();
        error_ = FileMessages::tr("Could not write %1: %2").arg(target_, systemReason(errno));
        return false;
    }
    ownsFd_ = true;
    markInUse(fd_);
    replaces_ = exists;
    if (exists) {
        // The replacing file takes the old file's owner only when running as root, and the old
        // file's permission bits in any case.
        if (::geteuid() == 0 && ::fchown(fd_, uid, gid) != 0) {
            // Owned by root then: the text is still the user's to read.
        }
        ::fchmod(fd_, mode & 07777);
    }
    return true;
}

bool OutputFile::write(const char* data, qsizetype size) {
    if (fd_ < 0) {
        if (error_.isEmpty()) error_ = FileMessages::tr("%1 is not open.").arg(target_);
        return false;
    }
    std::optional<PipeSignalHeld> held;
    // SIGPIPE is held only when writing through a stream or device, where the reader may be a
    // pipe.
    if (through_) held.emplace();
    while (size > 0) {
        // write may take fewer bytes than given; the loop moves on past what was taken.
        const ssize_t w = ::write(fd_, data, size_t(size));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor handed over non-blocking: wait until it takes more.
            pollfd ready{fd_, POLLOUT, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        if (w <= 0) {
            // A write that takes nothing is given EIO, so fail reports an I/O error.
            if (w == 0) errno = EIO;
            return fail(FileMessages::tr("Could not write %1"));
        }
        data += w;
        size -= w;
    }
    return true;
}

bool OutputFile::commit() {
    if (fd_ < 0) {
        if (error_.isEmpty()) error_ = FileMessages::tr("%1 is not open.").arg(target_);
        return false;
    }
    if (through_) {
        bool ok = true;
        // EINVAL, from a device that can not be synced, does not count as a failure.
        if (syncDevice_ && ::fsync(fd_) != 0 && errno != EINVAL)
            ok = fail(FileMessages::tr("Could not write %1"));
        // An interrupted close is not reported, and a close failure is reported only when the sync
        // did not fail already.
        if (ownsFd_ && ::close(fd_) != 0 && errno != EINTR && ok)
            ok = fail(FileMessages::tr("Could not write %1"));
        fd_ = -1;
        return ok;
    }
    const bool synced = ::fsync(fd_) == 0;
    // errno is saved before close can change it, so a sync failure is the one reported.
    const int syncError = errno;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed) {
        if (!synced) errno = syncError;
        return fail(FileMessages::tr("Could not write %1"));
    }
    // What stands at the name now is looked at again: a note file or a link that appeared
    // meanwhile is not replaced either.
    const Plan now = planFor(target_, input_);
    // On a refusal or a change of kind the name is left as it was, and the scratch file stays
    // until the destructor removes it.
    if (now.refusal != OutputRefusal::None) return refuse(now.refusal);
    if (now.kind != Plan::Regular) {
        error_ = FileMessages::tr("%1 changed while it was being written: nothing was written.")
                     .arg(target_);
        return false;
    }
    // When nothing stood at the name at open, renameNoReplace fails with EEXIST if a file has
    // appeared since, instead of replacing it.
    const int renamed = replaces_ ? ::rename(QFile::encodeName(scratch_).constData(),
                                             QFile::encodeName(target_).constData())
                                  : renameNoReplace(scratch_, target_);
    if (renamed != 0) {
        if (errno == EEXIST) {
            error_ = FileMessages::tr(
                         "%1 was made by another program while the output was "
                         "written: nothing was written.")
                         .arg(target_);
            return false;
        }
        return fail(FileMessages::tr("Could not write %1"));
    }
    scratch_.clear();
    // The folder is synced so the rename is durable; its result is not checked.
    syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

bool writeOutputFile(const QString& target, const QByteArray& bytes, QString* error,
                     const QString& input, OutputRefusal* refusal) {
    OutputFile out(target, input);
    // Each step runs only when the one before succeeded; a given `refusal` is set in every case,
    // to None when none applied.
    const bool ok = out.open() && out.write(bytes) && out.commit();
    if (!ok && error) *error = out.errorString();
    if (refusal) *refusal = out.refusal();
    return ok;
}

}  // namespace kavrix
