#include "note_document.h"

#include <vector>

#include <QDir>
#include <QFileInfo>

#include "categories/category_file.h"
#include "categories/category_filter.h"
#include "search/attachment_texts.h"
#include "search/note_search.h"
#include "search/search_matcher.h"
#include "security/password_hash.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_folder.h"
#include "store/note_record.h"

namespace kavrix {

NoteDocument::NoteDocument(QObject* parent) : QObject(parent) {
    lockCheck_.setInterval(500);
    connect(&lockCheck_, &QTimer::timeout, this, &NoteDocument::keepLock);
    connect(&lockWatch_, &QFileSystemWatcher::directoryChanged, this, &NoteDocument::keepLock);
}

const NoteRow* NoteDocument::currentNote() const {
    if (CurrentRecord_ == 0 || !NoteTable_.hasRow(CurrentRow_)) return nullptr;
    const NoteRow& row = NoteTable_.row(CurrentRow_);
    return row.Record == CurrentRecord_ ? &row : nullptr;
}

ListPosition NoteDocument::listPositionOf(TableRow row) const {
    if (!filteredListShown_) return NoteTable_.hasRow(row) ? row - 1 : -1;
    // The filtered list shows FilterTable as it is: its row f is position f - 1.
    for (TableRow f = 1; f <= FilterTable_.count(); ++f)
        if (FilterTable_.row(f).NoteRow == row) return f - 1;
    return -1;
}

void NoteDocument::setFile(const QString& path, const QString& fileName) {
    names_.CurrentFilePath = path;
    names_.CurrentFileName = fileName;
    DeriveNames(names_);
}

void NoteDocument::setListMode(bool filtered) {
    filteredListShown_ = filtered;
    if (!filtered) filter_ = ListFilter::None;
    emit listModeChanged(filtered);
}

// ---- Opening ------------------------------------------------------------------------------

QString NoteDocument::whyNotWritable(const QString& path) const {
    if (lock_ && lock_->path() == path) return {};  // open here for changes already
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return tr("You may read the file %1 but not change it.").arg(info.fileName());
    QString error;
    if (!NoteFileLock::acquireExclusive(path, &error)) return error;
    return {};
}

QString NoteDocument::lockForOpening(const QString& path) {
    // Taken already for this opening (to settle an unfinished change first): kept.
    if (openingPath_ == path && openingLock_ && openingLock_->stillHolds()) return {};
    openingLock_.reset();
    openingPath_ = path;
    openingWhy_.clear();
    if (lock_ && lock_->path() == path) return {};  // open here for changes already
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable()) {
        openingWhy_ = whyNotWritable(path);
        return openingWhy_;
    }
    openingLock_ = NoteFileLock::acquireExclusive(path, &openingWhy_);
    if (openingLock_) openingWhy_.clear();
    return openingWhy_;
}

void NoteDocument::takeFile(const QString& path, bool readOnly, const QString& why) {
    // A deleted note belongs to the file it came from; another file can not take it back.
    if (path != names_.CurrentFilePath) forgetDeletedNote();
    // The lock lockForOpening took for this file is the one kept; any other is given up.
    std::optional<NoteFileLock> reserved;
    if (openingPath_ == path) reserved = std::move(openingLock_);
    openingLock_.reset();
    openingPath_.clear();
    openingWhy_.clear();
    lock_.reset();
    seen_ = FileIdentity();
    diskCount_ = 0;
    addedRecord_ = 0;
    gated_ = false;
    detached_ = Detached::None;
    readOnly_ = readOnly;
    whyReadOnly_ = why;
    if (!readOnly_ && reserved) {
        lock_ = std::move(reserved);
    } else if (!readOnly_) {
        QString error;
        lock_ = NoteFileLock::acquireExclusive(path, &error);
        if (!lock_) {
            readOnly_ = true;
            whyReadOnly_ = error;
        }
    }
    watchLock();
}

bool NoteDocument::writable() {
    if (!readOnly_) return true;
    emit refused(tr("%1 is open read-only, so nothing in it can be changed here. %2")
                     .arg(names_.CurrentFileName, whyReadOnly_));
    return false;
}

