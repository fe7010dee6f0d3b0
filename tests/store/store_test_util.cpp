#include "store_test_util.h"

#include <QFile>
#include <QRandomGenerator>

#include "store/codec.h"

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

QByteArray recordOf(const QByteArray& file, int n, int recordLength) {
    QByteArray r = file.mid(qsizetype(n - 1) * recordLength, recordLength);
    r.append(recordLength - r.size(), '\0');
    return r;
}

QByteArray deletedInPlace(QByteArray file, int lastRecord, int d) {
    for (int i = d; i <= lastRecord; ++i) {
        const QByteArray next = recordOf(file, i + 1);
        const qsizetype at = qsizetype(i - 1) * RecordLength;
        if (file.size() < at + RecordLength) file.resize(at + RecordLength, '\0');
        file.replace(at, RecordLength, next);
    }
    if (file.size() < RecordLength) file.resize(RecordLength, '\0');
    writeInt16(file.data(), qint16(lastRecord - 1));
    return file;
}

QByteArray patternedFile(int records, int recordLength, quint32 seed) {
    QRandomGenerator rng(seed);
    QByteArray bytes(qsizetype(records) * recordLength, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        const quint32 v = rng.generate();
        for (int k = 0; k < 4 && i + k < bytes.size(); ++k) bytes[i + k] = char(v >> (8 * k));
    }
    return bytes;
}

}  // namespace kavrix::test
