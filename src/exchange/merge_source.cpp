/*
 * Reads a source note file for a merge and appends one of its notes to the open note file.
 * openMergeSource names the source and reads its header, and LoadSourceFile lists and sorts its
 * notes. AppendSourceNote then takes one listed row, copies its attachment folder through
 * copyAttachFolder and copyFolderContent, and recovers the record's trailer through
 * sourceRecordOf. It writes the new record and the raised header count in one batch. The source is
 * only opened read-only, and it is read and closed before the open file is opened, since both may
 * be one file.
 */
#include "merge_source.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "attachments/attachment_files.h"
#include "attachments/attachment_folder.h"
#include "store/durable_copy.h"
#include "store/file_messages.h"
#include "store/note_folder.h"
#include "store/note_record.h"
#include "store/record_file.h"

namespace kavrix {

bool openMergeSource(const QString& path, MergeSource& source, QString* error) {
    const QFileInfo info(path);
    // Resetting first means a failed open leaves no field from an earlier source behind, only the
    // names set just below.
    source = MergeSource();
    source.SourcePath = path;
    source.SourceFileName = info.fileName();
    source.SourceFolder = noteFolderFor(info.absolutePath() + QLatin1Char('/'), info.fileName());
    RecordFile f(path, RecordLength);
    QByteArray raw;
    // Record 1 is the header; on failure the reason comes from the record file, and `error` may be
    // null.
    if (!f.openReadOnly() || !f.readRecord(1, raw)) {
        if (error) *error = f.errorString();
        return false;
    }
    const NoteRecord header = unpackNoteRecord(raw);
    // A header count of 0 keeps the default SourceLastRecord of 2, so a file never written is read
    // as holding one note; the password is taken only from a counted header.
    if (header.RecordNumber != 0) {
        source.SourceLastRecord = header.RecordNumber;
        source.storedPassword = header.Title;
    }
    return true;
}

bool LoadSourceFile(const MergeSource& source, NoteRows& table, QString* error) {
    if (!readNoteRows(source.SourcePath, source.SourceLastRecord, table, error)) {
        // Cleared so that a caller never sees a partly read list.
        table.rows.clear();
        return false;
    }
    // Sorts the whole table, rows 1 through count.
    SortNoteTable(table, 1, table.count());
    return true;
}

bool copyFolderContent(const QString& from, const QString& to, QString* error) {
    const QDir src(from);
    // Holds the destination itself and every subfolder made; they are synced only after all files
    // are copied, so each new folder entry is made durable once.
    QStringList folders{to};
    QDirIterator it(from,
                    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink()) continue;  // could lead outside the source's note folder
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(path);
        if (info.isDir()) {
            // mkdir makes a single level and fails when the folder already exists, so a subfolder
            // can only be made once its parent has been.
            if (!QDir().mkdir(target)) {
                *error = FileMessages::tr("The folder %1 could not be made.").arg(target);
                return false;
            }
            folders << target;
        } else if (info.isFile()) {
            // Each file is copied with its own sync; the first failure stops the whole copy and
            // leaves what was copied for the caller to remove.
            if (!copyFileSynced(path, target, error)) return false;
        }
    }
    for (const QString& f : folders) {
        if (!syncFolder(f)) {
            *error = FileMessages::tr("The folder %1 could not be written.").arg(f);
            return false;
        }
    }
    return true;
}

namespace {
// Copies the note's attachment folder; the copy's name, or empty with `problem` set.
QByteArray copyAttachFolder(const NoteRow& note, const QString& sourceFolder,
                            const QString& noteFolder,
                            const std::function<bool(const QByteArray&)>& taken, QString* problem) {
    // A note without a folder gives an empty name with `problem` untouched, so an empty name alone
    // does not mean a failure.
    if (note.HasAttachFolder != 1) return {};
    const QString from =
        attachmentFolderPath(sourceFolder, note.HasAttachFolder, note.AttachFolder);
    // An empty path means the recorded name could not be used as a plain folder name inside the
    // source folder.
    if (from.isEmpty()) {
        *problem = FileMessages::tr(
                       "The attachment folder name \"%1\" of the note is not a plain "
                       "folder name, so its attachments were not copied.")
                       .arg(QString::fromUtf8(note.AttachFolder));
        return {};
    }
    if (!isUsableAttachFolder(from)) {
        *problem = FileMessages::tr(
                       "The attachment folder %1 of the note is missing (or is not a "
                       "real folder), so its attachments were not copied.")
                       .arg(from);
        return {};
    }
    // `taken` lets the new name avoid names that other notes already record, beyond what stands on
    // disk.
    const QByteArray name = createUniqueAttachFolder(noteFolder, taken);
    if (name.isEmpty()) {
        *problem = FileMessages::tr(
                       "No attachment folder could be made in %1, so the note's "
                       "attachments were not copied.")
                       .arg(noteFolder);
        return {};
    }
    QString dir = noteFolder;
    // The note folder may be given with or without a trailing slash.
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const QString to = dir + QString::fromUtf8(name);
    QString error;
    if (!copyFolderContent(from, to, &error)) {
        // The partly filled copy is removed, so a failed copy leaves no new folder behind.
        QDir(to).removeRecursively();
        *problem = FileMessages::tr("The note's attachments could not be copied: %1").arg(error);
        return {};
    }
    return name;
}
}  // namespace

