#pragma once
// The open note file as the program works on it: its names, its notes in memory (NoteTable and
// the filtered FilterTable), which note is current and whether it has unsaved edits. The
// operations take what they need as arguments and tell the views what changed through
// signals; nothing here touches a widget.

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

#include "app/note_file_names.h"
#include "store/note_file_lock.h"
#include "store/note_table.h"

namespace kavrix {

// The name of the file a new user writes into before saving under a name of their own.
inline const QString TempFileName = QStringLiteral("Temp.kvx");

class NoteDocument : public QObject {
    Q_OBJECT
  public:
    explicit NoteDocument(QObject* parent = nullptr);

    // ---- State, by its given names ----
    const NoteFileNames& names() const { return names_; }
    const QString& CurrentFilePath() const { return names_.CurrentFilePath; }
    const QString& CurrentFileName() const { return names_.CurrentFileName; }
    const QString& NoteFolder() const { return names_.NoteFolder; }
    const QString& CategoryFilePath() const { return names_.CategoryFilePath; }
    qint16 LastRecord() const { return LastRecord_; }
    qint16 CurrentRecord() const { return CurrentRecord_; }
    qint16 CurrentRow() const { return CurrentRow_; }
    qint16 NoteDirty() const { return NoteDirty_; }
    bool AddingNote() const { return AddingNote_; }
    const NoteRows& NoteTable() const { return NoteTable_; }
    const FilterRows& FilterTable() const { return FilterTable_; }
    const QString& SearchKey() const { return SearchKey_; }
    // The category new notes get: the category node last clicked.
    const QString& CurrentCategory() const { return CurrentCategory_; }
    const QString& FilterCategory() const { return FilterCategory_; }
    // Which of the two lists the list pane shows.
    bool filteredListShown() const { return filteredListShown_; }
    // The shown note's row when the row still holds the shown record, else nullptr.
    const NoteRow* currentNote() const;
    // The list position (from 0) at which `row` is listed in the list that is shown; -1 none.
    int listPositionOf(int row) const;

    // ---- Opening ----
    enum class OpenResult { Loaded, NoNotes, Gated, Failed };
    // Takes `path` as the open file: reads its header, then (unless it has a password, which
    // gives Gated and leaves loading to finishOpening) its notes. `fileName` is how the caption
    // names it.
    // `readOnly` opens without the writer lock: every change is refused; `why` says why (by
    // default, what whyNotWritable tells).
    OpenResult OpenNoteFile(const QString& path, const QString& fileName, bool readOnly = false,
                            const QString& why = {});
    // Why the note file at `path` can not be opened for changes here (another window or
    // program has it, or it may not be written); empty when it can.
    // The open file itself counts as writable.
    QString whyNotWritable(const QString& path) const;
    // The open file is open read-only (whyReadOnly tells why); changes are refused.
    bool readOnly() const { return readOnly_; }
    const QString& whyReadOnly() const { return whyReadOnly_; }
    // False, after telling why, when the open file is read-only.
    bool mayChange();
    // The password of the file last opened as its header stores it (empty for none).
    const QByteArray& storedPassword() const { return storedPassword_; }
    // Loads the notes of a file whose password was answered.
    bool finishOpening();
    // Makes `fileName` in `libraryRoot` a new note file with its starter note and category list
    // and opens it; the temporary file gets its own starter text.
    bool CreateNoteFile(const QString& libraryRoot, const QString& fileName);
    void CreateTempFile(const QString& libraryRoot);
    // True when the note file at `path` holds notes a user wrote: anything but the starter
    // note of a new temporary file.
    static bool holdsUserNotes(const QString& path);
    // The file was copied under another name and goes on under that name.
    void renameTo(const QString& path, const QString& fileName);

    // ---- Loading and showing ----
    // Reads NoteTable again, sorts it and shows the first note (or no note). False when the file
    // could not be read or holds no note.
    bool LoadNotes();
    // Shows NoteTable row `row`.
    void ShowNoteRow(int row);
    // The user picked list position `pos` (from 0) of the full or the filtered list.
    void pickFullListEntry(int pos);
    void pickFilteredListEntry(int pos);
    // No note is current.
    void showNoNote();

