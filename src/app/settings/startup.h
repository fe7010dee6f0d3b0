#pragma once
// Start-up and exit: reading the settings, the library folder, choosing the file to open, and
// writing the window settings back.

#include <QString>

namespace kavrix {

// The file name of a command-line path: the text after the last separator before ".kvx"
// (found without regard to letter case), extension included; the whole path when it has no
// ".kvx". Both '/' and '\\' count as separators.
QString FileNameFromCommandLine(const QString& path);

// The main window's size at the first start and by Options > "&Default Startup Size" (twips).
inline constexpr int DefaultStartupWidth = 8680;
inline constexpr int DefaultStartupHeight = 5000;

// The window size as the settings store it ("Op1", "Op2"; twips, a width of 2 = maximised).
struct StoredWindowSize {
    qint16 width = DefaultStartupWidth;
    qint16 height = DefaultStartupHeight;
};

// What the start-up reads of the settings ("Op1".."Op4"; written with their defaults the first
// time): the window size to open at and the file open last.
struct StartupSettings {
    QString lastPath;  // "Op3", "Op4": the file open at the last exit
    QString lastName;
    bool maximised = false;   // the window ended maximised
    StoredWindowSize size;    // as stored; the default when too small to be usable
    bool firstStart = false;  // nothing was stored: the defaults were written just now
};
StartupSettings ReadStartupSettings();

// The library folder in the user's Documents folder (made, with the example file, when
// missing) becomes the current folder; its path, ending with '/'.
QString PrepareLibraryFolder();

// The size the exit stores after `before`: width 2 when maximised; a size that does not fit
// the stored 16-bit number keeps the value before.
StoredWindowSize NextWindowSize(StoredWindowSize before, bool maximised, int widthTwips,
                                int heightTwips);

// Writes "Op1".."Op4": the window size and the open file.
void SaveWindowSettings(StoredWindowSize size, const QString& filePath, const QString& fileName);

// Makes sure the library folder exists, copying the example file and folder into it when it
// had to be created.
void EnsureLibraryFolder(const QString& documents);

}  // namespace kavrix