bool NoteDocument::mayChange() {
    if (!writable()) return false;
    // The commands that ask here act on the document's picture of the file (its count, its
    // record numbers): a picture out of date is read again first and the command goes no
    // further, so nothing is written from it.
    switch (diskState()) {
        case DiskState::Same:
            return true;
        case DiskState::Missing:
            emit refused(tr("The note file %1 is no longer there: it was moved or deleted "
                            "outside Kavrix. Nothing was changed.")
                             .arg(names_.CurrentFilePath));
            return false;
        case DiskState::Changed:
            break;
    }
    refuseChangedOutside();
    return false;
}

void NoteDocument::refuseChangedOutside() {
    checkOutside();
    emit refused(tr("The file %1 was changed outside Kavrix, so nothing was changed. The list "
                    "was reloaded; please try again.")
                     .arg(names_.CurrentFileName));
}

// ---- The password ---------------------------------------------------------------------------

namespace {
NoteDocument::PasswordCheck verdictOf(const QByteArray& stored, const QByteArray& reminder,
                                      const QByteArray& entry) {
    NoteDocument::PasswordCheck c;
    c.verdict = passwordMatches(stored, entry) ? NoteDocument::PasswordCheck::Verdict::Right
                                               : NoteDocument::PasswordCheck::Verdict::Wrong;
    c.reminder = reminder;
    return c;
}
}  // namespace

NoteDocument::PasswordCheck NoteDocument::checkPassword(const QByteArray& entry) const {
    return verdictOf(storedPassword_, passwordReminder_, entry);
}

NoteDocument::PasswordCheck NoteDocument::checkPassword(const QString& path,
                                                        const QByteArray& entry) {
    HeaderPassword header;
    if (auto r = readHeaderPassword(path, header); !r) {
        PasswordCheck c;
        c.verdict = PasswordCheck::Verdict::Unreadable;
        c.error = r.error;
        return c;
    }
    return verdictOf(header.stored, header.reminder, entry);
}

NoteDocument::PasswordWrite NoteDocument::setPassword(const QByteArray& password,
                                                      const QByteArray& reminder, QString* error) {
    if (!mayChange()) return PasswordWrite::Refused;
    QByteArray stored;
    if (!password.isEmpty()) {
        stored = hashPassword(password);
        if (stored.isEmpty()) return PasswordWrite::HashFailed;
    }
    FileIdentity guard = seen_;
    if (auto r =
            writeHeaderPassword(names_.CurrentFilePath, stored, reminder, &guard, textEncoding());
        !r) {
        if (r.changedOutside) {
            refuseChangedOutside();
            return PasswordWrite::Refused;
        }
        if (error) *error = r.error;
        return PasswordWrite::Failed;
    }
    // The header's count is as it was: what is on disk now is the document's own picture.
    seen_ = guard;
    storedPassword_ = stored;
    passwordReminder_ = reminder;
    return PasswordWrite::Written;
}

NoteDocument::OpenResult NoteDocument::OpenNoteFile(const QString& path, const QString& fileName,
                                                    bool readOnly, const QString& why) {
    QString reason;
    if (readOnly) {
        // The reason lockForOpening found is not asked again.
        reason = !why.isEmpty()                                   ? why
                 : openingPath_ == path && !openingWhy_.isEmpty() ? openingWhy_
                                                                  : whyNotWritable(path);
    }
    takeFile(path, readOnly, reason);
    setFile(path, fileName);
    LastRecord_ = 2;
    CurrentRecord_ = 2;
    NoteDirty_ = 0;
    AddingNote_ = false;
    storedPassword_.clear();
    passwordReminder_.clear();
    setListMode(false);
    NoteRecord header;
    if (!readNoteHeader(path, header, readOnly_, &seen_)) return OpenResult::Failed;
    if (header.RecordNumber != 0) {
        LastRecord_ = header.RecordNumber;
        diskCount_ = LastRecord_;
        storedPassword_ = header.Title;
        // Kept for the password prompt, which then reads the header no second time.
        passwordReminder_ = header.Body;
        if (!header.Title.isEmpty()) {
            gated_ = true;
            return OpenResult::Gated;
        }
    } else if (readOnly_ || !writeHeaderCount(path, LastRecord_, &seen_)) {
        return OpenResult::Failed;
    } else {
        diskCount_ = LastRecord_;
    }
    if (finishOpening()) return OpenResult::Loaded;
    // No note: a file whose notes were all deleted (count 1) is opened as it is; a count below
    // that names no notes of any file.
    return loadFailed_ || LastRecord_ < 1 ? OpenResult::Failed : OpenResult::NoNotes;
}

