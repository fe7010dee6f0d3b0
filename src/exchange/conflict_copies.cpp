#include "conflict_copies.h"

#include <QDir>
#include <QFileInfo>

namespace kavrix {

namespace {
// The markers that may follow the base name, each up to the extension. `closing` is the text
// the copy's name ends with before the extension (a bracket), or empty.
struct Marker {
    const char* opening;
    const char* inside;  // a text that must appear between opening and closing, or nullptr
    const char* closing;
};
constexpr Marker Markers[] = {
    {".sync-conflict-", nullptr, ""},
    {" (", "conflicted copy", ")"},
    {"_conflict-", nullptr, ""},
    {" (SFConflict ", nullptr, ")"},
};
}  // namespace

bool isConflictCopyName(const QString& fileName, const QString& candidate) {
    if (fileName.isEmpty() || candidate == fileName) return false;
    // The extension is the last dot's part (a name without a dot has none); a leading dot only
    // hides a file.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > 0 ? fileName.mid(dot) : QString();
    const QString base = fileName.left(fileName.size() - ext.size());
    if (!candidate.startsWith(base) || !candidate.endsWith(ext)) return false;
    if (candidate.size() <= base.size() + ext.size()) return false;
    // What the sync program put between the base name and the extension.
    const QString middle = candidate.mid(base.size(), candidate.size() - base.size() - ext.size());
    for (const Marker& m : Markers) {
        const QString opening = QString::fromLatin1(m.opening);
        const QString closing = QString::fromLatin1(m.closing);
        if (!middle.startsWith(opening, Qt::CaseInsensitive)) continue;
        if (!middle.endsWith(closing)) continue;
        const qsizetype restSize = middle.size() - opening.size() - closing.size();
        if (restSize < 1) continue;
        const QString rest = middle.mid(opening.size(), restSize);
        if (m.inside && !rest.contains(QLatin1String(m.inside), Qt::CaseInsensitive)) continue;
        return true;
    }
    return false;
}

QStringList conflictCopiesOf(const QString& noteFilePath) {
    const QFileInfo file(noteFilePath);
    const QString name = file.fileName();
    QStringList copies;
    const QFileInfoList entries =
        QDir(file.absolutePath())
            .entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (e.isSymLink() || !e.isFile()) continue;
        if (isConflictCopyName(name, e.fileName())) copies << e.absoluteFilePath();
    }
    return copies;
}

}  // namespace kavrix
