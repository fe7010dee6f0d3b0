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

namespace {

// One merge of a source note file into a target, stage by stage. A stage that stops the merge
// returns why (a refusal); nothing is written before the commit, the last stage.
class FileMerge {
  public:
    using Stop = std::optional<FileMergeResult>;
    FileMerge(const QString& targetPath, const QString& sourcePath, const FileMergeOptions& options)
        : targetPath_(targetPath),
          sourcePath_(sourcePath),
          options_(options),
          notes_(targetPath, RecordLength) {}

    FileMergeResult run() {
        if (Stop stop = checkFiles()) return *stop;
        if (Stop stop = openSource()) return *stop;
        if (Stop stop = openTarget()) return *stop;
        if (Stop stop = stageNotes()) return *stop;
        if (Stop stop = checkRoom()) return *stop;
        r_.LastRecord = next_;
        if (r_.added == 0) {
            r_.status = FileMergeStatus::Merged;
            r_.targetIdentity = seen_;
            return r_;
        }
        if (Stop stop = stageCategories()) return *stop;
        if (Stop stop = stageFolders()) return *stop;
        return commit();
    }

  private:
    // Both files exist, are two files, the target is free and the source has no change pending.
    Stop checkFiles() const {
        const FileIdentity targetFile = identityOfTarget(targetPath_);
        const FileIdentity sourceFile = identityOfTarget(sourcePath_);
        if (!sourceFile.exists())
            return refusal(FileMergeStatus::SourceUnreadable,
                           FileMessages::tr("The file %1 does not exist.").arg(sourcePath_));
        if (!targetFile.exists())
            return refusal(FileMergeStatus::TargetUnreadable,
                           FileMessages::tr("The file %1 does not exist.").arg(targetPath_));
        if (targetFile.sameFile(sourceFile))
            return refusal(
                FileMergeStatus::SameFile,
                FileMessages::tr("%1 and %2 are the same file.").arg(targetPath_, sourcePath_));
        if (NoteFileLock::isLockedByOther(targetPath_))
            return refusal(FileMergeStatus::TargetLocked,
                           FileMessages::tr("Another window or program has %1 open for changes.")
                               .arg(targetPath_));
        if (present(journalPathFor(sourcePath_)))
            return refusal(
                FileMergeStatus::SourcePending,
                FileMessages::tr("%1 has a change that was not finished. Open it in Kavrix "
                                 "first, so that the change is finished or undone.")
                    .arg(sourcePath_));
        return {};
    }

    // The source's header, then its password; then whether the target may be written at all
    // (a target that may not is said to be so, not to be unreadable).
    Stop openSource() {
        QString error;
        if (!openMergeSource(sourcePath_, source_, &error))
            return refusal(
                FileMergeStatus::SourceUnreadable,
                FileMessages::tr("The file %1 could not be read: %2").arg(sourcePath_, error));
        if (isPasswordTitle(source_.storedPassword) &&
            !(options_.passwordGranted && options_.passwordGranted(source_.storedPassword)))
            return refusal(
                FileMergeStatus::NeedsPassword,
                FileMessages::tr("%1 has a password, which was not given.").arg(sourcePath_));
        if (const int denied = writeRefusal(targetPath_))
            return refusal(FileMergeStatus::TargetReadOnly,
                           denied == EROFS
                               ? FileMessages::tr("%1 is on a read-only file system, so nothing "
                                                  "can be merged into it.")
                                     .arg(targetPath_)
                               : FileMessages::tr("%1 may not be written (its permissions do not "
                                                  "allow it), so nothing can be merged into it.")
                                     .arg(targetPath_));
        return {};
    }

