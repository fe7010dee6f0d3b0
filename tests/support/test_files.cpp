/*
 * Test helpers that read or overwrite whole files through QFile, decode one record of a note file
 * through RecordFile, make a character device or FIFO for a program under test to write to, and
 * classify what stands at a path with lstat. The device and FIFO helpers create nodes with POSIX
 * calls and do not remove them, except a freshly made device node that fails its probe write,
 * which is unlinked at once.
 */
#include "test_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>

#include "store/record_file.h"

namespace kavrix::test {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives an empty array, just as an empty file does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Truncate happens at open, so a short write still leaves the old content gone while the
    // result is false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

NoteRecord noteRecordAt(const QString& path, int n) {
    RecordFile f(path, RecordLength);
    f.openReadOnly();
    return unpackNoteRecord(f.read(n));
}

QString deviceNode(const QString& dir, const QString& which) {
    const bool full = which == QLatin1String("full");
    const QString own = dir + QStringLiteral("/dev-") + which;
    const QByteArray name = QFile::encodeName(own);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, full ? 7 : 3)) == 0) {
        // A node that can not be opened (a file system mounted nodev) is no use.
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        // The probe write must succeed on the "null" node and fail on the "full" one, so its
        // outcome is compared with `full`: for "full", a failed write gives false != true, which
        // counts as working.
        const bool works = fd >= 0 && (::write(fd, "x", 1) == 1) != full;
        if (fd >= 0) ::close(fd);
        if (works) return own;
        ::unlink(name.constData());
    }
    // Reached when mknod fails (as it does without root) or the probe fails.
    return QStringLiteral("/dev/") + which;
}

FifoCatch::FifoCatch(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0644) == 0)
        fd_ = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

FifoCatch::~FifoCatch() {
    if (fd_ >= 0) ::close(fd_);
}

QByteArray FifoCatch::arrived() {
    QByteArray got;
    char buf[4096];
    // With O_NONBLOCK an empty pipe makes read return -1, which ends the loop instead of blocking.
    for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buf, sizeof buf)) > 0;) got.append(buf, n);
    return got;
}

char fileKind(const QString& path) {
    struct stat st {};
    // lstat reports a link itself as 'l' instead of its target; any failure, including no such
    // path, gives 0.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return 'f';
    if (S_ISDIR(st.st_mode)) return 'd';
    if (S_ISLNK(st.st_mode)) return 'l';
    if (S_ISFIFO(st.st_mode)) return 'p';
    if (S_ISCHR(st.st_mode)) return 'c';
    return '?';
}

}  // namespace kavrix::test
