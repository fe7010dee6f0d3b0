#pragma once
// category.log: the category list of a note file, records of 35 bytes. Record 1 is at once
// the header (its count is the number of categories) and the first category, "All Records".

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kavrix {

constexpr int CategoryRecordLength = 35;
constexpr int CategoryNameWidth = 30;

struct CategoryRecord {
    QByteArray Name;  // decoded UTF-8, trimmed
    qint16 Count = 0;
};

CategoryRecord unpackCategoryRecord(const QByteArray& raw);
// Writes name and count into a raw record, leaving its unused bytes as they were.
void packCategoryRecord(QByteArray& raw, const QByteArray& name, qint16 count);

// Appends `name` as record count+1 and writes the new count into record 1.
// `count` is the caller's CategoryCount, raised by one on success.
bool appendCategory(const QString& path, const QByteArray& name, qint16& count);

// Reads the names of records 1..count; `count` receives the stored count. A missing, short
// or damaged list gives what can be read, never more records than the file holds.
QStringList readCategoryNames(const QString& path, qint16* count);

}  // namespace kavrix
