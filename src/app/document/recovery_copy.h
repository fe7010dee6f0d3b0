#pragma once
// The recovery copy of unsaved edits: while the user types, the shown note's unsaved title and
// body are kept in a small file of the user's state (never in the note file), so that a crash,
// a kill or a power cut loses at most the last second or two of typing. The copy is removed
// when the edits are saved or dropped, and offered back at the next open of the note file.

#include <QDateTime>
#include <QString>
#include <optional>

namespace kavrix {

struct UnsavedEdits {
    // The note file the edits belong to (its absolute path).
    QString filePath;
    // The note's record when the edits were kept, and its texts as they were stored then, so
    // the note can be found again by its contents after the file changed.
    qint16 record = 0;
    QString storedTitle;
    QString storedBody;
    // The texts in the editor.
    QString title;
    QString body;
    bool titleEdited = false;
    bool bodyEdited = false;
    // The edits belong to a note just added and never saved.
    bool newNote = false;
    QDateTime when;
};

namespace RecoveryCopy {
// The folder of the recovery copies: $XDG_STATE_HOME/kavrix/recovery (~/.local/state/...).
QString folder();
// The copy kept for the note file at `filePath`.
QString pathFor(const QString& filePath);
// Writes the copy atomically (a new file synced and renamed over the old). False, with the
// reason, when it could not be written.
bool write(const UnsavedEdits& edits, QString* error = nullptr);
// The copy kept for `filePath`; nullopt when there is none or it is unreadable or belongs to
// another file.
std::optional<UnsavedEdits> read(const QString& filePath);
// Removes the copy kept for `filePath` (nothing when there is none).
void remove(const QString& filePath);
}  // namespace RecoveryCopy

}  // namespace kavrix
