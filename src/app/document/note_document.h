#pragma once
// The open note file as the program works on it: its names, its notes in memory (NoteTable and
// the filtered FilterTable), which note is current and whether it has unsaved edits. The
// operations take what they need as arguments and tell the views what changed through
// signals; nothing here touches a widget.

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/document/note_file_names.h"
#include "store/file_identity.h"
#include "store/note_file.h"
#include "store/note_file_lock.h"
#include "store/note_table.h"

namespace kavrix {

// The three kinds of index the document speaks of, kept apart by their names:
// A note's record number in the file: 2..LastRecord (record 1 is the header); 0 for none.
using RecordNumber = qint16;
// A row of NoteTable or FilterTable, from 1, in the table's order (NoteTable is sorted by
// title, but in record order while a note is being added); 0 for none.
using TableRow = int;
// An entry of the list the user sees (the full list, or the filtered list when that is
// shown), from 0; -1 for none. The full list shows NoteTable as it is: position p is row p + 1.
using ListPosition = int;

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
    RecordNumber LastRecord() const { return LastRecord_; }
    RecordNumber CurrentRecord() const { return CurrentRecord_; }
    // The shown note's row of NoteTable; 0 when none is shown.
    TableRow CurrentRow() const { return CurrentRow_; }
    qint16 NoteDirty() const { return NoteDirty_; }
    bool AddingNote() const { return AddingNote_; }
    const NoteRows& NoteTable() const { return NoteTable_; }
    const FilterRows& FilterTable() const { return FilterTable_; }
    const QString& SearchKey() const { return SearchKey_; }
    // The category new notes get: the category node last clicked.
    const QString& CurrentCategory() const { return CurrentCategory_; }
    // The category a new note gets: CurrentCategory, or none while that is "All Records",
    // which lists every note and is no category.
    QByteArray newNoteCategory() const;
    const QString& FilterCategory() const { return FilterCategory_; }
    // Which of the two lists the list pane shows.
    bool filteredListShown() const { return filteredListShown_; }
    // The filtered list shows a search's result (not a category's notes).
    bool searchResultShown() const { return filteredListShown_ && filter_ == ListFilter::Search; }
    // The shown note's row when the row still holds the shown record, else nullptr.
    const NoteRow* currentNote() const;
    // The position at which table row `row` is listed in the list that is shown; -1 none.
    ListPosition listPositionOf(TableRow row) const;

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
    // The same question asked for an opening that follows: when the file can be opened for
    // changes its writer lock is taken and kept for the next OpenNoteFile of `path`, which
    // then does not take it again (so no other window can take it in between).
    QString lockForOpening(const QString& path);
    // The open file is open read-only (whyReadOnly tells why); changes are refused.
    bool readOnly() const { return readOnly_; }
    const QString& whyReadOnly() const { return whyReadOnly_; }
    // False, after telling why, when the open file is read-only, missing, or changed outside
    // since the document last read or wrote it (it is read again then): a command that asks
    // here never writes from an out-of-date picture.
    bool mayChange();
    // The password of the file last opened as its header stores it (empty for none), and the
    // reminder stored with it; read once, when the file was opened.
    const QByteArray& storedPassword() const { return storedPassword_; }
    const QByteArray& passwordReminder() const { return passwordReminder_; }
    // Loads the notes of a file whose password was answered. False when it could not be read
    // or holds no note (notesUnreadable tells which).
    bool finishOpening();
    // The last reading of the notes failed (not merely found no note).
    bool notesUnreadable() const { return loadFailed_; }
    // Makes `fileName` in `libraryRoot` a new note file with its starter note and category list
    // and opens it; the temporary file gets its own starter text.
    bool CreateNoteFile(const QString& libraryRoot, const QString& fileName);
    void CreateTempFile(const QString& libraryRoot);
    // True when the note file at `path` holds notes a user wrote: anything but the starter
    // note of a new temporary file.
    static bool holdsUserNotes(const QString& path);
    // The file was copied under another name and goes on under that name.
    void renameTo(const QString& path, const QString& fileName);

