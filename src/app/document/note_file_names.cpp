#include "note_file_names.h"

#include "store/note_folder.h"

namespace kavrix {

void DeriveNames(NoteFileNames& n) {
    // The folder is the path without its last part when that part is the file's name.
    QString dir = n.CurrentFilePath;
    if (!n.CurrentFileName.isEmpty() && dir.endsWith(n.CurrentFileName))
        dir.chop(n.CurrentFileName.size());
    n.CurrentFileDir = dir;
    n.NoteFolder = noteFolderFor(dir, n.CurrentFileName);
    n.NoteFolderName = n.NoteFolder.mid(dir.size());
    n.NoteFolderName.chop(1);
    n.CategoryFilePath = n.NoteFolder + QStringLiteral("category.log");
}

}  // namespace kavrix
