/*
 * Makes and recognizes hidden scratch names of a kind, and clears those a killed process left
 * behind. scratchPath puts a random 64-bit number into the name, and isScratchName accepts only
 * that exact shape, so forEachLeftover ignores anything the glob matches by chance. A working
 * process keeps an exclusive flock on its entry through markInUse. forEachLeftover treats an entry
 * whose lock it can take as abandoned, and calls its callback while still holding that lock;
 * clearLeftovers uses this to remove files and folders. renameNoReplace renames only when the
 * target name is free.
 */
#include "scratch_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace kavrix {

namespace {
const QLatin1String Suffix(".kavrix-tmp");

QString prefixOf(const char* kind) {
    return QStringLiteral(".kavrix-%1-").arg(QLatin1String(kind));
}
}  // namespace

QString scratchPath(const QString& dir, const char* kind) {
    // Padded to 16 lowercase hex digits (0xab gives "00000000000000ab"), which is the shape
    // isScratchName checks for.
    const quint64 n = QRandomGenerator::system()->generate64();
    return dir + QLatin1Char('/') + prefixOf(kind) +
           QStringLiteral("%1").arg(n, 16, 16, QLatin1Char('0')) + Suffix;
}

bool isScratchName(const QString& fileName, const char* kind) {
    const QString prefix = prefixOf(kind);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(Suffix)) return false;
    // The text between prefix and suffix: ".kavrix-copy-00000000000000ab.kavrix-tmp" leaves the 16
    // digits.
    const QStringView digits =
        QStringView(fileName).mid(prefix.size(), fileName.size() - prefix.size() - Suffix.size());
    if (digits.size() != 16) return false;
    // Digits and lowercase a to f pass, as scratchPath writes them, so a name with uppercase hex
    // is not taken as one of ours.
    for (QChar c : digits)
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f'))) return false;
    return true;
}

// Non-blocking, so this returns false at once when another open file already holds the lock.
bool markInUse(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

void forEachLeftover(const QString& dir, const char* kind,
                     const std::function<void(const QString& path)>& clear) {
    // The glob only narrows the listing; isScratchName below makes the decision.
    const QStringList names =
        QDir(dir).entryList({prefixOf(kind) + QLatin1Char('*') + Suffix},
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isScratchName(name, kind)) continue;
        const QString path = dir + QLatin1Char('/') + name;
        // O_NOFOLLOW makes a symbolic link fail to open, so it is skipped; O_NONBLOCK keeps a FIFO
        // from blocking the open.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A lock that can be taken belongs to no running process: the one that made the entry
        // is gone.
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
            (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            clear(path);
        ::close(fd);
    }
}

void clearLeftovers(const QString& dir, const char* kind) {
    forEachLeftover(dir, kind, [](const QString& path) {
        struct stat st {};
        // The entry is looked at again with lstat, so a link put in its place is removed, not
        // followed.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return;
        if (S_ISDIR(st.st_mode))
            QDir(path).removeRecursively();
        else if (S_ISREG(st.st_mode))
            QFile::remove(path);
    });
}

void clearScratchLeftovers(const QString& dir, const QString& noteFolder) {
    // "output" and "export" are the kinds of the exchange's text and page exports.
    static const char* const Kinds[] = {NoteCopyKind, AttachKind, "output", "export"};
    for (const QString& d : {dir, noteFolder}) {
        const QString folder = QDir::cleanPath(d);
        // An empty argument is skipped, as is one that is not a folder or is a symbolic link.
        if (d.isEmpty() || !QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink()) continue;
        for (const char* kind : Kinds) clearLeftovers(folder, kind);
    }
}

// When the headers lack RENAME_NOREPLACE or the file system rejects the flag, an lstat check
// stands in; any other renameat2 failure is returned with its errno.
int renameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
#endif
    struct stat st {};
    if (::lstat(b.constData(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(a.constData(), b.constData());
}

}  // namespace kavrix
