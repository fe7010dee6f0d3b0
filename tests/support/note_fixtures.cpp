/*
 * Writes a note file as one header record followed by one record per note, each packed by
 * packNoteRecord. The header's RecordNumber holds the count and its Title the password; the notes
 * are numbered from 2 in list order.
 */
#include "note_fixtures.h"

#include <QFile>

#include "store/note_record.h"

namespace kavrix::test {

QString writeNoteFile(const QString& path, qint16 headerCount, const QList<FixtureNote>& notes,
                      const QByteArray& password) {
    QFile f(path);
    // Gives an empty string when the file cannot be opened.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    NoteRecord header;
    header.RecordNumber = headerCount;
    header.Title = password;
    f.write(packNoteRecord(header));
    qint16 n = 2;
    for (const FixtureNote& fn : notes) {
        NoteRecord r;
        r.RecordNumber = n++;
        r.Title = fn.title;
        r.Body = fn.body;
        r.Category = fn.category;
        r.AttachFolder = fn.attachFolder;
        r.HasAttachFolder = fn.attachFolder.isEmpty() ? 0 : 1;
        f.write(packNoteRecord(r));
    }
    return path;
}

QString writeNoteFile(const QString& path, const QList<FixtureNote>& notes) {
    // For example, three notes give a header count of 4.
    return writeNoteFile(path, qint16(notes.size() + 1), notes);
}

}  // namespace kavrix::test
