#pragma once
// The tie between a note and its attachment folder inside the note folder: the folder name
// made from the date and time, the safety rule for names read from a file, and the record
// fields that name the folder.

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>

#include "store/file_identity.h"
#include "store/text_encoding.h"

namespace kavrix {

// True when `name` is a plain folder name that may be used inside the note folder: not empty,
// not absolute, no path separator, not "." or "..", no control character. Any other name read
// from a file counts as no folder.
bool isSafeAttachFolderName(const QByteArray& name);

// The note's attachment folder path (no closing separator), or an empty text when the note has
// none: the flag is 0, the name is not safe, or `noteFolder` is empty.
QString attachmentFolderPath(const QString& noteFolder, qint16 hasAttachFolder,
                             const QByteArray& attachFolder);

// The folder name for a moment: the locale's short date, one blank and its long time, with
// every "/", ":", "AM", "PM" and blank removed. A two-digit year is written with four digits
// and the time zone is left out, so that the name does not depend on the season or repeat
// after a century. 9 January 2005 15:45:12 in en_US gives "19200534512".
QByteArray attachFolderNameFor(const QDateTime& when, const QLocale& locale);

// The clock the folder names are taken from; tests pin it. An empty function restores the
// system clock.
void setAttachmentClock(std::function<QDateTime()> clock);
QDateTime attachmentClockNow();

// Makes a new attachment folder in `noteFolder` named by the clock and the default locale.
// When that name is taken (a file or folder of that name exists, or `taken` says another note
// records it), "-2", "-3", ... is added, so two notes never share a folder. The note folder is
// made when missing. Returns the name, or an empty text on failure (`error` then names the
// folder and the system's reason).
QByteArray createUniqueAttachFolder(const QString& noteFolder,
                                    const std::function<bool(const QByteArray&)>& taken = {},
                                    QString* error = nullptr);

// Makes the folder `path` and the folders above it that are missing. False, with the folder
// and the system's reason in `error`, when it could not be made (or something else has its
// name).
bool makeFolders(const QString& path, QString* error = nullptr);

// Records `name` as the attachment folder of note record `record` in the note file: only
// AttachFolder and HasAttachFolder (set to 1) change; every other byte stays as stored. With
// `expectedTitle`, only while the record still holds that title: a note file changed outside
// may hold another note at that record by now. `guard` binds the write to the note file the
// caller last saw, as the note file's own operations do (store/note_file.h). The title is
// read in the note file's `encoding`.
bool writeNoteAttachFolder(const QString& noteFilePath, int record, const QByteArray& name,
                           QString* error = nullptr, const QByteArray* expectedTitle = nullptr,
                           FileIdentity* guard = nullptr,
                           TextEncoding encoding = TextEncoding::Utf8);

}  // namespace kavrix
