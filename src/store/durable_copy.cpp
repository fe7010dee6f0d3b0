/*
 * Copies a file to a new name through raw descriptors and syncs it, syncs folders, and lets tests
 * make copies fail or run a hook first. copyFileSynced creates the target exclusively, copies in
 * 64 KiB blocks while reporting progress, then fsyncs; a failure once the target exists removes it
 * again.
 */
#include "durable_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "file_messages.h"
#include "work_control.h"

namespace kavrix {

namespace {
// Closes its descriptor when it leaves scope, so every return path releases both files.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

int copiesBeforeFaults = 0;
int copyFaults = 0;
std::function<void(const QString&)> copyHook;

}  // namespace

bool copyFileSynced(const QString& from, const QString& to, QString* error, WorkControl* control) {
    if (copyHook) copyHook(to);
    // While faults are pending, each call spends one pass: failFileCopies(2, 1) lets calls one and
    // two through and fails call three, leaving copyFaults at 0.
    if (copyFaults > 0 && copiesBeforeFaults-- <= 0) {
        --copyFaults;
        errno = ENOSPC;
        *error = systemFailure(FileMessages::tr("Could not write %1"), to);
        return false;
    }
    Fd in, out;
    in.fd =
        ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0) {
        *error = systemFailure(FileMessages::tr("Could not read %1"), from);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = FileMessages::tr("%1 is not a regular file.").arg(from);
        return false;
    }
    const QByteArray target = QFile::encodeName(to);
    // O_EXCL makes an existing target a failure, so the unlinks below only remove a file this call
    // created.
    out.fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out.fd < 0) {
        *error = systemFailure(FileMessages::tr("Could not create %1"), to);
        return false;
    }
    auto fail = [&](const QString& what) {
        *error = systemFailure(what, to);
        ::unlink(target.constData());
        return false;
    };
    char buffer[1 << 16];
    qint64 copied = 0;
    for (;;) {
        if (control && !control->progress(copied, st.st_size)) {
            errno = ECANCELED;
            return fail(FileMessages::tr("Stopped writing %1"));
        }
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            *error = systemFailure(FileMessages::tr("Could not read %1"), from);
            ::unlink(target.constData());
            return false;
        }
        if (n == 0) break;
        // write may store fewer bytes than asked; the loop writes the rest, and a result of zero
        // ends the copy as a failure.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return fail(FileMessages::tr("Could not write %1"));
            done += w;
        }
        copied += n;
    }
    if (::fsync(out.fd) != 0) return fail(FileMessages::tr("Could not write %1"));
    return true;
}

bool syncFolder(const QString& path) {
    Fd dir;
    dir.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

namespace testing {
void failFileCopies(int after, int count) {
    copiesBeforeFaults = after;
    copyFaults = count;
}
void onFileCopy(std::function<void(const QString& to)> hook) {
    copyHook = std::move(hook);
}
}  // namespace testing

}  // namespace kavrix
