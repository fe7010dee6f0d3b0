#pragma once
// Where things are: the user's Documents folder, the program's own folder, the read-only
// example library beside the program and the per-user writable UserFiles folder.

#include <QString>

namespace kavrix {

enum class SystemFolder { Personal };  // the user's Documents folder
constexpr SystemFolder CSIDL_PERSONAL = SystemFolder::Personal;

// The path of a special folder, or an empty text when there is none.
QString FindSystemFolder(SystemFolder folder);

// The folder of the running program.
QString programFolder();
// The folder holding the example note file "Example.kvx" and its "Example Library":
// share/kavrix/UserFiles under the build tree or the installation prefix.
QString exampleFolder();
// The per-user folder where tab-delimited imports create their note files.
QString userFilesFolder();
// The folder of the program's help pages.
QString helpFolder();
// The program's own translations (kavrix_<language>.qm).
QString translationsFolder();

}  // namespace kavrix