bool NoteDocument::finishOpening() {
    gated_ = false;
    const bool loaded = LoadNotes();
    emit fileOpened();
    return loaded;
}

namespace {
const QByteArray StarterTitle = "Enter Subject Title";
const QByteArray TempStarterBody = "This is a temporary file. Please save with a new name.";
}  // namespace

bool NoteDocument::holdsUserNotes(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    NoteRecord header;
    if (!readNoteHeader(path, header, true)) return false;
    NoteRows rows;
    if (!readNoteRows(path, header.RecordNumber, rows, nullptr) || rows.count() == 0) return false;
    return rows.count() > 1 || rows.row(1).Title != StarterTitle ||
           rows.row(1).Body != TempStarterBody || !rows.row(1).Category.isEmpty() ||
           rows.row(1).HasAttachFolder;
}

bool NoteDocument::CreateNoteFile(const QString& libraryRoot, const QString& fileName) {
    // A new file's folder follows today's naming rule; made first, it is the one found.
    QDir().mkpath(libraryRoot + noteFolderNameFor(fileName));
    takeFile(libraryRoot + fileName, false, {});
    setFile(libraryRoot + fileName, fileName);
    LastRecord_ = 2;
    CurrentRecord_ = 2;
    NoteDirty_ = 0;
    AddingNote_ = false;
    storedPassword_.clear();
    passwordReminder_.clear();
    setListMode(false);
    if (readOnly_) {
        // Another window has a file of this name open: its notes are not ours to replace.
        emit failed(tr("The note file %1 could not be written.").arg(names_.CurrentFilePath),
                    whyReadOnly_);
        finishOpening();
        return false;
    }
    const QByteArray body =
        fileName == TempFileName ? TempStarterBody : QByteArray("Enter notes here.");
    bool ok = true;
    // A new file: no earlier picture of it to hold the write to.
    seen_ = FileIdentity();
    diskCount_ = 2;
    if (auto r = writeStarterNote(names_.CurrentFilePath, StarterTitle, body, &seen_); !r) {
        emit failed(tr("The note file %1 could not be written.").arg(names_.CurrentFilePath),
                    r.error);
        ok = false;
    }
    qint16 count = 0;
    appendCategory(names_.CategoryFilePath, QByteArray(AllRecordsName), count);
    finishOpening();
    return ok;
}

void NoteDocument::CreateTempFile(const QString& libraryRoot) {
    CreateNoteFile(libraryRoot, TempFileName);
}

void NoteDocument::renameTo(const QString& path, const QString& fileName) {
    const RecordNumber diskCount = diskCount_;
    takeFile(path, false, {});
    setFile(path, fileName);
    // The copy was just made here from the document's own file.
    diskCount_ = diskCount;
    adoptOwnWrite();
    emit fileOpened();
}

// ---- Loading and showing ------------------------------------------------------------------

bool NoteDocument::LoadNotes() {
    NoteDirty_ = 0;
    sortedOrder_.clear();
    recordOrder_ = false;
    QString error;
    loadFailed_ = !readNoteRows(names_.CurrentFilePath, LastRecord_, NoteTable_, &error);
    if (loadFailed_) {
        NoteTable_.rows.clear();
        emit notesReset(0);
        return false;
    }
    if (AddingNote_) {
        // The new blank note stays last, unsorted, until it is saved.
        recordOrder_ = true;
        emit notesReset(NoteTable_.count());
        refilter();
        return true;
    }
    SortNoteTable(NoteTable_, 1, NoteTable_.count());
    listTable(true);
    return NoteTable_.hasRow(1);
}

void NoteDocument::ShowNoteRow(TableRow row) {
    if (!NoteTable_.hasRow(row)) return;
    const NoteRow& r = NoteTable_.row(row);
    CurrentRow_ = row;
    CurrentRecord_ = r.Record;
    NoteDirty_ = 0;
    AddingNote_ = false;
    detached_ = Detached::None;
    emit noteShown(row, QString::fromUtf8(r.Title), editorFromStored(r.Body));
}

void NoteDocument::pickFullListEntry(ListPosition position) {
    if (position < 0 || !NoteTable_.hasRow(position + 1)) return;
    TableRow row = position + 1;
    // Another entry of the list that still holds a note added and left untouched: that note
    // goes, and the one picked is found again in the list sorted anew.
    if (const NoteRow* added = untouchedNewNote(); added && added != &NoteTable_.row(row)) {
        const RecordNumber record = NoteTable_.row(row).Record;
        dropNewNote();
        row = 0;
        for (TableRow r = 1; r <= NoteTable_.count() && row == 0; ++r)
            if (NoteTable_.row(r).Record == record) row = r;
    }
    ShowNoteRow(row);
}

