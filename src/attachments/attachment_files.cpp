#include "attachment_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

#include "link_list.h"
#include "store/durable_copy.h"
#include "store/file_messages.h"
#include "store/scratch_files.h"

namespace kavrix {

bool isUsableAttachFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    return fi.isDir() && !fi.isSymLink();
}

FolderListing listAttachmentFiles(const QString& folder) {
    FolderListing out;
    if (!isUsableAttachFolder(folder)) return out;
    out.usable = true;
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    int position = 0;
    for (const QString& name : names) {
        ++position;
        if (name == QLatin1String(LinksLogName)) continue;
        out.files.push_back({position, name});
    }
    out.listedCount = position;
    return out;
}

QString filePictureName(const QString& fileName) {
    const QString end = fileName.right(3).toLower();
    if (end == QLatin1String("xls")) return QStringLiteral("xls");
    if (end == QLatin1String("doc")) return QStringLiteral("doc");
    if (end == QLatin1String("rtf")) return QStringLiteral("rtf");
    if (end == QLatin1String("txt")) return QStringLiteral("txt");
    if (end == QLatin1String("pdf")) return QStringLiteral("pdf");
    if (hasPictureEnding(fileName)) return QStringLiteral("picture");
    return QStringLiteral("other");
}

bool hasPictureEnding(const QString& fileName) {
    static const QStringList endings = {"jpg", "gif", "ico", "wmf", "bmp", "pcx"};
    // The picture files of today, by their whole suffix.
    static const QStringList suffixes = {".png", ".jpeg", ".webp", ".svg"};
    if (endings.contains(fileName.right(3).toLower())) return true;
    for (const QString& s : suffixes)
        if (fileName.size() > s.size() && fileName.endsWith(s, Qt::CaseInsensitive)) return true;
    return false;
}

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) return false;
    return true;
}

QString attachedFilePath(const QString& folder, const QString& name) {
    if (!isUsableAttachFolder(folder) || !isPlainFileName(name)) return {};
    const QString path = folder + QLatin1Char('/') + name;
    const QFileInfo fi(path);
    return fi.isFile() && !fi.isSymLink() ? path : QString();
}

CopyResult copyIntoFolder(const QString& source, const QString& folder, const QString& name,
                          QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return CopyResult::Failed;
    };
    if (folder.isEmpty()) return fail(FileMessages::tr("the note has no attachment folder"));
    if (!isUsableAttachFolder(folder))
        return fail(FileMessages::tr("the attachment folder %1 is missing").arg(folder));
    if (!isPlainFileName(name))
        return fail(FileMessages::tr("%1 is not a plain file name").arg(name));
    QFile in(source);
    const QFileInfo from(source);
    // What is wrong with the file chosen is said of "it"; the copy's own failures name it.
    if (!from.exists()) return fail(FileMessages::tr("it does not exist"));
    if (from.isDir()) return fail(FileMessages::tr("it is a folder, not a file"));
    if (!from.isFile()) return fail(FileMessages::tr("it is not a regular file"));
    if (!in.open(QIODevice::ReadOnly)) return fail(in.errorString());
    const QString target = folder + QLatin1Char('/') + name;
    if (QFileInfo(target).isSymLink() && !QFile::remove(target))
        return fail(FileMessages::tr("%1: can not replace the link").arg(target));
    // Written under a scratch name in the note folder and renamed over the target when
    // complete and synced: a kill leaves a hidden ".kavrix-tmp" file that sync programs are told
    // to leave alone and the next open clears, never a stray copy among the note's files.
    const QString noteFolder = QFileInfo(QDir::cleanPath(folder)).absolutePath();
    QString scratch;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        scratch = scratchPath(noteFolder, AttachKind);
        fd = ::open(QFile::encodeName(scratch).constData(),
                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(systemFailure(FileMessages::tr("Could not create %1"), target));
    markInUse(fd);
    QFile out;
    const auto dropScratch = [&](const QString& why) {
        out.close();
        ::unlink(QFile::encodeName(scratch).constData());
        ::close(fd);
        return fail(why);
    };
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return dropScratch(target + QStringLiteral(": ") + out.errorString());
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0) return dropScratch(in.errorString());
        if (n == 0) break;
        if (out.write(buffer.constData(), n) != n)
            return dropScratch(target + QStringLiteral(": ") + out.errorString());
    }
    if (!out.flush() || ::fsync(fd) != 0)
        return dropScratch(systemFailure(FileMessages::tr("Could not write %1"), target));
    out.close();
    // Still marked in use while it takes the target's name.
    if (::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(target).constData()) !=
        0)
        return dropScratch(systemFailure(FileMessages::tr("Could not write %1"), target));
    ::close(fd);
    syncFolder(folder);
    return CopyResult::Copied;
}

TrashResult moveToTrash(const QString& path, QString* error) {
    // Where Qt finds no trash folder at all it moves the file into the working folder and
    // calls that the trash; the user's own trash, made here as any desktop makes it, keeps
    // that from happening.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString trash = data + QStringLiteral("/Trash");
    const bool usable = !data.isEmpty() && QDir::isAbsolutePath(data);
    if (usable && !QFileInfo(trash).isDir() && QDir().mkpath(trash)) {
        // Only its owner may look into a trash.
        QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!usable || !QFileInfo(trash).isDir()) {
        if (error) *error = trash;
        return TrashResult::NoTrash;
    }
    QFile file(path);
    if (file.moveToTrash()) return TrashResult::Moved;
    if (error) *error = file.errorString();
    return TrashResult::Failed;
}

}  // namespace kavrix
