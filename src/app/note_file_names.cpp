/*
 * Derives the open file's folder, library folder and category file from its path and name:
 * /d/a.kvx gives /d/, "a Library", /d/a Library/ and /d/a Library/category.log.
 */
#include "note_file_names.h"

namespace kavrix {

void DeriveNames(NoteFileNames& n) {
    QString dir = n.CurrentFilePath;
    if (!n.CurrentFileName.isEmpty()) dir.remove(n.CurrentFileName);
    n.CurrentFileDir = dir;
    QString base = n.CurrentFileName;
    base.remove(QStringLiteral(".kvx"));  // case-sensitive: X.KVX keeps its extension
    n.NoteFolderName = base + QStringLiteral(" Library");
    n.NoteFolder = n.CurrentFileDir + n.NoteFolderName + QLatin1Char('/');
    n.CategoryFilePath = n.NoteFolder + QStringLiteral("category.log");
}

}  // namespace kavrix