void NoteDocument::pickFilteredListEntry(ListPosition position) {
    if (position < 0 || !FilterTable_.hasRow(position + 1)) return;
    // The filtered list was made from the sorted table, which dropping a new note gives back.
    dropNewNote();
    ShowNoteRow(FilterTable_.row(position + 1).NoteRow);
}

void NoteDocument::showNoNote() {
    NoteDirty_ = 0;
    CurrentRecord_ = 0;
    CurrentRow_ = 0;
    AddingNote_ = false;
    detached_ = Detached::None;
    emit noNoteShown();
}

// ---- Editing ------------------------------------------------------------------------------

namespace {
const char* const FileFull = QT_TRANSLATE_NOOP("kavrix::NoteDocument",
                                               "This file holds as many notes as a note file can "
                                               "(%1). Please start a new file for further notes.");
}  // namespace

QByteArray NoteDocument::newNoteCategory() const {
    return noteCategoryFor(CurrentCategory_.toUtf8());
}

bool NoteDocument::AddNote() {
    if (!writable()) return false;
    // A note added before and left untouched goes first: it takes no record of its own.
    leaveNewNote();
    RecordNumber lastBefore = 0;
    RecordNumber record = 0;
    bool reloaded = false;
    // After the notes the file holds now (read again when changed outside).
    const bool written = writeUpToDate(
        tr("The new note could not be written to %1."),
        [&]() -> std::optional<NoteFileResult> {
            // A file whose notes were all deleted counts 1: the new note is record 2, and
            // whatever a deletion left there stays out of the file.
            if (LastRecord_ < 1) LastRecord_ = 1;
            lastBefore = LastRecord_;
            if (LastRecord_ >= MaxLastRecord) {
                emit refused(tr(FileFull).arg(MaxLastRecord - 1));
                return std::nullopt;
            }
            record = RecordNumber(LastRecord_ + 1);
            return writeBlankNote(names_.CurrentFilePath, record, newNoteCategory(), &seen_,
                                  textEncoding());
        },
        {}, &reloaded);
    if (!written) return false;
    if (reloaded) emit statusText(reloadedText());
    lastBeforeAdd_ = lastBefore;
    addedRecord_ = record;
    LastRecord_ = record;
    CurrentRecord_ = record;
    AddingNote_ = true;
    // Listed in record order with the new note last, as reading the file would list it.
    if (!listForAdding(record)) LoadNotes();
    // In record order row r holds record r + 1: the new note is the last row.
    CurrentRow_ = LastRecord_ - 1;
    NoteDirty_ = 0;
    // Where the list that is shown lists it: a filtered list lists it at its own place, or not.
    emit blankNoteStarted(listPositionOf(CurrentRow_));
    return true;
}

bool NoteDocument::SaveNote(const QString& titleText, const QString& bodyText, bool titleEdited,
                            bool bodyEdited) {
    AddingNote_ = false;
    if (!hasUnsavedEdits()) return true;
    if (!writable()) return false;
    // Only what the user edited is encoded again: a field left alone keeps its stored bytes,
    // whatever the editor could not show of them.
    const QByteArray title = trimBlanks(titleText.toUtf8());
    const QByteArray body = trimBlanks(storedFromEditor(bodyText));
    // A character the file's encoding can not hold is never dropped: nothing is written, and
    // the command that saves asks what to do.
    notHeld_.clear();
    if (titleEdited)
        addCharactersNotHeld(notHeld_, kavrix::charactersNotHeld(title, textEncoding()));
    if (bodyEdited) addCharactersNotHeld(notHeld_, kavrix::charactersNotHeld(body, textEncoding()));
    if (!notHeld_.isEmpty()) return false;
    // The edits stay in the editor (and NoteDirty stays set) whenever nothing was written, so
    // nothing typed is lost. The edit goes to the note's record as the file holds it now: when
    // the note is no longer there as it was shown, the edit is kept as a note of its own.
    bool reloaded = false;
    bool apart = false;
    const bool written = writeUpToDate(
        tr("The note could not be saved to %1."),
        [&]() -> std::optional<NoteFileResult> {
            if (detached_ != Detached::None) {
                apart = true;
                return std::nullopt;
            }
            return saveNoteRecord(names_.CurrentFilePath, LastRecord_, CurrentRecord_,
                                  titleEdited ? &title : nullptr, bodyEdited ? &body : nullptr,
                                  &seen_, textEncoding());
        },
        {}, &reloaded);
    if (apart) return saveDetached(title, body, titleEdited, bodyEdited);
    if (!written) return false;
    diskCount_ = LastRecord_;
    NoteDirty_ = 0;
    // A new title changes the order: the list is sorted again and shows its first note.
    const bool filtered = filteredListShown_;
    if (!takeSavedNote(titleEdited)) {
        if (titleEdited)
            LoadNotes();
        else if (bodyEdited && NoteTable_.hasRow(CurrentRow_))
            NoteTable_.row(CurrentRow_).Body = cutToField(body, BodyWidth, textEncoding());
    }
    if (titleEdited && filtered) ApplyCategoryFilter(FilterCategory_);
    // A note added since the count was shown is counted now that it is saved, whatever was
    // edited in it.
    emit recordsCounted(qMax(0, LastRecord_ - 1));
    emit noteSaved();
    if (reloaded) emit statusText(reloadedText());
    return true;
}

