#include "tab_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "delimited_text.h"
#include "store/durable_copy.h"

namespace kavrix {

namespace {
QString reason(const QString& what, const QString& path) {
    return QStringLiteral("%1 %2: %3")
        .arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t w = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += w;
    }
    return true;
}
}  // namespace

bool ExportTabDelimited(const QString& target, const NoteRows& table, int count, QString* error) {
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // A fresh name beside the target: made exclusively, so nothing of that name is ever
    // followed or overwritten.
    QByteArray temp = QFile::encodeName(folder + QStringLiteral("/.kavrix-export-XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = reason(QStringLiteral("Could not create a file in"), folder);
        return false;
    }
    auto fail = [&](const QString& what) {
        *error = reason(what, target);
        ::close(fd);
        ::unlink(temp.constData());
        return false;
    };
    ::fchmod(
        fd, 0644 & ~[] {
            const mode_t m = ::umask(0);
            ::umask(m);
            return m;
        }());
    QByteArray buffer;
    constexpr qsizetype Chunk = 1 << 20;
    buffer.reserve(Chunk + 2 * RecordLength);
    const int rows = qMin(count, table.count());
    for (int r = 1; r <= rows; ++r) {
        const NoteRow& row = table.row(r);
        buffer += delimitedLine(row.Title, row.Body);
        if (buffer.size() >= Chunk) {
            if (!writeAll(fd, buffer)) return fail(QStringLiteral("Could not write"));
            buffer.clear();
        }
    }
    if (!writeAll(fd, buffer) || ::fsync(fd) != 0) return fail(QStringLiteral("Could not write"));
    if (::close(fd) != 0) {
        *error = reason(QStringLiteral("Could not write"), target);
        ::unlink(temp.constData());
        return false;
    }
    if (::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        *error = reason(QStringLiteral("Could not write"), target);
        ::unlink(temp.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool ExportNoteFile(const QString& path, int lastRecord, const QString& target, QString* error) {
    NoteRows table;
    if (!readNoteRows(path, lastRecord, table, error)) return false;
    SortNoteTable(table, 1, table.count());
    return ExportTabDelimited(target, table, table.count(), error);
}

}  // namespace kavrix
