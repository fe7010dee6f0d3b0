#pragma once
// Scratch files and folders made beside the user's files while they are written (a copy of a
// note file, an export, an attached file): ".kavrix-<kind>-<16 hex digits>.kavrix-tmp", hidden,
// and covered by a sync engine's ignore pattern for "*.kavrix-tmp". The process that made one
// holds an advisory lock (flock) on it while it works, so a leftover (of a process that was
// killed) is one whose lock can be taken.

#include <QString>
#include <functional>

namespace kavrix {

// A fresh scratch name of `kind` ("output", "import") in the folder `dir` (without a trailing
// '/'); nothing of that name is made.
QString scratchPath(const QString& dir, const char* kind);
// Whether `fileName` is a scratch name of `kind`.
bool isScratchName(const QString& fileName, const char* kind);

// Marks the open scratch file or folder `fd` as in use by this process for as long as it is
// open.
bool markInUse(int fd);

// Calls `clear` with the path of each scratch file or folder of `kind` in `dir` that is a
// leftover: owned by this user, not a symbolic link, and in use by no process. The entry stays
// locked while `clear` runs, so no other process clears it at the same time.
void forEachLeftover(const QString& dir, const char* kind,
                     const std::function<void(const QString& path)>& clear);

// The scratch folder a note file and its note folder are copied into (Save As), beside them.
inline constexpr char NoteCopyKind[] = "copy";
// The scratch file an attached file is copied into, in the note folder.
inline constexpr char AttachKind[] = "attach";

// Removes the leftovers of `kind` in `dir`: a file, or a folder with all it holds (a symbolic
// link in it is removed, never followed). Only our own names, only when no process uses them.
void clearLeftovers(const QString& dir, const char* kind);

// Clears what killed processes left in the folder `dir` of an opened note file and in its note
// folder `noteFolder`: the scratch entries that nothing finishes later (copies of note files,
// outputs and exports, attached files being copied).
void clearScratchLeftovers(const QString& dir, const QString& noteFolder);

// Renames `from` to `to` only when nothing has that name (renameat2 with RENAME_NOREPLACE; on
// a file system without it, a check just before the rename). 0, or -1 with errno (EEXIST when
// the name is taken).
int renameNoReplace(const QString& from, const QString& to);

}  // namespace kavrix
