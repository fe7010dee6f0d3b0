/*
 * Identifies a file by device, inode, size, modification time in nanoseconds and a checksum of its
 * first bytes, taken from an open descriptor or a path.
 */
#include "file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QFile>

#include "journal_format.h"
#include "record_io.h"

namespace kavrix {

using namespace detail;

namespace {
FileIdentity fromStat(const struct stat& st) {
    FileIdentity id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    // Seconds and nanoseconds in one count: 5 s and 300 ns give 5000000300.
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
    return id;
}

quint64 headCheckOf(int fd, qint64 size) {
    // At most IdentityHeadBytes from offset 0; a short read checksums only what arrived, and an
    // empty file or failed read gives the checksum of nothing.
    const qint64 n = qMin<qint64>(size, IdentityHeadBytes);
    QByteArray head(n, '\0');
    const qint64 got = n > 0 ? readAt(fd, head.data(), n, 0) : 0;
    Checksum c;
    if (got > 0) c.add(head.constData(), got);
    return c.value();
}

FileIdentity identityByName(const QString& path, bool follow) {
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    // Without follow, a path that is a symbolic link fails to open and gives an empty identity;
    // O_NONBLOCK keeps a FIFO from blocking the open.
    if (!follow) flags |= O_NOFOLLOW;
    Fd fd(::open(QFile::encodeName(path).constData(), flags));
    if (fd.get() < 0) return {};
    return identityOfFd(fd.get());
}
}  // namespace

QString FileIdentity::describe() const {
    if (!exists()) return QStringLiteral("no file");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(modifiedNs / 1000000);
    return QStringLiteral("inode %1, %2 bytes, modified %3")
        .arg(inode)
        .arg(size)
        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

FileIdentity identityOfFd(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return {};
    FileIdentity id = fromStat(st);
    // Only a regular file has contents worth checking; a FIFO must never be read here.
    if (S_ISREG(st.st_mode)) id.headCheck = headCheckOf(fd, id.size);
    return id;
}

FileIdentity identityOf(const QString& path) {
    return identityByName(path, false);
}

FileIdentity identityOfTarget(const QString& path) {
    return identityByName(path, true);
}

}  // namespace kavrix
