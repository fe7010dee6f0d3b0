/*
 * Builds the path of the note folder beside a note file. The folder named by today's rule is used
 * unless only the folder named by the earlier rule exists.
 */
#include "note_folder.h"

#include <QFileInfo>

namespace kavrix {

namespace {
const QString Extension = QStringLiteral(".kvx");
const QString Suffix = QStringLiteral(" Library");
}  // namespace

QString noteFolderNameFor(const QString& fileName) {
    QString base = fileName;
    if (base.endsWith(Extension)) base.chop(Extension.size());
    return base + Suffix;
}

QString earlierNoteFolderNameFor(const QString& fileName) {
    QString base = fileName;
    base.remove(Extension);
    return base + Suffix;
}

// `dir` is joined as is, so it must end with its own separator.
QString noteFolderFor(const QString& dir, const QString& fileName) {
    const QString today = dir + noteFolderNameFor(fileName);
    const QString earlier = dir + earlierNoteFolderNameFor(fileName);
    // For "a.kvx.kvx", today's name is "a.kvx Library" and the earlier one is "a Library". The
    // earlier folder wins only if the two names differ, today's folder is not a directory and the
    // earlier one is.
    if (earlier != today && !QFileInfo(today).isDir() && QFileInfo(earlier).isDir())
        return earlier + QLatin1Char('/');
    return today + QLatin1Char('/');
}

}  // namespace kavrix