    // ---- The password ----
    struct PasswordCheck {
        enum class Verdict { Right, Wrong, Unreadable };
        Verdict verdict = Verdict::Wrong;
        QByteArray reminder;  // the stored reminder, for a wrong entry
        QString error;        // why the file could not be read
    };
    // Whether `entry` (trimmed of blanks) is the password of the file being opened, checked
    // against its header as the opening read it.
    PasswordCheck checkPassword(const QByteArray& entry) const;
    // The same for the note file at `path` (a merge source), whose header is read for it.
    static PasswordCheck checkPassword(const QString& path, const QByteArray& entry);
    enum class PasswordWrite { Written, Refused, HashFailed, Failed };
    // Sets the open file's password (`password` as entered, trimmed; empty removes it) and its
    // reminder: the password is stored as its hash, in the header, held to what the document
    // last read or wrote. A read-only file or one changed outside is refused (Refused, the
    // user told why, as for every change); HashFailed or Failed (with the store's reason in
    // `error`) write nothing. The document takes its own write as read.
    PasswordWrite setPassword(const QByteArray& password, const QByteArray& reminder,
                              QString* error = nullptr);

    // ---- Loading and showing ----
    // Reads NoteTable again, sorts it and shows the first note (or no note). False when the file
    // could not be read or holds no note.
    bool LoadNotes();
    // Shows NoteTable row `row`.
    void ShowNoteRow(TableRow row);
    // The user picked `position` of the full or the filtered list.
    void pickFullListEntry(ListPosition position);
    void pickFilteredListEntry(ListPosition position);
    // No note is current.
    void showNoNote();

    // ---- Editing ----
    // The user changed the title or the body of the shown note.
    void setNoteDirty() { NoteDirty_ = 1; }
    // The user took back every change of the shown note: there is nothing to save (edits
    // kept apart from their note stay).
    void editsTakenBack() {
        if (detached_ == Detached::None) NoteDirty_ = 0;
    }
    // A blank note at the end of the file, in the current category. False when none was added.
    bool AddNote();
    // Writes the shown note's edits: the title when `titleEdited`, the body when `bodyEdited`
    // (a field not edited keeps its stored bytes). False (edits
    // kept, NoteDirty still set) when it could not be written.
    bool SaveNote(const QString& title, const QString& body, bool titleEdited,
                  bool bodyEdited = true);
    // Drops the shown note's unsaved edits.
    void discardEdits();
    // The encoding the open file keeps its texts in (decided when its notes were read).
    TextEncoding textEncoding() const { return NoteTable_.encoding; }
    // The characters of the edits the last SaveNote could not store because the file's
    // encoding can not hold them (nothing was written, nothing said); empty otherwise.
    const QString& charactersNotHeld() const { return notHeld_; }
    // Rewrites the open single-byte file's texts in UTF-8, as one atomic rewrite (the notes kept
    // for Undo Delete follow). False, with the user told why, when it was not converted.
    bool convertToUtf8();
    // Whether the editor holds edits a save would write: those of the shown note, or those kept
    // after the note they were made on was changed or deleted outside.
    bool hasUnsavedEdits() const {
        return NoteDirty_ != 0 && (CurrentRecord_ != 0 || detached_ != Detached::None);
    }
    // Deletes the shown note. Its record is kept (with its category and the name of its
    // attachment folder, which stays on disk) until another file opens, for UndoDelete.
    bool DeleteNote();
    // Puts the note deleted last back as a new record and shows it; the notes deleted before
    // it come back one after another, newest first. False when there is none or it could not
    // be written.
    bool UndoDelete();
    bool canUndoDelete() const { return !deletedRecords_.isEmpty(); }
    // The title of the note UndoDelete brings back next (empty when there is none).
    QString undoDeleteTitle() const;

    // ---- A note added and left untouched ----
    // A note just added (not yet counted by the file's header) that was never typed into and
    // has no attachment folder: leaving it drops it again, as if it had never been added.
    // Its row, or nullptr when there is none.
    const NoteRow* untouchedNewNote() const;
    // Drops that note (if any): its record is no longer counted, the list is sorted again and,
    // when it was the note shown, the first note of the shown list is shown. True when one
    // was dropped.
    bool leaveNewNote();

    // ---- The note the edits belong to ----
    // The note the editor's unsaved edits were made on, as it was stored when shown (also
    // after an outside change kept the edits apart from it); nullopt when no note is shown.
    // `isNew` tells whether it is a note added here and never saved.
    std::optional<NoteRow> editedNote(bool* isNew = nullptr) const;
    // The row of the note with this title and body as stored, its own record `record` first;
    // 0 when no note holds them.
    TableRow rowOfNote(RecordNumber record, const QByteArray& title, const QByteArray& body) const;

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
    void setCategoryCells(const QList<RecordNumber>& records, const QByteArray& category);
    // The same for records each given its own category.
    void setCategoryCells(const QHash<RecordNumber, QByteArray>& categories);
    // The note just added becomes the current row (it is listed last until saved).
    void settleAddedNote();
    // Records the attachment folder made for the shown note.
    void setAttachFolder(const QByteArray& name);

