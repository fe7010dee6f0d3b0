#pragma once
// The tie between a note and its attachment folder inside the note folder.

#include <QByteArray>
#include <QString>

namespace kavrix {

// True when `name` is a plain folder name that may be used inside the note folder: not empty,
// not absolute, no path separator, not "." or "..", no control character. Any other name read
// from a file counts as no folder.
bool isSafeAttachFolderName(const QByteArray& name);

// The note's attachment folder path, or an empty text when it has none (or a name that is
// not safe).
QString attachmentFolderPath(const QString& noteFolder, const QByteArray& attachFolder);

}  // namespace kavrix
