#pragma once
// Copies that are on the disk before they are used: a file copied and synced, and the folder
// entries that name it synced, so a crash after a rename never leaves an empty or partial copy.

#include <QString>
#include <functional>

namespace kavrix {

class WorkControl;

// Copies the regular file `from` to a new file `to` (which must not exist) and syncs it.
// Symbolic links are not followed at either end. False, with a reason, on any failure (a
// partial `to` is removed). With `control`, the bytes copied are told to it (of the file's
// size), and a stop it asks for ends the copy as a failure (errno ECANCELED).
bool copyFileSynced(const QString& from, const QString& to, QString* error,
                    WorkControl* control = nullptr);
// Syncs a folder, so the names made or renamed in it are on the disk.
bool syncFolder(const QString& path);

namespace testing {
// Lets the next `after` calls of copyFileSynced succeed and makes the `count` after them fail
// (the target is then not made), as a full or failing disk does. failFileCopies(0, 0) ends it.
void failFileCopies(int after, int count);
// Calls `hook` with the target of each file copy before it begins (none: an empty function);
// a test kills the process there to see what a kill leaves.
void onFileCopy(std::function<void(const QString& to)> hook);
}  // namespace testing

}  // namespace kavrix