    // ---- Notes written by an import or a merge ----
    // The file's notes now end at record `lastRecord` (the header says so): NoteTable is read
    // again and its first note shown. Edits not saved before are dropped; false when the file
    // could not be read or holds no note.
    bool notesWritten(RecordNumber lastRecord);
    // The same after notes were only appended after the last record (the records before them
    // as they were): a few are taken in without reading the file again.
    bool notesAppended(RecordNumber lastRecord);

    // ---- The file changed outside ----
    // Another machine's sync engine, a restored backup or another program may change or replace
    // the note file at any time. The document remembers what it last read or wrote of it, never
    // writes unless the file is still that, and reads it again when it is not.
    const FileIdentity& seenIdentity() const { return seen_; }
    // Reads the note file again when it is no longer what the document last read or wrote: the
    // lists follow, the shown note stays (found by its title and body, wherever it is listed
    // now) and so do its unsaved edits; the status bar says so. A change the document made
    // itself reads nothing. True when the file was read again.
    bool checkOutside();
    // A command of this window wrote the note file without the document (a category rewrite, an
    // attachment folder, the password): what is on disk now is the document's own picture,
    // unless its count of notes says another writer was there first.
    void adoptOwnWrite();
    // The title a kept edit gets when its note was changed or deleted outside.
    static QByteArray conflictTitle(const QByteArray& title, const QDateTime& when);

  signals:
    // NoteTable was read again; the full list shows `entries` entries.
    void notesReset(int entries);
    // FilterTable was rebuilt with `entries` entries.
    void filterReset(int entries);
    // The list pane switches between the full and the filtered list.
    void listModeChanged(bool filtered);
    // Note `row` is shown: the editor shows its texts, the list selects its entry.
    void noteShown(TableRow row, const QString& title, const QString& body);
    // A blank note was added, listed at `position` of the list shown (-1 when that list does
    // not hold it); the editor shows it.
    void blankNoteStarted(ListPosition position);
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
    // The note file was read again after a change made outside: views of its notes and of its
    // categories follow.
    void reloadedFromOutside();
    // The file changed (or went away) outside, on its own: `text` says what the window did.
    void outsideNotice(const QString& text);
    // After that reading the shown note is row `row` (found by its content); 0 when it is no
    // longer listed. The editor keeps what it shows, unsaved edits included.
    void noteKept(TableRow row);
    // Whether a deleted note can be put back (undoDeleteTitle names the next one).
    void undoDeleteAvailable(bool available);
    // The shown note's unsaved edits were dropped (the editor may still show them).
    void editsDropped();
    // The open file can no longer be changed here (readOnly, whyReadOnly): another window or
    // program took it after its lock file was removed from outside.
    void readOnlyChanged();
    // Messages for the user: a failed write (titled "Error"), a refusal (titled "Error"), a
    // notice (titled "Kavrix").
    void failed(const QString& what, const QString& detail);
    void refused(const QString& text);
    void notice(const QString& text);

  private:
    // A note was appended at the record after LastRecord (its write landed): the count follows,
    // and the full list, sorted again, is shown with that note.
    void showAppendedNote();

