#include "test_files.h"

#include <QFile>

#include "store/record_file.h"

namespace kavrix::test {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

NoteRecord noteRecordAt(const QString& path, int n) {
    RecordFile f(path, RecordLength);
    f.openReadOnly();
    return unpackNoteRecord(f.read(n));
}

}  // namespace kavrix::test
