#include "file_merge.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cerrno>
#include <optional>
#include <unordered_map>
#include <vector>

#include "attachments/attachment_files.h"
#include "attachments/attachment_folder.h"
#include "categories/category_file.h"
#include "conflict_copies.h"
#include "merge_source.h"
#include "merge_staging.h"
#include "security/password_hash.h"
#include "store/codec.h"
#include "store/file_messages.h"
#include "store/note_fields.h"
#include "store/note_file_lock.h"
#include "store/note_folder.h"
#include "store/note_table.h"
#include "store/record_file.h"

namespace kavrix {

namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString noteFolderOf(const QString& notePath) {
    const QFileInfo info(notePath);
    return noteFolderFor(info.absolutePath() + QLatin1Char('/'), info.fileName());
}

bool sameFolder(const QString& a, const QString& b) {
    const QString ca = QDir(a).canonicalPath(), cb = QDir(b).canonicalPath();
    return !ca.isEmpty() && ca == cb;
}

bool present(const QString& path) {
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

// The target's notes by title and body together, to tell in one look-up whether it holds a
// note (same title, same body): keyed by title alone, a target whose notes share a few titles
// ("Untitled", none) would have each source note compared with all of them.
class HeldNotes {
  public:
    explicit HeldNotes(const NoteRows& rows) : rows_(rows) {
        byText_.reserve(rows.count());
        for (int r = 1; r <= rows.count(); ++r)
            byText_.emplace(keyOf(rows.row(r).Title, rows.row(r).Body), r);
    }
    bool holds(const QByteArray& title, const QByteArray& body) const {
        const auto [from, to] = byText_.equal_range(keyOf(title, body));
        for (auto it = from; it != to; ++it) {
            const NoteRow& row = rows_.row(it->second);
            if (row.Title == title && row.Body == body) return true;
        }
        return false;
    }

  private:
    static size_t keyOf(const QByteArray& title, const QByteArray& body) {
        return qHashMulti(0, title, body);
    }
    const NoteRows& rows_;
    std::unordered_multimap<size_t, int> byText_;
};

// Fresh attachment folder names for the copies: the clock's name, then "-2", "-3", ... past
// every name the note folder holds or a note records, as new folders are named.
class FreshNames {
  public:
    FreshNames(const QString& noteFolder, const QSet<QByteArray>& taken)
        : folder_(withSlash(noteFolder)), taken_(taken) {
        base_ = attachFolderNameFor(attachmentClockNow(), QLocale());
        if (!isSafeAttachFolderName(base_)) base_ = "Attachments";
        base_ = cutUtf8(base_, AttachFolderWidth - 8);
    }
    void take(const QByteArray& name) { taken_.insert(name); }
    bool isTaken(const QByteArray& name) const {
        return taken_.contains(name) || present(folder_ + QString::fromUtf8(name));
    }
    QByteArray next() {
        for (;; ++n_) {
            const QByteArray name = n_ == 1 ? base_ : base_ + '-' + QByteArray::number(n_);
            if (isTaken(name)) continue;
            taken_.insert(name);
            return name;
        }
    }

  private:
    QString folder_;
    QSet<QByteArray> taken_;
    QByteArray base_;
    int n_ = 1;
};

// A folder to copy: from the source's note folder into the staging folder as `name`.
struct FolderCopy {
    int record;
    QString from;
    QByteArray name;
};

FileMergeResult refusal(FileMergeStatus status, const QString& error) {
    FileMergeResult r;
    r.status = status;
    r.error = error;
    return r;
}

// The category list in use as `f` holds it: the decoded names of records 1..count.
bool readCategories(RecordFile& f, CategoryList& list, QString* error) {
    QByteArray head;
    if (!f.readRecord(1, head)) {
        *error = f.errorString();
        return false;
    }
    const qint64 whole = f.fileSize() / CategoryRecordLength;
    const qint64 stored = readInt16(head.constData() + CategoryCountOffset);
    const int count = int(qBound<qint64>(0, stored, qMin<qint64>(whole, MaxCategoryCount)));
    QByteArray bytes;
    if (count > 0 && !f.readWindow(1, count, bytes)) {
        *error = f.errorString();
        return false;
    }
    list = parseCategoryList(bytes.constData(), qMin<qint64>(bytes.size(), f.fileSize()));
    return true;
}

bool listHolds(const QList<QByteArray>& names, const QByteArray& name) {
    const QString n = QString::fromUtf8(name);
    for (const QByteArray& have : names)
        if (QString::fromUtf8(have).compare(n, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Why the target may not be written (EROFS, EACCES, EPERM); 0 when it may.
int writeRefusal(const QString& path) {
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0) return 0;
    return errno == EROFS || errno == EACCES || errno == EPERM ? errno : 0;
}

}  // namespace

QString sourceFolderForMerge(const QString& targetPath, const QString& sourcePath) {
    const QString own = noteFolderOf(sourcePath);
    if (QFileInfo(own).isDir()) return own;
    const QFileInfo t(targetPath), s(sourcePath);
    if (sameFolder(t.absolutePath(), s.absolutePath()) &&
        isConflictCopyName(t.fileName(), s.fileName()))
        return noteFolderOf(targetPath);
    return own;
}

bool finishInterruptedMerges(const QString& notePath, QString* error) {
    const QString noteFolder = noteFolderOf(notePath);
    if (!hasMergeStaging(noteFolder) || !QFileInfo(notePath).isFile()) return true;
    // The note file first as it settles after a crash (an interrupted commit undone), so that
    // the names it records are those that stay.
    RecordFile f(notePath, RecordLength);
    QSet<QByteArray> named;
    if (!f.open() || !attachFolderNamesIn(f, named, error)) {
        if (error && error->isEmpty()) *error = f.errorString();
        return false;
    }
    f.close();
    cleanUpMergeStaging(noteFolder, named);
    return true;
}

FileMergeResult mergeNoteFiles(const QString& targetPath, const QString& sourcePath,
                               const FileMergeOptions& options) {
    const FileIdentity targetFile = identityOfTarget(targetPath);
    const FileIdentity sourceFile = identityOfTarget(sourcePath);
    if (!sourceFile.exists())
        return refusal(FileMergeStatus::SourceUnreadable,
                       FileMessages::tr("The file %1 does not exist.").arg(sourcePath));
    if (!targetFile.exists())
        return refusal(FileMergeStatus::TargetUnreadable,
                       FileMessages::tr("The file %1 does not exist.").arg(targetPath));
    if (targetFile.sameFile(sourceFile))
        return refusal(
            FileMergeStatus::SameFile,
            FileMessages::tr("%1 and %2 are the same file.").arg(targetPath, sourcePath));
    if (NoteFileLock::isLockedByOther(targetPath))
        return refusal(
            FileMergeStatus::TargetLocked,
            FileMessages::tr("Another window or program has %1 open for changes.").arg(targetPath));
    if (present(journalPathFor(sourcePath)))
        return refusal(FileMergeStatus::SourcePending,
                       FileMessages::tr("%1 has a change that was not finished. Open it in Kavrix "
                                        "first, so that the change is finished or undone.")
                           .arg(sourcePath));

    // The source: its header, then its password.
    MergeSource source;
    QString error;
    if (!openMergeSource(sourcePath, source, &error))
        return refusal(
            FileMergeStatus::SourceUnreadable,
            FileMessages::tr("The file %1 could not be read: %2").arg(sourcePath, error));
    if (isPasswordTitle(source.storedPassword) &&
        !(options.passwordGranted && options.passwordGranted(source.storedPassword)))
        return refusal(FileMergeStatus::NeedsPassword,
                       FileMessages::tr("%1 has a password, which was not given.").arg(sourcePath));

    // A target that may not be written is said to be so, not to be unreadable.
    if (const int denied = writeRefusal(targetPath))
        return refusal(FileMergeStatus::TargetReadOnly,
                       denied == EROFS
                           ? FileMessages::tr("%1 is on a read-only file system, so nothing can "
                                              "be merged into it.")
                                 .arg(targetPath)
                           : FileMessages::tr("%1 may not be written (its permissions do not "
                                              "allow it), so nothing can be merged into it.")
                                 .arg(targetPath));

    // The target, as it settles: a merge a crash interrupted is finished first.
    if (!finishInterruptedMerges(targetPath, &error))
        return refusal(
            FileMergeStatus::TargetUnreadable,
            FileMessages::tr("The file %1 could not be read: %2").arg(targetPath, error));
    RecordFile notes(targetPath, RecordLength);
    if (!notes.open())
        return refusal(FileMergeStatus::TargetUnreadable,
                       FileMessages::tr("The file %1 could not be read: %2")
                           .arg(targetPath, notes.errorString()));
    const FileIdentity seen = notes.identity();
    if (options.expectedTarget.exists() && options.expectedTarget != seen)
        return refusal(FileMergeStatus::ChangedOutside,
                       FileMessages::tr("%1 was changed outside this window.").arg(targetPath));
    notes.expectIdentity(seen);
    QByteArray header;
    if (!notes.readRecord(1, header))
        return refusal(FileMergeStatus::TargetUnreadable, notes.errorString());
    const qint16 stored = recordNumberOf(header);
    if (stored < 0)
        return refusal(FileMergeStatus::TargetUnreadable,
                       FileMessages::tr("The file %1 is damaged: its header counts %2 records.")
                           .arg(targetPath)
                           .arg(stored));
    // A header never written (0) counts no note yet.
    const qint16 last = qMax<qint16>(stored, 1);
    const int capacity = MaxLastRecord - 1;
    if (last >= MaxLastRecord)
        return refusal(FileMergeStatus::TargetFull,
                       FileMessages::tr("%1 holds as many notes as a note file can (%2), so no "
                                        "note was added. Please merge into a new file.")
                           .arg(targetPath)
                           .arg(capacity));
    NoteRows held;
    if (!readNoteRows(targetPath, last, held, &error))
        return refusal(FileMergeStatus::TargetUnreadable, error);
    QSet<QByteArray> named;
    if (!attachFolderNamesIn(notes, named, &error))
        return refusal(FileMergeStatus::TargetUnreadable, error);

    const QString noteFolder = withSlash(noteFolderOf(targetPath));
    const QString sourceFolder =
        withSlash(options.sourceFolder.isEmpty() ? sourceFolderForMerge(targetPath, sourcePath)
                                                 : options.sourceFolder);
    // A conflict copy's folders may lie in the target's own note folder already.
    const bool sharedFolder = sameFolder(sourceFolder, noteFolder);

    // The source's notes, a window at a time; each one to add goes into the batch at once.
    RecordFile from(sourcePath, RecordLength);
    if (!from.openReadOnly())
        return refusal(FileMergeStatus::SourceUnreadable,
                       FileMessages::tr("The file %1 could not be read: %2")
                           .arg(sourcePath, from.errorString()));
    const int sourceNotes = qBound(1, int(source.SourceLastRecord), int(MaxLastRecord)) - 1;
    // Each file's texts in its own encoding: the source's read as it holds them, the notes
    // added stored as the target holds its texts.
    TextEncoding sourceEncoding = TextEncoding::Utf8;
    if (!readNoteFileEncoding(sourcePath, source.SourceLastRecord, sourceEncoding, &error))
        return refusal(
            FileMergeStatus::SourceUnreadable,
            FileMessages::tr("The file %1 could not be read: %2").arg(sourcePath, error));
    const TextEncoding targetEncoding = held.encoding;
    QString notHeld;
    FileMergeResult r;
    RecordBatch noteBatch(notes);
    HeldNotes heldNotes(held);
    FreshNames fresh(noteFolder, named);
    std::vector<FolderCopy> copies;
    QList<QByteArray> newCategories;
    QSet<QByteArray> takenOver;
    // `sentence` names the folder as %1 and the note as %2.
    auto folderProblem = [&](const NoteRecord& n, const QString& sentence) {
        r.folderProblems << sentence.arg(QString::fromUtf8(n.AttachFolder),
                                         QString::fromUtf8(n.Title));
    };
    const qint64 total = sourceNotes;
    qint16 next = last;
    constexpr int Window = 32;
    QByteArray buf;
    for (int first = 2; first <= sourceNotes + 1; first += Window) {
        const int count = qMin(Window, sourceNotes + 2 - first);
        if (!from.readWindow(first, count, buf))
            return refusal(FileMergeStatus::SourceUnreadable, from.errorString());
        for (int k = 0; k < count; ++k) {
            // The note brought in keeps its trailer (and every field not changed below).
            NoteRecord n = StoredNote::inWindow(buf, k).record(sourceEncoding);
            const QString folderPath =
                attachmentFolderPath(sourceFolder, n.HasAttachFolder, n.AttachFolder);
            if (n.Title.isEmpty() && n.Body.isEmpty() && n.HasAttachFolder == 0) {
                ++r.emptySkipped;
                continue;
            }
            if (heldNotes.holds(n.Title, n.Body)) {
                ++r.alreadyPresent;
                continue;
            }
            ++r.added;
            if (next >= MaxLastRecord) continue;  // counted only, to say how many
            ++next;
            QByteArray name;
            if (n.HasAttachFolder != 0) {
                if (folderPath.isEmpty() || looksLikeMergeStaging(n.AttachFolder)) {
                    folderProblem(
                        n, FileMessages::tr("The attachment folder \"%1\" of the note \"%2\" is "
                                            "not a plain folder name, so its "
                                            "attachments were not copied."));
                } else if (sharedFolder && !fresh.isTaken(n.AttachFolder) && !present(folderPath)) {
                    // Not here yet: the sync program may still bring it. The note keeps the
                    // name, under which it shows once it arrives.
                    name = n.AttachFolder;
                    fresh.take(name);
                } else if (!isUsableAttachFolder(folderPath)) {
                    folderProblem(
                        n, FileMessages::tr("The attachment folder \"%1\" of the note \"%2\" is "
                                            "missing (or is not a real folder), so "
                                            "its attachments were not copied."));
                } else if (sharedFolder && !named.contains(n.AttachFolder) &&
                           !takenOver.contains(n.AttachFolder)) {
                    name = n.AttachFolder;
                    takenOver.insert(name);
                    fresh.take(name);
                    ++r.foldersTakenOver;
                } else {
                    name = fresh.next();
                    copies.push_back({next, folderPath, name});
                }
            }
            // The note keeps its category as the list holds it (a longer name is cut to the
            // list's 30 bytes, so list and note name it alike); "All Records", which lists
            // every note, is no category and is left out.
            n.Category = noteCategoryFor(categoryListName(n.Category));
            const QByteArray& category = n.Category;
            if (!category.isEmpty() && !listHolds(newCategories, category))
                newCategories << category;
            n.RecordNumber = next;
            n.AttachFolder = name;
            n.HasAttachFolder = name.isEmpty() ? 0 : 1;
            addCharactersNotHeld(notHeld, noteCharactersNotHeld(n, targetEncoding));
            noteBatch.write(next, packNoteRecord(n, targetEncoding));
        }
        if (options.progress && !options.progress(first - 2 + count, total + qint64(copies.size())))
            return refusal(FileMergeStatus::Cancelled,
                           FileMessages::tr("The merge was cancelled."));
    }
    from.close();
    // A character the target's encoding can not hold is never dropped: nothing is merged.
    if (!notHeld.isEmpty()) {
        FileMergeResult refused =
            refusal(FileMergeStatus::Failed,
                    FileMessages::tr("%1 stores its text in the single-byte Windows-1252 encoding, "
                                     "which can not hold %2 of the notes of %3, so no note was "
                                     "added. Convert %1 to UTF-8 first (saving such a note in "
                                     "Kavrix offers it).")
                        .arg(targetPath, notHeld, sourcePath));
        refused.notHeld = notHeld;
        return refused;
    }
    if (last + r.added > MaxLastRecord) {
        const int room = MaxLastRecord - last;
        return refusal(FileMergeStatus::TargetFull,
                       FileMessages::tr("%1 holds %2 notes and has room for %3 more, but %4 notes "
                                        "of %5 are not in it, so none was added (a note file holds "
                                        "at most %6). Please merge into a new file.")
                           .arg(targetPath)
                           .arg(last - 1)
                           .arg(room)
                           .arg(r.added)
                           .arg(sourcePath)
                           .arg(capacity));
    }
    r.LastRecord = next;
    if (r.added == 0) {
        r.status = FileMergeStatus::Merged;
        r.targetIdentity = seen;
        return r;
    }

    // The categories the list lacks, staged on the list file opened for the commit.
    std::optional<RecordFile> categories;
    std::optional<RecordBatch> categoryBatch;
    if (!newCategories.isEmpty()) {
        const QString listPath = noteFolder + QStringLiteral("category.log");
        if (!QDir().mkpath(noteFolder))
            return refusal(FileMergeStatus::Failed,
                           FileMessages::tr("The folder %1 could not be made.").arg(noteFolder));
        categories.emplace(listPath, CategoryRecordLength);
        CategoryList list;
        if (!categories->open() || !readCategories(*categories, list, &error))
            return refusal(FileMergeStatus::Failed,
                           FileMessages::tr("The category list %1 could not be read: %2")
                               .arg(listPath, error.isEmpty() ? categories->errorString() : error));
        categories->expectIdentity(categories->identity());
        QList<QByteArray> missing;
        QString notHeldInList;
        for (const QByteArray& c : std::as_const(newCategories))
            if (!listHolds(list.Names, c)) {
                missing << c;
                addCharactersNotHeld(notHeldInList, charactersNotHeld(c, list.Encoding));
            }
        if (!notHeldInList.isEmpty())
            return refusal(FileMergeStatus::Failed,
                           FileMessages::tr("The category list %1 stores single-byte text, which "
                                            "can not hold: %2")
                               .arg(listPath, notHeldInList));
        if (!missing.isEmpty()) {
            int count = list.Valid ? int(list.Names.size()) : 1;
            if (count + missing.size() > MaxCategoryCount)
                return refusal(FileMergeStatus::Failed,
                               FileMessages::tr("The category list %1 is full.").arg(listPath));
            categoryBatch.emplace(*categories);
            for (const QByteArray& c : std::as_const(missing)) {
                QByteArray rec = categoryBatch->read(++count);
                setCategoryName(rec, c, list.Encoding);
                categoryBatch->write(count, rec);
            }
            QByteArray head = categoryBatch->read(1);
            if (head.size() < CategoryRecordLength)
                head.append(CategoryRecordLength - head.size(), '\0');
            // A list that was missing or damaged gets its first entry back.
            if (!list.Valid) setCategoryName(head, AllRecordsName);
            writeInt16(head.data() + CategoryCountOffset, qint16(count));
            categoryBatch->write(1, head);
            r.categoriesAdded = int(missing.size());
        }
    }

    // The folders are copied under their final names into the staging folder, and moved in
    // just before the commit.
    MergeStaging staging;
    if (!copies.empty()) {
        QList<QByteArray> names;
        for (const FolderCopy& c : copies) names << c.name;
        if (!QDir().mkpath(noteFolder) ||
            !staging.begin(noteFolder, QFileInfo(targetPath).fileName(), names, &error))
            return refusal(
                FileMergeStatus::Failed,
                FileMessages::tr("The attachment folders could not be copied into %1: %2")
                    .arg(noteFolder, error));
        qint64 done = total;
        for (const FolderCopy& c : copies) {
            const QString to = staging.stagedPath(c.name);
            QString copyError;
            if (!QDir().mkdir(to) || !copyFolderContent(c.from, to, &copyError)) {
                staging.drop(c.name);
                r.folderProblems << FileMessages::tr("The folder %1 could not be copied: %2")
                                        .arg(c.from, copyError);
                QByteArray rec = noteBatch.read(c.record);
                setAttachFolderField(rec, {}, false);
                noteBatch.write(c.record, rec);
            } else {
                ++r.foldersCopied;
            }
            if (options.progress && !options.progress(++done, total + qint64(copies.size()))) {
                staging.abandon();
                return refusal(FileMergeStatus::Cancelled,
                               FileMessages::tr("The merge was cancelled."));
            }
        }
        if (!staging.moveIn(&error))
            return refusal(
                FileMergeStatus::Failed,
                FileMessages::tr("The attachment folders could not be copied into %1: %2")
                    .arg(noteFolder, error));
    }

    setRecordNumber(header, next);
    noteBatch.write(1, header);
    RecordBatchGroup group;
    group.add(noteBatch);
    if (categoryBatch) group.add(*categoryBatch);
    if (!group.commit()) {
        staging.abandon();
        const bool outside = notes.changedOutside() || (categories && categories->changedOutside());
        return refusal(outside ? FileMergeStatus::ChangedOutside : FileMergeStatus::Failed,
                       FileMessages::tr("The notes could not be added to %1: %2")
                           .arg(targetPath, group.errorString()));
    }
    if (staging.started()) staging.finish();
    r.status = FileMergeStatus::Merged;
    r.targetIdentity = notes.identity();
    return r;
}

}  // namespace kavrix
