#include "folder_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "durable_copy.h"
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
    const QString partialFile = toFile + QStringLiteral(".partial");
    const QString folder = QDir::cleanPath(toFolder);
    const QString stagingFolder = folder + QStringLiteral(".partial");
    auto cleanup = [&] {
        QFile::remove(partialFile);
        QDir(stagingFolder).removeRecursively();
    };
    cleanup();
    QString reason;
    if (!copyFileSynced(fromFile, partialFile, &reason, control)) {
        cleanup();
        if (stopRequested(control)) return failure(F::Cancelled, toFile);
        return failure(F::CopyFile, partialFile, reason);
    }
    if (FolderCopyResult r = copyFolderTree(fromFolder, stagingFolder, control); !r) {
        cleanup();
        return r;
    }
    // The last moment a stop leaves nothing behind: the folder is placed next.
    if (stopRequested(control)) {
        cleanup();
        return failure(F::Cancelled, toFile);
    }
    if (QFileInfo::exists(folder) || !QDir().rename(stagingFolder, folder)) {
        cleanup();
        return failure(F::PlaceFolder, toFolder);
    }
    if (QFileInfo::exists(toFile) || !QFile::rename(partialFile, toFile)) {
        QDir(folder).removeRecursively();
        cleanup();
        return failure(F::PlaceFile, toFile);
    }
    syncFolder(QFileInfo(toFile).absolutePath());
    return {};
}

}  // namespace kavrix