    // The target as it settles (a merge a crash interrupted is finished first): its header,
    // its notes and the attachment folder names they record.
    Stop openTarget() {
        QString error;
        if (!finishInterruptedMerges(targetPath_, &error))
            return refusal(
                FileMergeStatus::TargetUnreadable,
                FileMessages::tr("The file %1 could not be read: %2").arg(targetPath_, error));
        if (!notes_.open())
            return refusal(FileMergeStatus::TargetUnreadable,
                           FileMessages::tr("The file %1 could not be read: %2")
                               .arg(targetPath_, notes_.errorString()));
        seen_ = notes_.identity();
        if (options_.expectedTarget.exists() && options_.expectedTarget != seen_)
            return refusal(
                FileMergeStatus::ChangedOutside,
                FileMessages::tr("%1 was changed outside this window.").arg(targetPath_));
        notes_.expectIdentity(seen_);
        if (!notes_.readRecord(1, header_))
            return refusal(FileMergeStatus::TargetUnreadable, notes_.errorString());
        const qint16 stored = recordNumberOf(header_);
        if (stored < 0)
            return refusal(FileMergeStatus::TargetUnreadable,
                           FileMessages::tr("The file %1 is damaged: its header counts %2 records.")
                               .arg(targetPath_)
                               .arg(stored));
        // A header never written (0) counts no note yet.
        last_ = qMax<qint16>(stored, 1);
        if (last_ >= MaxLastRecord)
            return refusal(FileMergeStatus::TargetFull,
                           FileMessages::tr("%1 holds as many notes as a note file can (%2), so "
                                            "no note was added. Please merge into a new file.")
                               .arg(targetPath_)
                               .arg(Capacity));
        if (!readNoteRows(targetPath_, last_, held_, &error))
            return refusal(FileMergeStatus::TargetUnreadable, error);
        if (!attachFolderNamesIn(notes_, named_, &error))
            return refusal(FileMergeStatus::TargetUnreadable, error);
        noteFolder_ = withSlash(noteFolderOf(targetPath_));
        sourceFolder_ = withSlash(options_.sourceFolder.isEmpty()
                                      ? sourceFolderForMerge(targetPath_, sourcePath_)
                                      : options_.sourceFolder);
        // A conflict copy's folders may lie in the target's own note folder already.
        sharedFolder_ = sameFolder(sourceFolder_, noteFolder_);
        return {};
    }

    // The source's notes, a window at a time: each one the target lacks goes into the batch at
    // once, as the target stores its texts.
    Stop stageNotes() {
        RecordFile from(sourcePath_, RecordLength);
        if (!from.openReadOnly())
            return refusal(FileMergeStatus::SourceUnreadable,
                           FileMessages::tr("The file %1 could not be read: %2")
                               .arg(sourcePath_, from.errorString()));
        sourceNotes_ = qBound(1, int(source_.SourceLastRecord), int(MaxLastRecord)) - 1;
        // Each file's texts in its own encoding: the source's read as it holds them.
        TextEncoding sourceEncoding = TextEncoding::Utf8;
        QString error;
        if (!readNoteFileEncoding(sourcePath_, source_.SourceLastRecord, sourceEncoding, &error))
            return refusal(
                FileMergeStatus::SourceUnreadable,
                FileMessages::tr("The file %1 could not be read: %2").arg(sourcePath_, error));
        noteBatch_.emplace(notes_);
        const HeldNotes heldNotes(held_);
        FreshNames fresh(noteFolder_, named_);
        next_ = last_;
        constexpr int Window = 32;
        QByteArray buf;
        for (int first = 2; first <= sourceNotes_ + 1; first += Window) {
            const int count = qMin(Window, sourceNotes_ + 2 - first);
            if (!from.readWindow(first, count, buf))
                return refusal(FileMergeStatus::SourceUnreadable, from.errorString());
            for (int k = 0; k < count; ++k) {
                // The note brought in keeps its trailer (and every field not changed below).
                NoteRecord n = StoredNote::inWindow(buf, k).record(sourceEncoding);
                if (n.Title.isEmpty() && n.Body.isEmpty() && n.HasAttachFolder == 0) {
                    ++r_.emptySkipped;
                    continue;
                }
                if (heldNotes.holds(n.Title, n.Body)) {
                    ++r_.alreadyPresent;
                    continue;
                }
                ++r_.added;
                if (next_ >= MaxLastRecord) continue;  // counted only, to say how many
                ++next_;
                stageNote(n, folderNameFor(n, fresh));
            }
            if (!told(first - 2 + count))
                return refusal(FileMergeStatus::Cancelled,
                               FileMessages::tr("The merge was cancelled."));
        }
        return {};
    }

    // The name under which note `n` (to be record next_) keeps its attachment folder, empty
    // when it keeps none: the name it has when its folder already lies unused in the target's
    // note folder (or may still arrive there), else a fresh one for a copy.
    QByteArray folderNameFor(const NoteRecord& n, FreshNames& fresh) {
        if (n.HasAttachFolder == 0) return {};
        const QString folderPath =
            attachmentFolderPath(sourceFolder_, n.HasAttachFolder, n.AttachFolder);
        // `sentence` names the folder as %1 and the note as %2.
        auto problem = [&](const QString& sentence) {
            r_.folderProblems << sentence.arg(QString::fromUtf8(n.AttachFolder),
                                              QString::fromUtf8(n.Title));
            return QByteArray();
        };
        if (folderPath.isEmpty() || looksLikeMergeStaging(n.AttachFolder))
            return problem(
                FileMessages::tr("The attachment folder \"%1\" of the note \"%2\" is "
                                 "not a plain folder name, so its attachments were not copied."));
        if (sharedFolder_ && !fresh.isTaken(n.AttachFolder) && !present(folderPath)) {
            // Not here yet: the sync program may still bring it. The note keeps the name,
            // under which it shows once it arrives.
            fresh.take(n.AttachFolder);
            return n.AttachFolder;
        }
        if (!isUsableAttachFolder(folderPath))
            return problem(
                FileMessages::tr("The attachment folder \"%1\" of the note \"%2\" is missing "
                                 "(or is not a real folder), so its attachments were not copied."));
        if (sharedFolder_ && !named_.contains(n.AttachFolder) &&
            !takenOver_.contains(n.AttachFolder)) {
            takenOver_.insert(n.AttachFolder);
            fresh.take(n.AttachFolder);
            ++r_.foldersTakenOver;
            return n.AttachFolder;
        }
        const QByteArray name = fresh.next();
        copies_.push_back({next_, folderPath, name});
        return name;
    }