// ---- Lists --------------------------------------------------------------------------------

int NoteDocument::SearchNotes(const QString& key) {
    SearchKey_ = key;
    if (key.isEmpty()) {
        emit notice(tr("Please type a search key."));
        return 0;
    }
    leaveNewNote();
    FilterTable_.rows.clear();
    emit filterReset(0);
    const int notes = qMin(LastRecord_ - 1, NoteTable_.count());
    if (notes < 1) return 0;
    AttachmentFolderTexts attachments(names_.NoteFolder);
    FilterTable_ = searchNoteTable(NoteTable_, notes, SearchMatcher(key), &attachments);
    const int found = FilterTable_.count();
    if (found > 0) {
        emit filterReset(found);
        setListMode(true);
        filter_ = ListFilter::Search;
        pickFilteredListEntry(0);
    } else {
        emit notice(tr("Sorry! Search key not found."));
        showFullList(true);
    }
    emit statusText(tr("The search found %n matching records.", nullptr, found));
    return found;
}

void NoteDocument::showFullList(bool keepShownNote) {
    leaveNewNote();
    setListMode(false);
    if (!keepShownNote) ShowNoteRow(1);
}

void NoteDocument::ApplyCategoryFilter(const QString& category) {
    leaveNewNote();
    FilterCategory_ = category;
    FilterTable_.rows.clear();
    emit filterReset(0);
    if (LastRecord_ < 2 || NoteTable_.count() == 0) return;
    FilterTable_ = filterByCategory(NoteTable_, category);
    const int n = FilterTable_.count();
    emit filterReset(n);
    setListMode(true);
    filter_ = ListFilter::Category;
    if (n > 0)
        pickFilteredListEntry(0);
    else
        showNoNote();
    emit statusText(tr("There are %n records in the %1 category", nullptr, n).arg(category));
}

void NoteDocument::setCategoryCells(const QList<RecordNumber>& records,
                                    const QByteArray& category) {
    // Record numbers are 16-bit: a bit a number says which notes change, in one pass.
    std::vector<bool> changed(65536, false);
    for (RecordNumber record : records) changed[quint16(record)] = true;
    for (NoteRow& r : NoteTable_.rows)
        if (changed[quint16(r.Record)]) r.Category = category;
    adoptOwnWrite();
}

void NoteDocument::setCategoryCells(const QHash<RecordNumber, QByteArray>& categories) {
    if (categories.isEmpty()) return;
    for (NoteRow& r : NoteTable_.rows)
        if (auto it = categories.constFind(r.Record); it != categories.constEnd()) r.Category = *it;
    adoptOwnWrite();
}

void NoteDocument::settleAddedNote() {
    if (!AddingNote_) return;
    // The note just added is the last row of the table, which is in record order.
    AddingNote_ = false;
    if (NoteTable_.hasRow(LastRecord_ - 1)) CurrentRow_ = LastRecord_ - 1;
}

void NoteDocument::setAttachFolder(const QByteArray& name) {
    if (!currentNote()) return;
    NoteRow& row = NoteTable_.row(CurrentRow_);
    row.AttachFolder = name;
    row.HasAttachFolder = 1;
    adoptOwnWrite();
}

}  // namespace kavrix
