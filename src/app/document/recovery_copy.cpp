/*
 * Stores one JSON file per note file in the user's state folder, named by a hash of the note
 * file's absolute path and written through QSaveFile with owner-only permissions. read checks the
 * copy's type, size and recorded file path before taking its fields. It returns nothing when
 * neither text was marked edited.
 */
#include "recovery_copy.h"
#include "store/file_messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace kavrix {

namespace {
// The copy is small: a title and a body of at most 12,000 characters. Anything much larger is
// not ours.
constexpr qint64 MaxCopySize = 1 << 20;

QString stateHome() {
    const QString xdg = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG_STATE_HOME is used only when set and absolute; otherwise the default under the home
    // folder.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

QString keyOf(const QString& filePath) {
    // Relative and absolute names of one file give the same key, since the key is taken from the
    // absolute path.
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    // The key is the first 24 hex digits of the SHA-1 of the path's UTF-8 bytes.
    return QString::fromLatin1(
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}
}  // namespace

QString RecoveryCopy::folder() {
    return stateHome() + QStringLiteral("/kavrix/recovery");
}

QString RecoveryCopy::pathFor(const QString& filePath) {
    return folder() + QLatin1Char('/') + keyOf(filePath) + QStringLiteral(".json");
}

bool RecoveryCopy::write(const UnsavedEdits& edits, QString* error) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder())) {
        if (error) *error = FileMessages::tr("Could not make the folder %1").arg(folder());
        return false;
    }
    QJsonObject o;
    // Kept so read can refuse a copy whose key matches but whose recorded file is another.
    o[QStringLiteral("file")] = QFileInfo(edits.filePath).absoluteFilePath();
    o[QStringLiteral("record")] = edits.record;
    o[QStringLiteral("storedTitle")] = edits.storedTitle;
    o[QStringLiteral("storedBody")] = edits.storedBody;
    o[QStringLiteral("title")] = edits.title;
    o[QStringLiteral("body")] = edits.body;
    o[QStringLiteral("titleEdited")] = edits.titleEdited;
    o[QStringLiteral("bodyEdited")] = edits.bodyEdited;
    o[QStringLiteral("newNote")] = edits.newNote;
    // Written in ISO format with milliseconds and parsed back in the same format by read.
    o[QStringLiteral("when")] = edits.when.toString(Qt::ISODateWithMs);
    QSaveFile out(pathFor(edits.filePath));
    // Only the user may read what they typed.
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) < 0 || !out.commit()) {
        // Without commit, QSaveFile discards the new file and leaves the earlier copy as it was.
        if (error) *error = QStringLiteral("%1: %2").arg(out.fileName(), out.errorString());
        return false;
    }
    return true;
}

std::optional<UnsavedEdits> RecoveryCopy::read(const QString& filePath) {
    QFile in(pathFor(filePath));
    const QFileInfo info(in.fileName());
    // A symlink, a non-file or anything over MaxCopySize is refused before any bytes are read.
    if (!info.isFile() || info.isSymLink() || info.size() > MaxCopySize ||
        !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    UnsavedEdits e;
    e.filePath = o.value(QStringLiteral("file")).toString();
    if (e.filePath != QFileInfo(filePath).absoluteFilePath()) return std::nullopt;
    // The record number is narrowed to qint16 as UnsavedEdits holds it.
    e.record = qint16(o.value(QStringLiteral("record")).toInt());
    e.storedTitle = o.value(QStringLiteral("storedTitle")).toString();
    e.storedBody = o.value(QStringLiteral("storedBody")).toString();
    e.title = o.value(QStringLiteral("title")).toString();
    e.body = o.value(QStringLiteral("body")).toString();
    e.titleEdited = o.value(QStringLiteral("titleEdited")).toBool();
    e.bodyEdited = o.value(QStringLiteral("bodyEdited")).toBool();
    e.newNote = o.value(QStringLiteral("newNote")).toBool();
    e.when = QDateTime::fromString(o.value(QStringLiteral("when")).toString(), Qt::ISODateWithMs);
    // A copy with neither text edited counts as none.
    if (!e.titleEdited && !e.bodyEdited) return std::nullopt;
    return e;
}

void RecoveryCopy::remove(const QString& filePath) {
    // The result is ignored: a missing copy needs no removal.
    QFile::remove(pathFor(filePath));
}

}  // namespace kavrix
