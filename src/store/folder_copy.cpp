#include "folder_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "durable_copy.h"
#include "scratch_files.h"
#include "work_control.h"

namespace kavrix {

namespace {
FolderCopyResult failure(FolderCopyResult::Failure kind, const QString& path,
                         const QString& reason = {}) {
    return {kind, path, reason};
}
}  // namespace

FolderCopyResult copyFolderTree(const QString& from, const QString& to,
                                const WorkControl* control) {
    using F = FolderCopyResult::Failure;
    if (!QDir().mkpath(to)) return failure(F::MakeFolder, to);
    QStringList folders{to};
    if (QFileInfo(from).isDir()) {
        const QDir src(from);
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = to + QLatin1Char('/') + src.relativeFilePath(path);
            if (it.fileInfo().isSymLink()) continue;  // only real files and folders are copied
            if (stopRequested(control)) return failure(F::Cancelled, target);
            if (it.fileInfo().isDir()) {
                if (!QDir().mkpath(target)) return failure(F::MakeFolder, target);
                folders << target;
                continue;
            }
            // A file of the same name is replaced (a link there is removed, never followed).
            if (QFileInfo(target).isSymLink() || QFileInfo::exists(target)) QFile::remove(target);
            QString reason;
            if (!copyFileSynced(path, target, &reason)) return failure(F::CopyFile, target, reason);
        }
    }
    for (const QString& f : folders)
        if (!syncFolder(f)) return failure(F::SyncFolder, f);
    return {};
}

FolderCopyResult copyNoteFileWithFolder(const QString& fromFile, const QString& fromFolder,
                                        const QString& toFile, const QString& toFolder,
                                        WorkControl* control) {
    using F = FolderCopyResult::Failure;
    const QString folder = QDir::cleanPath(toFolder);
    // Both copies are made in one scratch folder beside their targets, marked as in use while
    // this runs: a kill leaves one hidden ".kavrix-tmp" entry that sync programs are told to
    // leave alone and the next open clears.
    const QString dir = QFileInfo(toFile).absolutePath();
    QString scratch;
    int lockFd = -1;
    for (int attempt = 0; attempt < 8 && lockFd < 0; ++attempt) {
        scratch = scratchPath(dir, NoteCopyKind);
        if (!QDir().mkdir(scratch)) continue;
        lockFd = ::open(QFile::encodeName(scratch).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lockFd < 0 || !markInUse(lockFd)) {
            if (lockFd >= 0) ::close(lockFd);
            lockFd = -1;
            QDir().rmdir(scratch);
            return failure(F::MakeFolder, dir);
        }
    }
    if (lockFd < 0) return failure(F::MakeFolder, dir);
    const QString partialFile = scratch + QLatin1Char('/') + QFileInfo(toFile).fileName();
    const QString stagingFolder = scratch + QLatin1Char('/') + QFileInfo(folder).fileName();
    struct Scratch {
        QString path;
        int fd;
        ~Scratch() {
            QDir(path).removeRecursively();
            ::close(fd);
        }
    } cleanup{scratch, lockFd};
    QString reason;
    if (!copyFileSynced(fromFile, partialFile, &reason, control)) {
        if (stopRequested(control)) return failure(F::Cancelled, toFile);
        return failure(F::CopyFile, toFile, reason);
    }
    if (FolderCopyResult r = copyFolderTree(fromFolder, stagingFolder, control); !r) {
        // Named by where the copy was to go, not by its scratch name.
        r.path.replace(stagingFolder, folder);
        return r;
    }
    // The last moment a stop leaves nothing behind: the folder is placed next.
    if (stopRequested(control)) return failure(F::Cancelled, toFile);
    if (renameNoReplace(stagingFolder, folder) != 0) return failure(F::PlaceFolder, toFolder);
    if (renameNoReplace(partialFile, toFile) != 0) {
        QDir(folder).removeRecursively();
        return failure(F::PlaceFile, toFile);
    }
    syncFolder(dir);
    return {};
}

}  // namespace kavrix