    // Writes note `n` as record next_ with attachment folder `folder`.
    void stageNote(NoteRecord& n, const QByteArray& folder) {
        // The note keeps its category as the list holds it (a longer name is cut to the list's
        // 30 bytes, so list and note name it alike); "All Records", which lists every note,
        // is no category and is left out.
        n.Category = noteCategoryFor(categoryListName(n.Category));
        if (!n.Category.isEmpty() && !listHolds(newCategories_, n.Category))
            newCategories_ << n.Category;
        n.RecordNumber = next_;
        n.AttachFolder = folder;
        n.HasAttachFolder = folder.isEmpty() ? 0 : 1;
        addCharactersNotHeld(notHeld_, noteCharactersNotHeld(n, held_.encoding));
        noteBatch_->write(next_, packNoteRecord(n, held_.encoding));
    }

    // A character the target's encoding can not hold is never dropped, and a merge that does
    // not fit adds nothing: either stops the merge before anything is written.
    Stop checkRoom() const {
        if (!notHeld_.isEmpty()) {
            FileMergeResult refused = refusal(
                FileMergeStatus::Failed,
                FileMessages::tr("%1 stores its text in the single-byte Windows-1252 encoding, "
                                 "which can not hold %2 of the notes of %3, so no note was "
                                 "added. Convert %1 to UTF-8 first (saving such a note in "
                                 "Kavrix offers it).")
                    .arg(targetPath_, notHeld_, sourcePath_));
            refused.notHeld = notHeld_;
            return refused;
        }
        if (last_ + r_.added > MaxLastRecord)
            return refusal(
                FileMergeStatus::TargetFull,
                FileMessages::tr("%1 holds %2 notes and has room for %3 more, but %4 notes "
                                 "of %5 are not in it, so none was added (a note file holds "
                                 "at most %6). Please merge into a new file.")
                    .arg(targetPath_)
                    .arg(last_ - 1)
                    .arg(MaxLastRecord - last_)
                    .arg(r_.added)
                    .arg(sourcePath_)
                    .arg(Capacity));
        return {};
    }

    // The categories the list lacks, staged on the list file opened for the commit.
    Stop stageCategories() {
        if (newCategories_.isEmpty()) return {};
        const QString listPath = noteFolder_ + QStringLiteral("category.log");
        if (!QDir().mkpath(noteFolder_))
            return refusal(FileMergeStatus::Failed,
                           FileMessages::tr("The folder %1 could not be made.").arg(noteFolder_));
        categories_.emplace(listPath, CategoryRecordLength);
        CategoryList list;
        QString error;
        if (!categories_->open() || !readCategories(*categories_, list, &error))
            return refusal(
                FileMergeStatus::Failed,
                FileMessages::tr("The category list %1 could not be read: %2")
                    .arg(listPath, error.isEmpty() ? categories_->errorString() : error));
        categories_->expectIdentity(categories_->identity());
        QList<QByteArray> missing;
        QString notHeldInList;
        for (const QByteArray& c : std::as_const(newCategories_))
            if (!listHolds(list.Names, c)) {
                missing << c;
                addCharactersNotHeld(notHeldInList, charactersNotHeld(c, list.Encoding));
            }
        if (!notHeldInList.isEmpty())
            return refusal(FileMergeStatus::Failed,
                           FileMessages::tr("The category list %1 stores single-byte text, "
                                            "which can not hold: %2")
                               .arg(listPath, notHeldInList));
        if (missing.isEmpty()) return {};
        int count = list.Valid ? int(list.Names.size()) : 1;
        if (count + missing.size() > MaxCategoryCount)
            return refusal(FileMergeStatus::Failed,
                           FileMessages::tr("The category list %1 is full.").arg(listPath));
        categoryBatch_.emplace(*categories_);
        for (const QByteArray& c : std::as_const(missing)) {
            QByteArray rec = categoryBatch_->read(++count);
            setCategoryName(rec, c, list.Encoding);
            categoryBatch_->write(count, rec);
        }
        QByteArray head = categoryBatch_->read(1);
        if (head.size() < CategoryRecordLength)
            head.append(CategoryRecordLength - head.size(), '\0');
        // A list that was missing or damaged gets its first entry back.
        if (!list.Valid) setCategoryName(head, AllRecordsName);
        writeInt16(head.data() + CategoryCountOffset, qint16(count));
        categoryBatch_->write(1, head);
        r_.categoriesAdded = int(missing.size());
        return {};
    }

