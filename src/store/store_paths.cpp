/*
 * Derives the per-user folders of the store from the XDG variables, and the hidden names it puts
 * beside a file. stateFolder is the base of journalFolder and of the fallback of lockFolder; a
 * relative XDG value is treated as unset. companionPathFor keeps a name within the 255-byte limit
 * of a path component by hashing a long one. makePrivateFolder climbs from the path to the first
 * folder that exists, then makes the missing ones from the top down.
 */
#include "store_paths.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "file_messages.h"
#include "record_io.h"

namespace kavrix {

namespace {
constexpr int MaxNameBytes = 255;

// An XDG variable counts only when it holds an absolute path.
QString absoluteFromEnv(const char* name) {
    const QString v = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(v) ? QDir::cleanPath(v) : QString();
}
}  // namespace

bool isKavrixCompanion(const QString& fileName) {
    return fileName.endsWith(QLatin1String(CompanionSuffix));
}

QString companionPathFor(const QString& path, const QString& what) {
    const QFileInfo info(path);
    QString dir = info.path();
    // A bare file name has the path ".", so its companion comes out as "./.name.what.kavrix-tmp".
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const QString tail = QLatin1Char('.') + what + QLatin1String(CompanionSuffix);
    QString name = QLatin1Char('.') + info.fileName() + tail;
    // A 250-byte name plus the dot and tail passes 255 bytes, so the name is replaced by the first
    // 32 hex digits of its SHA-256, keeping the same tail.
    if (QFile::encodeName(name).size() > MaxNameBytes) {
        const QByteArray hash =
            QCryptographicHash::hash(QFile::encodeName(info.fileName()), QCryptographicHash::Sha256)
                .toHex()
                .left(32);
        name = QLatin1Char('.') + QString::fromLatin1(hash) + tail;
    }
    return dir + name;
}

QString stateFolder() {
    QString base = absoluteFromEnv("XDG_STATE_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/kavrix");
}

QString journalFolder() {
    return stateFolder() + QStringLiteral("/journals");
}

QString lockFolder() {
    const QString runtime = absoluteFromEnv("XDG_RUNTIME_DIR");
    struct stat st {};
    // Only a runtime folder of this user: one of another user's could be read by them.
    if (!runtime.isEmpty() && ::stat(QFile::encodeName(runtime).constData(), &st) == 0 &&
        S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
        return runtime + QStringLiteral("/kavrix/locks");
    return stateFolder() + QStringLiteral("/locks");
}

QString canonicalFilePath(const QString& path) {
    // "docs/../notes/a.rec" run in /home/u becomes /home/u/notes/a.rec, then its folder is
    // canonicalized; a folder that does not exist has no canonical path, and the cleaned one is
    // used as it is.
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QString dir = QFileInfo(info.path()).canonicalFilePath();
    if (dir.isEmpty()) dir = info.path();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir + info.fileName();
}

namespace detail {
bool makePrivateFolder(const QString& path, QString* error) {
    const QString clean = QDir::cleanPath(path);
    QStringList missing;
    // Each missing folder is put at the front, so the list runs from the top down; the root or an
    // empty path ends the walk.
    for (QString p = clean; !p.isEmpty() && p != QStringLiteral("/"); p = QFileInfo(p).path()) {
        errno = 0;
        struct stat st {};
        // stat succeeding on something that is not a folder leaves errno at 0, and ENOTDIR is set
        // for the message; any error other than ENOENT also fails.
        if (::stat(QFile::encodeName(p).constData(), &st) == 0 && S_ISDIR(st.st_mode)) break;
        if (errno == ENOENT) {
            missing.prepend(p);
            continue;
        }
        if (errno == 0) errno = ENOTDIR;
        if (error) *error = errnoText(FileMessages::tr("Could not make the folder %1").arg(p));
        return false;
    }
    for (const QString& p : missing) {
        // EEXIST is accepted, as another process may have made the same folder in between.
        if (::mkdir(QFile::encodeName(p).constData(), 0700) != 0 && errno != EEXIST) {
            if (error) *error = errnoText(FileMessages::tr("Could not make the folder %1").arg(p));
            return false;
        }
        syncDirOf(p);
    }
    return true;
}
}  // namespace detail

}  // namespace kavrix
