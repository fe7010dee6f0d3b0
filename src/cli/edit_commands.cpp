/*
 * Carries out the add, set and delete commands, each of which changes a note file with one atomic
 * write. add and set first check the given texts with storedTexts before the file is opened. Then
 * openForChanges asks for the password and takes the file's encoding and last record number. Next
 * fitsFile checks the texts against that encoding and checkCategory checks the category against
 * the file's category list. The first step that returns a nonzero status ends the command, with
 * its message already in err. The `seen` value filled in by openForChanges is handed to each
 * write, and a result flagged changedOutside gets its own message.
 */
#include "edit_commands.h"

#include <QFileInfo>
#include <QStringList>

#include "categories/category_file.h"
#include "cli_texts.h"
#include "commands.h"
#include "input_file.h"
#include "note_file_change.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_folder.h"
#include "store/record_file.h"

namespace kavrix::cli {

namespace {

// Every refusal to store ends here: the message goes to err and ExitNotStored comes back, so
// callers can return the result directly.
int notStored(const QString& text, QByteArray& err) {
    err += message(text);
    return ExitNotStored;
}

// The wording depends on the encoding: Windows-1252 counts characters and UTF-8 counts bytes, both
// against BodyWidth. storedBody always passes Utf8 because it runs before the file and its
// encoding are known.
int bodyTooLong(const QString& bodyFile, TextEncoding encoding, QByteArray& err) {
    if (encoding == TextEncoding::Windows1252)
        return notStored(Texts::tr("the body in %1 is longer than a note of this file holds "
                                   "(%2 characters of Windows-1252, a line end counting two), "
                                   "so nothing was stored.")
                             .arg(inputName(bodyFile))
                             .arg(BodyWidth),
                         err);
    return notStored(Texts::tr("the body in %1 is longer than a note holds (%2 bytes "
                               "of UTF-8, a line end counting two), so nothing was "
                               "stored.")
                         .arg(inputName(bodyFile))
                         .arg(BodyWidth),
                     err);
}

// The body as the editor would store it: the one line end that ends a text file is no part
// of the note.
int storedBody(const QString& bodyFile, QByteArray& body, QByteArray& err) {
    QByteArray bytes;
    QString error;
    if (!readInputFile(bodyFile, MaxBodyInput, bytes, error)) {
        err += message(Texts::tr("%1 could not be read: %2.").arg(inputName(bodyFile), error));
        return ExitUnreadable;
    }
    // Input larger than MaxBodyInput is refused as too long before any check of its encoding.
    if (bytes.size() > MaxBodyInput) return bodyTooLong(bodyFile, TextEncoding::Utf8, err);
    // Bytes that are not valid UTF-8 are refused outright rather than decoded with replacement
    // characters.
    if (!bytes.isValidUtf8())
        return notStored(
            Texts::tr("%1 is not UTF-8 text, so nothing was stored.").arg(inputName(bodyFile)),
            err);
    // Only one final line end is removed. "a\n\n" keeps "a\n", and "a\r\n" loses both bytes.
    if (bytes.endsWith('\n')) bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    body = trimBlanks(storedFromEditor(QString::fromUtf8(bytes)));
    return ExitOk;
}

// A note's category is one of the file's category list, as the window only offers those; an
// empty one is no category.
int checkCategory(const QString& path, const QByteArray& category, QByteArray& err) {
    // An empty category needs no list, so an unreadable category.log does not block clearing a
    // category.
    if (category.isEmpty()) return ExitOk;
    const QFileInfo info(path);
    // The list is category.log inside the note folder that noteFolderFor gives for the file's
    // absolute directory and file name.
    const QString listPath =
        noteFolderFor(info.absolutePath() + QLatin1Char('/'), info.fileName()) +
        QStringLiteral("category.log");
    const CategoryList list = readCategoryList(listPath);
    // When the list can not be read, every non-empty category is refused rather than stored
    // unchecked.
    if (!list.Valid)
        return notStored(Texts::tr("the category list of %1 (%2) could not be read, so the "
                                   "category %3 can not be given; nothing was stored.")
                             .arg(path, listPath, QString::fromUtf8(category)),
                         err);
    // The match is on exact bytes, after storedTexts has already trimmed the blanks.
    if (list.Names.contains(category)) return ExitOk;
    QStringList names;
    // The refusal names all categories of the list in its own order, joined by commas.
    for (const QByteArray& n : list.Names) names << QString::fromUtf8(n);
    return notStored(Texts::tr("%1 is not a category of %2, so nothing was stored. Its "
                               "categories are: %3.")
                         .arg(QString::fromUtf8(category), path, names.join(QStringLiteral(", "))),
                     err);
}

// What add and set print: the record number, or the note as stored.
int printNote(const Session& session, const QString& path, qint16 record, TextEncoding encoding,
              QByteArray& out, QByteArray& err) {
    // In text format only the record number is printed, and the file is not read again.
    if (session.format == OutputFormat::Text) {
        out += QByteArray::number(record) + '\n';
        return ExitOk;
    }
    // Other formats read the record back from disk, so they show the bytes as stored rather than
    // as given.
    RecordFile f(path, RecordLength);
    QByteArray raw;
    if (!f.openReadOnly() || !f.readRecord(record, raw)) {
        err += message(Texts::tr("record %1 was written, but could not be read back: %2")
                           .arg(record)
                           .arg(f.errorString()));
        return ExitUnreadable;
    }
    const NoteRecord n = unpackNoteRecord(raw, encoding);
    NoteFields fields{record, n.Title, n.Category, n.AttachFolder, n.Body};
    // CRLF line ends in the stored body become LF before formatting.
    fields.body.replace("\r\n", "\n");
    out += formatNote(session, fields);
    return ExitOk;
}

// A write that did not land.
int notWritten(const QString& path, const NoteFileResult& r, const QString& nothingDone,
               QByteArray& err) {
    // A change made to the file from outside gets its own message instead of the write error.
    if (r.changedOutside) {
        err += changedOutsideMessage(path, nothingDone);
    } else {
        err += message(
            Texts::tr("%1 could not be written, so %2: %3").arg(path, nothingDone, r.error));
    }
    return ExitNotWritten;
}

}  // namespace

// Only the fields that were given are checked and copied into `stored`. Fields left as nullopt
// stay nullopt, which set uses to keep the stored bytes. This runs before the file is opened, so
// these refusals never ask for a password.
int storedTexts(const NoteEdit& edit, StoredEdit& stored, QByteArray& err) {
    if (edit.title) {
        const QByteArray title = trimBlanks(edit.title->toUtf8());
        // The check comes after trimming, so a line break inside the title is refused no matter
        // where it sits.
        if (title.contains('\n') || title.contains('\r'))
            return notStored(Texts::tr("a title is one line: it may hold no line break, so "
                                       "nothing was stored."),
                             err);
        stored.title = title;
    }
    if (edit.bodyFile) {
        QByteArray body;
        if (const int status = storedBody(*edit.bodyFile, body, err)) return status;
        stored.body = body;
    }
    if (edit.category) {
        // This limit is measured by categoryNameLength against CategoryNameLimit, which keeps the
        // name valid for the list. The CategoryWidth check in fitsFile is a separate check in the
        // file's encoding.
        const QByteArray category = trimBlanks(edit.category->toUtf8());
        // A category is named alike in the list and in its notes: no longer than the list holds.
        if (categoryNameLength(QString::fromUtf8(category)) > CategoryNameLimit)
            return notStored(Texts::tr("the category is longer than the category list holds "
                                       "(%1 bytes of UTF-8), so nothing was stored.")
                                 .arg(CategoryNameLimit),
                             err);
        // The name that stands for every note is refused, even though it passes the length check.
        if (isAllRecords(QString::fromUtf8(category)))
            return notStored(Texts::tr("\"%1\" lists every note: it is not a category a note "
                                       "can be given, so nothing was stored.")
                                 .arg(QLatin1String(AllRecordsName)),
                             err);
        stored.category = category;
    }
    return ExitOk;
}

// This check needs the file's encoding, so it runs only after openForChanges. It checks the title,
// body and category widths in that order, then the characters the encoding can not hold. The first
// problem found is the one reported.
int fitsFile(const NoteEdit& edit, const StoredEdit& stored, TextEncoding encoding,
             const QString& path, QByteArray& err) {
    const bool single = encoding == TextEncoding::Windows1252;
    // Widths are bytes of the file's encoding: a single-byte file holds as many characters.
    if (stored.title && storedSizeOf(*stored.title, encoding) > TitleWidth)
        return notStored(single ? Texts::tr("the title is longer than a note of this file holds "
                                            "(%1 characters of Windows-1252), so nothing was "
                                            "stored.")
                                      .arg(TitleWidth)
                                : Texts::tr("the title is longer than a note holds (%1 bytes of "
                                            "UTF-8), so nothing was stored.")
                                      .arg(TitleWidth),
                         err);
    if (stored.body && storedSizeOf(*stored.body, encoding) > BodyWidth)
        return bodyTooLong(edit.bodyFile.value_or(QString()), encoding, err);
    if (stored.category && storedSizeOf(*stored.category, encoding) > CategoryWidth)
        return notStored(single ? Texts::tr("the category is longer than a note of this file "
                                            "holds (%1 characters of Windows-1252), so nothing "
                                            "was stored.")
                                      .arg(CategoryWidth)
                                : Texts::tr("the category is longer than a note holds (%1 bytes "
                                            "of UTF-8), so nothing was stored.")
                                      .arg(CategoryWidth),
                         err);
    // A character the file can not hold is never dropped, and the file never gets a second
    // encoding: the window can convert it to UTF-8.
    QString missing;
    // The characters missing from all three texts are gathered first, so a single message names
    // them all.
    for (const auto& text : {stored.title, stored.body, stored.category})
        if (text) addCharactersNotHeld(missing, charactersNotHeld(*text, encoding));
    if (!missing.isEmpty())
        return notStored(Texts::tr("%1 stores its text in the single-byte Windows-1252 "
                                   "encoding, which can not hold %2, so nothing was stored. "
                                   "Saving such a note in Kavrix offers to convert the file to "
                                   "UTF-8.")
                             .arg(path, missing),
                         err);
    return ExitOk;
}

// The order is: texts, open and password, fit to the encoding, category, room, write, print. A
// text problem is therefore reported without touching the file.
int addNote(const Session& session, const QString& path, const NoteEdit& edit, QByteArray& out,
            QByteArray& err) {
    const QString nothingAdded = Texts::tr("nothing was added");
    StoredEdit texts;
    if (const int status = storedTexts(edit, texts, err)) return status;
    NoteFileForChange file;
    if (const int status = openForChanges(session, path, nothingAdded, file, err)) return status;
    if (const int status = fitsFile(edit, texts, file.encoding, path, err)) return status;
    if (texts.category)
        if (const int status = checkCategory(path, *texts.category, err)) return status;
    // As the window adds: after the last note; in a file whose notes were all deleted, as
    // record 2 (what a deletion left there is not brought back).
    const qint16 last = qMax(file.lastRecord, qint16(1));
    // Once last has reached MaxLastRecord, nothing is written, so the new record number last + 1
    // never goes beyond MaxLastRecord.
    if (last >= MaxLastRecord) {
        err += message(Texts::tr("%1 holds as many notes as a note file can (%2), so %3.")
                           .arg(path)
                           .arg(MaxLastRecord - 1)
                           .arg(nothingAdded));
        return ExitFull;
    }
    // A field that was not given stays empty in the new note, whatever newNoteRecord would
    // otherwise put there.
    NoteRecord note = newNoteRecord();
    note.Title = texts.title.value_or(QByteArray());
    note.Body = texts.body.value_or(QByteArray());
    note.Category = texts.category.value_or(QByteArray());
    // The note and the header's count in one atomic write.
    if (const NoteFileResult r =
            appendNoteRecord(path, last, packNoteRecord(note, file.encoding), &file.seen);
        !r)
        return notWritten(path, r, nothingAdded, err);
    // The new note is record last + 1, the one the append wrote. Printing may still fail with
    // ExitUnreadable after a successful write.
    return printNote(session, path, qint16(last + 1), file.encoding, out, err);
}

// The order is: texts, open, fit to the encoding, record number, category, write, print. A bad
// record number is reported only after the password has been checked.
int setNote(const Session& session, const QString& path, const QString& recordText,
            const NoteEdit& edit, QByteArray& out, QByteArray& err) {
    const QString nothingChanged = Texts::tr("nothing was changed");
    StoredEdit texts;
    if (const int status = storedTexts(edit, texts, err)) return status;
    NoteFileForChange file;
    if (const int status = openForChanges(session, path, nothingChanged, file, err)) return status;
    if (const int status = fitsFile(edit, texts, file.encoding, path, err)) return status;
    qint16 record = 0;
    if (const int status = noteRecordNumber(path, recordText, file.lastRecord, record, err))
        return status;
    if (texts.category)
        if (const int status = checkCategory(path, *texts.category, err)) return status;
    // As the window saves: the header's count and the note in one atomic write; a field not
    // given keeps its stored bytes.
    const auto given = [](const std::optional<QByteArray>& t) { return t ? &*t : nullptr; };
    if (const NoteFileResult r =
            saveNoteFields(path, file.lastRecord, record, given(texts.title), given(texts.body),
                           given(texts.category), &file.seen, file.encoding);
        !r)
        return notWritten(path, r, nothingChanged, err);
    return printNote(session, path, record, file.encoding, out, err);
}

// The output array goes unused: a delete that succeeds prints nothing and exits with ExitOk.
int deleteNote(const Session& session, const QString& path, const QString& recordText, QByteArray&,
               QByteArray& err) {
    const QString nothingDeleted = Texts::tr("nothing was deleted");
    NoteFileForChange file;
    if (const int status = openForChanges(session, path, nothingDeleted, file, err)) return status;
    qint16 record = 0;
    // The record must lie in 2..lastRecord of the file as opened, so deleting from an empty file
    // always fails with ExitNoRecord.
    if (const int status = noteRecordNumber(path, recordText, file.lastRecord, record, err))
        return status;
    // As the window deletes: the later records move down and the count drops, in one atomic
    // write; the note's attachment folder stays where it is.
    if (const NoteFileResult r = deleteNoteRecord(path, file.lastRecord, record, &file.seen); !r)
        return notWritten(path, r, nothingDeleted, err);
    return ExitOk;
}

}  // namespace kavrix::cli