    // The folders are copied under their final names into the staging folder, and moved in
    // just before the commit. A folder that can not be copied leaves its note without one.
    Stop stageFolders() {
        if (copies_.empty()) return {};
        QList<QByteArray> names;
        for (const FolderCopy& c : copies_) names << c.name;
        QString error;
        if (!QDir().mkpath(noteFolder_) ||
            !staging_.begin(noteFolder_, QFileInfo(targetPath_).fileName(), names, &error))
            return refusal(
                FileMergeStatus::Failed,
                FileMessages::tr("The attachment folders could not be copied into %1: %2")
                    .arg(noteFolder_, error));
        qint64 done = sourceNotes_;
        for (const FolderCopy& c : copies_) {
            const QString to = staging_.stagedPath(c.name);
            QString copyError;
            if (!QDir().mkdir(to) || !copyFolderContent(c.from, to, &copyError)) {
                staging_.drop(c.name);
                r_.folderProblems << FileMessages::tr("The folder %1 could not be copied: %2")
                                         .arg(c.from, copyError);
                QByteArray rec = noteBatch_->read(c.record);
                setAttachFolderField(rec, {}, false);
                noteBatch_->write(c.record, rec);
            } else {
                ++r_.foldersCopied;
            }
            if (!told(++done)) {
                staging_.abandon();
                return refusal(FileMergeStatus::Cancelled,
                               FileMessages::tr("The merge was cancelled."));
            }
        }
        if (!staging_.moveIn(&error))
            return refusal(
                FileMergeStatus::Failed,
                FileMessages::tr("The attachment folders could not be copied into %1: %2")
                    .arg(noteFolder_, error));
        return {};
    }

    // Notes and category list together: after a crash at any moment both are old or both new.
    FileMergeResult commit() {
        setRecordNumber(header_, next_);
        noteBatch_->write(1, header_);
        RecordBatchGroup group;
        group.add(*noteBatch_);
        if (categoryBatch_) group.add(*categoryBatch_);
        if (!group.commit()) {
            staging_.abandon();
            const bool outside =
                notes_.changedOutside() || (categories_ && categories_->changedOutside());
            return refusal(outside ? FileMergeStatus::ChangedOutside : FileMergeStatus::Failed,
                           FileMessages::tr("The notes could not be added to %1: %2")
                               .arg(targetPath_, group.errorString()));
        }
        if (staging_.started()) staging_.finish();
        r_.status = FileMergeStatus::Merged;
        r_.targetIdentity = notes_.identity();
        return r_;
    }

    // Tells the progress (`done` of the notes and then the folders); false when told to stop.
    bool told(qint64 done) const {
        return !options_.progress ||
               options_.progress(done, qint64(sourceNotes_) + qint64(copies_.size()));
    }

    static constexpr int Capacity = MaxLastRecord - 1;
    const QString targetPath_, sourcePath_;
    const FileMergeOptions& options_;
    MergeSource source_;
    int sourceNotes_ = 0;
    RecordFile notes_;
    FileIdentity seen_;
    QByteArray header_;
    qint16 last_ = 1;
    qint16 next_ = 1;
    NoteRows held_;
    QSet<QByteArray> named_;
    QString noteFolder_, sourceFolder_;
    bool sharedFolder_ = false;
    std::optional<RecordBatch> noteBatch_;
    std::vector<FolderCopy> copies_;
    QList<QByteArray> newCategories_;
    QSet<QByteArray> takenOver_;
    QString notHeld_;
    std::optional<RecordFile> categories_;
    std::optional<RecordBatch> categoryBatch_;
    MergeStaging staging_;
    FileMergeResult r_;
};

}  // namespace

FileMergeResult mergeNoteFiles(const QString& targetPath, const QString& sourcePath,
                               const FileMergeOptions& options) {
    return FileMerge(targetPath, sourcePath, options).run();
}

}  // namespace kavrix
