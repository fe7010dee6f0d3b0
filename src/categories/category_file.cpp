#include "category_file.h"

#include "store/codec.h"
#include "store/record_file.h"

#include <QFileInfo>

namespace kavrix {

CategoryRecord unpackCategoryRecord(const QByteArray& rawIn) {
    QByteArray raw = rawIn;
    if (raw.size() < CategoryRecordLength) raw.append(CategoryRecordLength - raw.size(), '\0');
    CategoryRecord r;
    r.Name = readTextField(raw.constData(), CategoryNameWidth);
    r.Count = readInt16(raw.constData() + CategoryNameWidth);
    return r;
}

void packCategoryRecord(QByteArray& raw, const QByteArray& name, qint16 count) {
    if (raw.size() < CategoryRecordLength) raw.append(CategoryRecordLength - raw.size(), '\0');
    writeTextField(raw.data(), CategoryNameWidth, name);
    writeInt16(raw.data() + CategoryNameWidth, count);
}

bool appendCategory(const QString& path, const QByteArray& name, qint16& count) {
    RecordFile f(path, CategoryRecordLength);
    if (!f.open()) return false;
    const qint16 newCount = qint16(count + 1);
    RecordBatch batch(f);
    QByteArray rec = batch.read(newCount);
    const qint16 keep = unpackCategoryRecord(rec).Count;
    packCategoryRecord(rec, name, newCount == 1 ? newCount : keep);
    batch.write(newCount, rec);
    if (newCount != 1) {
        QByteArray head = batch.read(1);
        writeInt16(head.data() + CategoryNameWidth, newCount);
        batch.write(1, head);
    }
    if (!batch.commit()) return false;
    count = newCount;
    return true;
}

QStringList readCategoryNames(const QString& path, qint16* countOut) {
    QStringList names;
    RecordFile f(path, CategoryRecordLength);
    if (!QFileInfo(path).isFile() || !f.openReadOnly()) {
        if (countOut) *countOut = 0;
        return names;
    }
    const qint16 count = unpackCategoryRecord(f.read(1)).Count;
    if (countOut) *countOut = count;
    const int present = f.recordsPresent();
    const int n = qMin<int>(count, present);
    for (int i = 1; i <= n; ++i) names << QString::fromUtf8(unpackCategoryRecord(f.read(i)).Name);
    return names;
}

}  // namespace kavrix
