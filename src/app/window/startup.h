#pragma once
// Start-up and exit: reading the settings, the library folder, choosing the file to open, and
// writing the window settings back.

#include <QString>

namespace kavrix {

class MDIForm1;

// The file name of a command-line path: the text after the last separator before ".kvx"
// (found without regard to letter case), extension included; the whole path when it has no
// ".kvx". Both '/' and '\\' count as separators.
QString FileNameFromCommandLine(const QString& path);

// The start-up sequence, run once by the main window's load event. `commandLine` is the
// program's argument (empty when none).
void StartUp(MDIForm1& window, const QString& commandLine);

// Writes "Op1".."Op4": the window size and the open file.
void SaveWindowSettings(const QString& filePath, const QString& fileName);

// The exit sequence: stores the window size and the open file, deletes the temporary file
// when asked (File > Exit), and ends the program.
void ExitSequence(MDIForm1& window, bool deleteTempFile);

// Sets the main window to its normal state at the default start-up size.
void DefaultStartupSize(MDIForm1& window);

// Makes sure the library folder exists, copying the example file and folder into it when it
// had to be created.
void EnsureLibraryFolder(const QString& documents);

}  // namespace kavrix
