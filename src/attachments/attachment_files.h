#pragma once
// The files of an attachment folder: the listing the files tree shows, the picture each file
// gets by its ending, copying a file into the folder and moving one to the trash.

#include <QString>
#include <vector>

namespace kavrix {

// One listed file: its position in the listing (from 1, "Links.log" counted too) and name.
struct ListedFile {
    int Position = 0;
    QString Name;
    bool operator==(const ListedFile&) const = default;
};

struct FolderListing {
    bool usable = false;            // the folder exists as a real folder
    std::vector<ListedFile> files;  // without "Links.log"
    int listedCount = 0;            // files listed, "Links.log" included
};

// True when `path` is an existing folder that is not a symbolic link.
bool isUsableAttachFolder(const QString& path);

// Lists the plain files of an attachment folder sorted by name: no subfolders, no hidden files
// and no symbolic links (which could lead outside the note folder). "Links.log" is counted but
// not returned.
FolderListing listAttachmentFiles(const QString& folder);

// The tree picture for a file name by its last three characters in lower case: "xls", "doc",
// "rtf", "txt", "pdf", "picture" (jpg, gif, ico, wmf, bmp, pcx, and the names ending in
// ".png", ".jpeg", ".webp" or ".svg") or "other".
QString filePictureName(const QString& fileName);
// True for the picture endings that the editor previews.
bool hasPictureEnding(const QString& fileName);

// True when `name` is a plain file name that may be used inside an attachment folder.
bool isPlainFileName(const QString& name);

// The path of `name` in `folder` when it is a plain file name of an existing regular file
// there (not a link), else an empty text.
QString attachedFilePath(const QString& folder, const QString& name);

enum class CopyResult { Copied, Failed };
// Copies `source` into `folder` as `name`, replacing a file of that name only once the copy
// is complete: a failed copy leaves the folder as it was, and `error` gives the system's
// reason (naming the copy when the copy failed, else about the source).
CopyResult copyIntoFolder(const QString& source, const QString& folder, const QString& name,
                          QString* error = nullptr);

enum class TrashResult { Moved, NoTrash, Failed };
// Moves the file at `path` to the desktop's trash (the freedesktop.org trash in the user's data
// folder, or one on the file's own disk), from where the user can restore it. NoTrash: there is
// no trash folder and none can be made (`error` names where); Failed: the move failed (`error`
// tells why). The file then stays where it is.
TrashResult moveToTrash(const QString& path, QString* error = nullptr);

}  // namespace kavrix
