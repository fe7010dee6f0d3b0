#pragma once
// Start-up and exit: reading the settings, the library folder, choosing the file to open, and
// writing the window settings back.

#include <QString>

namespace kavrix {

// The file name of a command-line path: the text after the last separator before ".kvx"
// (found without regard to letter case), extension included; the whole path when it has no
// ".kvx". Both '/' and '\\' count as separators.
QString FileNameFromCommandLine(const QString& path);

// What the start-up reads of the settings ("Op1".."Op11"; written with their defaults the first
// time): the window size and the appearance go into the state; the file open last comes back.
struct StartupSettings {
    QString lastPath;  // "Op3", "Op4": the file open at the last exit
    QString lastName;
    bool maximised = false;  // the window ended maximised
};
StartupSettings ReadStartupSettings();

// The library folder in the user's Documents folder (made, with the example file, when
// missing) becomes LibraryRoot and the current folder.
void PrepareLibraryFolder();

// The window's size as the exit stores it ("Op1" 2 when maximised).
void StoreWindowSize(bool maximised, int widthTwips, int heightTwips);

// Writes "Op1".."Op4": the window size and the open file.
void SaveWindowSettings(const QString& filePath, const QString& fileName);

// Makes sure the library folder exists, copying the example file and folder into it when it
// had to be created.
void EnsureLibraryFolder(const QString& documents);

}  // namespace kavrix
