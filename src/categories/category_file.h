#pragma once
// category.log: the category list of a note file, records of 35 bytes numbered from 1.
//
//   offset  0, 30 bytes  name, encoded, blank-padded (a longer name keeps its first 30 bytes,
//                        never half a UTF-8 character)
//   offset 30,  2 bytes  count, signed little-endian; only record 1's is read: the number of
//                        categories (= the last record in use). Other records keep what they held.
//   offset 32,  3 bytes  unused, kept as found
//
// Record 1 is at once the header and the first category, "All Records". Records after the
// count may hold old entries left by removals; they are ignored and reused when the list grows.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "store/file_identity.h"
#include "store/text_encoding.h"

namespace kavrix {

class RecordFile;
class RecordBatch;

constexpr int CategoryRecordLength = 35;
constexpr int CategoryNameWidth = 30;
constexpr int CategoryCountOffset = 30;
constexpr qint16 MaxCategoryCount = 32767;

inline constexpr char AllRecordsName[] = "All Records";

struct CategoryRecord {
    QByteArray Name;  // decoded UTF-8, trimmed
    qint16 Count = 0;
};

// A list judges its own encoding (see store/text_encoding.h): a name in use that is not UTF-8
// makes it a single-byte (Windows-1252) list, which stays one when written (a name it can not
// hold is refused); names are UTF-8 in memory.
CategoryRecord unpackCategoryRecord(const QByteArray& raw,
                                    TextEncoding encoding = TextEncoding::Utf8);
// Writes name and count into a raw record, leaving its unused bytes as they were.
void packCategoryRecord(QByteArray& raw, const QByteArray& name, qint16 count,
                        TextEncoding encoding = TextEncoding::Utf8);
// Writes only the name field of a raw record (the count and unused bytes stay).
void setCategoryName(QByteArray& raw, const QByteArray& name,
                     TextEncoding encoding = TextEncoding::Utf8);
// The name as the list stores it: blanks trimmed, cut at 30 bytes of the list's encoding on a
// character boundary.
QByteArray categoryListName(const QByteArray& name, TextEncoding encoding = TextEncoding::Utf8);

// How long a category name may be: what the list's name field holds, so that a category is
// named the same in the list and in its notes. Every way of naming a category (create,
// rename, the chooser, a merge, kavrix-cli) measures a name with categoryNameLength and holds
// it to this limit.
constexpr int CategoryNameLimit = CategoryNameWidth;
// The room `name` takes in the list's name field, in bytes (UTF-8).
int categoryNameLength(QStringView name);
// `name` without surrounding blanks, cut to the limit (never half a character).
QString fittingCategoryName(const QString& name);
// A change of a box that takes a category name, held to the limit: when `now` is longer than
// the limit, what the change inserted into `before` is cut from its end until the whole fits.
// `cut` tells whether anything was left out.
QString holdCategoryName(const QString& before, const QString& now, bool* cut = nullptr);

// "All Records", the list's first entry, stands for every note (no filter): it is no
// category a note can be given. Compared as the trees show it (blanks trimmed, exact case).
bool isAllRecords(QStringView name);
// The category a note is given when `name` is chosen: blanks trimmed, and none for
// "All Records".
QByteArray noteCategoryFor(const QByteArray& name);

// The list as read from the bytes of a category.log.
struct CategoryList {
    qint16 StoredCount = 0;   // record 1's count field as stored (0 when there is no record 1)
    bool Valid = false;       // a whole record 1 with a count of at least 1
    QList<QByteArray> Names;  // records 1..count that the file holds whole; empty when not Valid
    TextEncoding Encoding = TextEncoding::Utf8;  // of the names as stored
};

// Reads a list from raw bytes. A count beyond the records present is cut to them; a short
// file, a count below 1 or a trailing partial record never yields more than the file holds.
CategoryList parseCategoryList(const char* data, qint64 size);
// Reads the list at `path` (only record 1 and the records in use). Missing or unreadable
// files give an invalid, empty list. `seen`, when given, receives the identity of the file read
// (no file: an identity that does not exist).
CategoryList readCategoryList(const QString& path, FileIdentity* seen = nullptr);

// Reads the names of records 1..count; `count` receives the stored count. A missing, short
// or damaged list gives what can be read, never more records than the file holds.
QStringList readCategoryNames(const QString& path, qint16* count);

// Writes bound to what the caller last saw: every operation below that writes takes an optional
// `guard`. When it holds an identity of the list (from readCategoryList or the caller's last
// write), nothing is written unless the list is still exactly that, checked under the list's
// lock; after a write it holds the list's new identity. A guard that saw no list refuses a list
// that has appeared since. `changedOutside`, when given, tells whether a refusal was for that
// reason: the caller reads the list again and applies its change to what it finds, so that a
// count or a record number from an out-of-date picture is never written.

// Appends `name` as record count+1 and writes the new count into record 1, as one atomic
// write. `count` is the caller's CategoryCount, raised by one on success. With count 0 this
// starts a new list: record 1 gets the name and count 1, whatever the file held. A file whose
// record 1 is not a valid header gets "All Records" back as record 1's name, so the list
// stays usable. False, with `count` unchanged, when the file can not be written or the
// list is full.
bool appendCategory(const QString& path, const QByteArray& name, qint16& count,
                    QString* error = nullptr, FileIdentity* guard = nullptr,
                    bool* changedOutside = nullptr);

// Removes record k (2 <= k <= count) from the list: the names of records k+1..count move up
// by one (names only, as stored), record 1's count goes down by one, and the old last record
// keeps its bytes. One atomic write. `newCount` receives the count afterwards. False when k
// is out of range, the list is not valid or the write fails; the file is then unchanged.
bool removeCategoryRecord(const QString& path, int k, qint16* newCount, QString* error = nullptr,
                          FileIdentity* guard = nullptr, bool* changedOutside = nullptr);

// Renaming: record k leaves its place and `newName` is appended as the last category, which
// is removing k and appending the name, done as one atomic write. Only when record k still
// holds `expectedName`. `newCount` receives the count afterwards.
bool moveCategoryToEnd(const QString& path, int k, const QByteArray& expectedName,
                       const QByteArray& newName, qint16* newCount, QString* error = nullptr,
                       FileIdentity* guard = nullptr, bool* changedOutside = nullptr);

// The two changes above staged into `batch` (made on `f`, the list file, not yet open), so
// that a caller can commit them together with the notes they concern. `expectedName`, when
// given, must still be record k's name. A `guard` binds the commit to the list it names; the
// caller gives `f` the list's new identity afterwards (RecordFile::identity()).
bool stageRemoveCategory(RecordFile& f, RecordBatch& batch, int k, const QByteArray* expectedName,
                         qint16* newCount, QString* error, const FileIdentity* guard = nullptr,
                         bool* changedOutside = nullptr);
bool stageMoveCategoryToEnd(RecordFile& f, RecordBatch& batch, int k,
                            const QByteArray& expectedName, const QByteArray& newName,
                            qint16* newCount, QString* error, const FileIdentity* guard = nullptr,
                            bool* changedOutside = nullptr);

}  // namespace kavrix