    // ---- NoteTable kept in step with the document's own writes (note_document_rows.cpp) ----
    // After a write of one record the table is updated from that record as stored, never by
    // reading the file again: the list then shows exactly what a reload would, at the cost of
    // the one record.
    // Whether the table holds exactly the file's notes, records 2..LastRecord.
    bool tableMirrorsFile() const { return NoteTable_.count() == LastRecord_ - 1; }
    // Record `record` as the file holds it now, in `row`; false (said nowhere) when it could
    // not be read, and the caller reads the whole file instead.
    bool readWrittenRow(RecordNumber record, NoteRow& row) const;
    // The list shows the table as it is: the views follow, and (with `showFirst`) its first
    // note is shown, as after a reload.
    void listTable(bool showFirst);
    // Sorts the table by title (after it was listed in record order for a note being added).
    void sortTable();
    // The table listed in record order with the note being added last, as a reload while
    // adding lists it; false when the table does not mirror the file.
    bool listForAdding(RecordNumber record);
    // Takes in the record the shown note was saved to; false when the file must be read.
    bool takeSavedNote(bool titleEdited);
    // Takes in notes appended after the last record; false when the file must be read.
    bool takeAppendedNotes(RecordNumber lastRecord);
    // The table is in record order (a note is being added); the sorted order from before.
    bool recordOrder_ = false;
    std::vector<RecordNumber> sortedOrder_;
    // How often a write is tried again after the file changed between the check and the write.
    static constexpr int MaxWriteAttempts = 3;
    // Whether the note file is still what the document last read or wrote.
    enum class DiskState { Same, Changed, Missing };
    DiskState diskState() const;
    // Reads the file again (see checkOutside); `kept` tells whether the shown note was found
    // again by its content. False when it could not be read (the document is as it was).
    bool readAgain(bool* kept = nullptr);
    // Rebuilds the filtered list for the notes read again, showing nothing new.
    void refilter();
    // The shown note's edits stay in the editor, no longer bound to a record: a save appends
    // them (as a conflict note when the note they were made on was changed or deleted outside).
    enum class Detached { None, Conflict, NewNote };
    void detach(Detached how, const NoteRow& shown);
    bool saveDetached(const QByteArray& title, const QByteArray& body, bool titleEdited,
                      bool bodyEdited);
    // Runs `write` (a store write held to seen_) from an up-to-date picture: a file changed
    // outside is read again first, and again when the write found it changed meanwhile; after
    // each reading `afterReading` (told whether the shown note was found again) may stop it.
    // `write` gives nullopt when it refused by itself (having said why). False, with the user
    // told why, when nothing was written.
    bool writeUpToDate(const QString& what,
                       const std::function<std::optional<NoteFileResult>()>& write,
                       const std::function<bool(bool kept)>& afterReading = {},
                       bool* reloaded = nullptr);
    // A write found the file missing or changed outside too often: says so; false.
    bool failNoFile(const QString& what);
    bool failKeptChanging(const QString& what);
    // The message for a reading after an outside change.
    QString reloadedText() const;
    // Refuses a change while the file is open read-only, without looking at the file.
    bool writable();
    void setFile(const QString& path, const QString& fileName);
    void setListMode(bool filtered);
    NoteFileNames names_;
    RecordNumber LastRecord_ = 0;
    RecordNumber CurrentRecord_ = 0;
    TableRow CurrentRow_ = 0;
    qint16 NoteDirty_ = 0;
    bool AddingNote_ = false;
    NoteRows NoteTable_;
    FilterRows FilterTable_;
    QString SearchKey_;
    QString CurrentCategory_;
    QString FilterCategory_;
    bool filteredListShown_ = false;
    QByteArray storedPassword_;
    QByteArray passwordReminder_;
    QString notHeld_;
    // A refusal of a change because the file was changed outside: it is read again first.
    void refuseChangedOutside();
    // The records of the notes deleted in this window, the last deleted last, kept while
    // their file is open.
    QList<QByteArray> deletedRecords_;
    void forgetDeletedNote();
    // The note added last and the count of notes before it (see untouchedNewNote).
    RecordNumber addedRecord_ = 0;
    RecordNumber lastBeforeAdd_ = 0;
    // Drops the untouched new note without showing another; true when one was dropped.
    bool dropNewNote();
    // The writer lock of the open file, held while it is open for changes.
    std::optional<NoteFileLock> lock_;
    // A lock file removed from outside is made anew at once (note_document_lock.cpp): the
    // lock folder is watched, and looked at twice a second where the watch says nothing.
    QFileSystemWatcher lockWatch_;
    QTimer lockCheck_;
    void watchLock();
    void keepLock();
    // What lockForOpening found for the opening that follows: the file, its writer lock when
    // it could be taken, else why not.
    QString openingPath_;
    std::optional<NoteFileLock> openingLock_;
    QString openingWhy_;
    bool readOnly_ = false;
    QString whyReadOnly_;
    bool loadFailed_ = false;
    // What the document last read or wrote of the note file, and the count of notes its header
    // held then (a note just added is beyond it until saved).
    FileIdentity seen_;
    RecordNumber diskCount_ = 0;
    // True while the file's password is asked: its notes are not read yet.
    bool gated_ = false;
    Detached detached_ = Detached::None;
    NoteRow detachedFrom_;
    // Which filtered list is shown: the search's or the category's.
    enum class ListFilter { None, Search, Category };
    ListFilter filter_ = ListFilter::None;
    void takeFile(const QString& path, bool readOnly, const QString& why);
};

}  // namespace kavrix