namespace {
// The note as the source file holds it at its record: its trailer and its fields. A record that
// no longer holds the note listed (the source changed since, or can not be read) gives a new
// note with the listed texts instead.
NoteRecord sourceRecordOf(const MergeSource& source, const NoteRow& note) {
    RecordFile f(source.SourcePath, RecordLength);
    QByteArray raw;
    // Record 1 is the header, so only record 2 onward can hold a note.
    if (note.Record >= 2 && f.openReadOnly() && f.readRecord(note.Record, raw)) {
        // The listing read the texts in the source's encoding, which only all its notes
        // decide: the record holds the note when it reads so in either.
        for (const TextEncoding e : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
            const NoteRecord r = unpackNoteRecord(raw, e);
            if (r.Title == note.Title && r.Body == note.Body) return r;
        }
    }
    // The fallback keeps only the listed texts; every other field is what newNoteRecord gives.
    NoteRecord fresh = newNoteRecord();
    fresh.Title = note.Title;
    fresh.Body = note.Body;
    return fresh;
}
}  // namespace

AppendResult AppendSourceNote(const QString& notePath, const QString& noteFolder, qint16 lastRecord,
                              const QByteArray& category, const NoteRow& note,
                              const MergeSource& source,
                              const std::function<bool(const QByteArray&)>& taken,
                              TextEncoding encoding) {
    AppendResult result;
    {
        NoteRecord texts;
        texts.Title = note.Title;
        texts.Body = note.Body;
        texts.Category = category;
        // The check covers just the texts that will be stored and runs before anything is copied
        // or opened, so a refusal leaves neither a folder nor a record.
        result.notHeld = noteCharactersNotHeld(texts, encoding);
        if (!result.notHeld.isEmpty()) {
            result.error = FileMessages::tr(
                               "The note file stores single-byte text, which can not "
                               "hold: %1")
                               .arg(result.notHeld);
            return result;
        }
    }
    // Record 1 is the header, so a full file holds MaxLastRecord - 1 notes, which is the number
    // the message reports.
    if (lastRecord >= MaxLastRecord) {
        result.error = FileMessages::tr(
                           "This file holds as many notes as a note file can (%1). "
                           "Please start a new file for further notes.")
                           .arg(MaxLastRecord - 1);
        return result;
    }
    // The new record follows the last one, with 2 as the lowest: a lastRecord of 5 gives 6, and a
    // lastRecord of 0 or 1 gives 2.
    const auto record = qint16(qMax<int>(lastRecord, 1) + 1);
    // The folder is copied before the note file is opened; a folder problem does not stop the
    // append, it only leaves the note without a folder.
    result.AttachFolder =
        copyAttachFolder(note, source.SourceFolder, noteFolder, taken, &result.folderProblem);
    // Run on every failure after the copy, so a note that is not appended leaves no folder that no
    // record names.
    auto dropCopy = [&] {
        if (!result.AttachFolder.isEmpty())
            QDir(noteFolder + QLatin1Char('/') + QString::fromUtf8(result.AttachFolder))
                .removeRecursively();
    };
    // The note keeps its trailer; its texts are the ones listed. (The source is read and
    // closed before the open file is opened: they may be one file.)
    NoteRecord n = sourceRecordOf(source, note);
    RecordFile f(notePath, RecordLength);
    QByteArray header;
    if (!f.open() || !f.readRecord(1, header)) {
        result.error = f.errorString();
        dropCopy();
        return result;
    }
    // The source's trailer is kept, while the number, texts, category and folder fields are all
    // set for the new file.
    n.RecordNumber = record;
    n.Title = note.Title;
    n.Body = note.Body;
    n.Category = category;
    n.AttachFolder = result.AttachFolder;
    // HasAttachFolder follows whether a copy was made here, not what the source recorded.
    n.HasAttachFolder = result.AttachFolder.isEmpty() ? 0 : 1;
    RecordBatch batch(f);
    // The header's count is raised in the same batch as the new record, so either both reach the
    // file or neither does.
    setRecordNumber(header, record);
    batch.write(1, header);
    batch.write(record, packNoteRecord(n, encoding));
    if (!batch.commit()) {
        result.error = batch.errorString();
        dropCopy();
        return result;
    }
    result.ok = true;
    result.LastRecord = record;
    return result;
}

}  // namespace kavrix
