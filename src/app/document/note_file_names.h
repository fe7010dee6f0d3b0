#pragma once
// The names that follow from the open note file's path: its folder, its note folder (the
// file's name without ".kvx" and " Library") and the category list in it.

#include <QString>

namespace kavrix {

struct NoteFileNames {
    QString CurrentFilePath;
    QString CurrentFileName;
    QString CurrentFileDir;
    QString NoteFolderName;
    QString NoteFolder;  // ends with '/'
    QString CategoryFilePath;
};

// Computes CurrentFileDir, NoteFolderName, NoteFolder and CategoryFilePath from
// CurrentFilePath and CurrentFileName.
void DeriveNames(NoteFileNames& n);

}  // namespace kavrix