    // ---- Editing ----
    // The user changed the title or the body of the shown note.
    void setNoteDirty() { NoteDirty_ = 1; }
    // A blank note at the end of the file, in the current category. False when none was added.
    bool AddNote();
    // Writes the shown note's edits: the title when `titleEdited`, the body when `bodyEdited`
    // (a field not edited keeps its stored bytes). False (edits
    // kept, NoteDirty still set) when it could not be written.
    bool SaveNote(const QString& title, const QString& body, bool titleEdited,
                  bool bodyEdited = true);
    // Drops the shown note's unsaved edits.
    void discardEdits() { NoteDirty_ = 0; }
    // Deletes the shown note. Its record is kept (with its category and the name of its
    // attachment folder, which stays on disk) until the file is closed, for UndoDelete.
    bool DeleteNote();
    // Puts the note deleted last back as a new record and shows it. False when there is none
    // or it could not be written.
    bool UndoDelete();
    bool canUndoDelete() const { return !deletedRecord_.isEmpty(); }

    // ---- Lists ----
    // Lists the notes that hold `key`; shows the first found. Returns the number found.
    int SearchNotes(const QString& key);
    // The full list again, with its first note shown unless `keepShownNote`.
    void showFullList(bool keepShownNote = false);
    // Lists the notes of `category` (a substring match, case ignored) in the filtered list.
    void ApplyCategoryFilter(const QString& category);
    // A category node was clicked: new notes go to `category` and the list follows it.
    void setCurrentCategory(const QString& category) { CurrentCategory_ = category; }
    // Category cells of records rewritten elsewhere (the category commands).
    void setCategoryCells(const QList<qint16>& records, const QByteArray& category);
    // The same for records each given its own category.
    void setCategoryCells(const QHash<qint16, QByteArray>& categories);
    // The note just added becomes the current row (it is listed last until saved).
    void settleAddedNote();
    // Records the attachment folder made for the shown note.
    void setAttachFolder(const QByteArray& name);

    // ---- Notes written by an import or a merge ----
    // The file's notes now end at record `lastRecord` (the header says so): NoteTable is read
    // again and its first note shown. Edits not saved before are dropped; false when the file
    // could not be read or holds no note.
    bool notesWritten(qint16 lastRecord);

  signals:
    // NoteTable was read again; the full list shows `rows` entries.
    void notesReset(int rows);
    // FilterTable was rebuilt with `rows` entries.
    void filterReset(int rows);
    // The list pane switches between the full and the filtered list.
    void listModeChanged(bool filtered);
    // Note `row` is shown: the editor shows its texts, the list selects its entry.
    void noteShown(int row, const QString& title, const QString& body);
    // A blank note was added at list position `pos` of the full list; the editor shows it.
    void blankNoteStarted(int pos);
    // No note is current (an empty file, a filter that lists nothing, a deleted note).
    void noNoteShown();
    // The shown note's edits were written.
    void noteSaved();
    // Another file is open (or the open file was renamed): caption and categories follow.
    void fileOpened();
    // The number of notes in the file, for the status bar.
    void recordsCounted(int count);
    // A text for the status bar.
    void statusText(const QString& text);
    // Whether a deleted note can be put back.
    void undoDeleteAvailable(bool available);
    // Messages for the user: a failed write (titled "Error"), a refusal (titled "Error"), a
    // notice (titled "Kavrix").
    void failed(const QString& what, const QString& detail);
    void refused(const QString& text);
    void notice(const QString& text);

  private:
    void setFile(const QString& path, const QString& fileName);
    void setListMode(bool filtered);
    NoteFileNames names_;
    qint16 LastRecord_ = 0;
    qint16 CurrentRecord_ = 0;
    qint16 CurrentRow_ = 0;
    qint16 NoteDirty_ = 0;
    bool AddingNote_ = false;
    NoteRows NoteTable_;
    FilterRows FilterTable_;
    QString SearchKey_;
    QString CurrentCategory_;
    QString FilterCategory_;
    bool filteredListShown_ = false;
    QByteArray storedPassword_;
    // The record of the note deleted last (empty: none), kept while its file is open.
    QByteArray deletedRecord_;
    void forgetDeletedNote();
    // The writer lock of the open file, held while it is open for changes.
    std::optional<NoteFileLock> lock_;
    bool readOnly_ = false;
    QString whyReadOnly_;
    void takeFile(const QString& path, bool readOnly, const QString& why);
};

}  // namespace kavrix
