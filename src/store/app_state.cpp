/*
 * Holds the one process-wide AppState and derives the open file's folder names from its path and
 * name.
 */
#include "app_state.h"

namespace kavrix {

AppState& state() {
    static AppState s;
    return s;
}

void resetState() { state() = AppState{}; }

void DeriveNames(AppState& s) {
    QString dir = s.CurrentFilePath;
    // Path /d/Notes.kvx and name Notes.kvx give /d/, then "Notes Library" and /d/Notes Library/.
    if (!s.CurrentFileName.isEmpty()) dir.remove(s.CurrentFileName);
    s.CurrentFileDir = dir;
    QString base = s.CurrentFileName;
    base.remove(QStringLiteral(".kvx"));  // case-sensitive: X.KVX keeps its extension
    s.NoteFolderName = base + QStringLiteral(" Library");
    s.NoteFolder = s.CurrentFileDir + s.NoteFolderName + QLatin1Char('/');
}

}  // namespace kavrix
