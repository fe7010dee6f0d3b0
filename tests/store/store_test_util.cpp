#include "store_test_util.h"

#include <QFile>

namespace kavrix::test {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

NoteRecord note(qint16 record, const QByteArray& title, const QByteArray& body,
                const QByteArray& category) {
    NoteRecord n;
    n.RecordNumber = record;
    n.Title = title;
    n.Body = body;
    n.Category = category;
    return n;
}

QByteArray headerBytes(qint16 lastRecord) {
    NoteRecord h;
    h.RecordNumber = lastRecord;
    return packNoteRecord(h);
}

QByteArray noteFileBytes(qint16 lastRecord, const QList<QByteArray>& titles) {
    QByteArray bytes = headerBytes(lastRecord);
    for (int i = 0; i < titles.size(); ++i)
        bytes += packNoteRecord(note(qint16(i + 2), titles[i], "Body of " + titles[i]));
    return bytes;
}

}  // namespace kavrix::test
