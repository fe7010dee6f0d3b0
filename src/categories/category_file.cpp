/*
 * Reads and changes the fixed-length category records, where record 1's count says how many
 * records are in use. Reads pass through usableCount, which cuts the stored count to the whole
 * records present, and through encodingOfNames, which decides per list whether names are UTF-8 or
 * Windows-1252 so that writes keep it. Changes open a RecordFile and bind it to an optional guard
 * identity. They stage record reads and writes in a RecordBatch and then write them as one commit
 * through commitGuarded. The stage functions let a caller add more writes before that commit.
 */
#include "category_file.h"

#include <QFileInfo>

#include "store/codec.h"
#include "store/file_messages.h"
#include "store/record_file.h"
#include "store/record_guard.h"

namespace kavrix {

namespace {

// Brings every raw record to exactly 35 bytes: longer input is cut and shorter input padded with
// zero bytes, so every offset into it stays in range.
QByteArray fullRecord(const QByteArray& raw) {
    if (raw.size() >= CategoryRecordLength) return raw.left(CategoryRecordLength);
    QByteArray r = raw;
    r.append(CategoryRecordLength - raw.size(), '\0');
    return r;
}

// The stored (encoded, padded) name field of a raw record.
QByteArray nameField(const QByteArray& raw) {
    return fullRecord(raw).left(CategoryNameWidth);
}

// Copies a stored name field byte for byte with no decoding, so shifting names leaves the list's
// encoding as it is.
void setNameField(QByteArray& raw, const QByteArray& field) {
    raw = fullRecord(raw);
    raw.replace(0, CategoryNameWidth, field.left(CategoryNameWidth));
}

void setCount(QByteArray& raw, qint16 count) {
    raw = fullRecord(raw);
    writeInt16(raw.data() + CategoryCountOffset, count);
}

// Stores the message when an error pointer is given and returns false, so callers can write return
// fail(...).
bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Number of categories in use as the list can be trusted: record 1's count, cut to the whole
// records present; 0 when record 1 is not a valid header.
int usableCount(qint16 stored, qint64 fileSize) {
    // A 100-byte file holds 2 whole records (70 bytes), so a stored count of 5 gives 2; a file
    // under 35 bytes, or a stored count of 0 or below, gives 0.
    const qint64 whole = fileSize / CategoryRecordLength;
    if (whole < 1 || stored < 1) return 0;
    return int(qMin<qint64>(stored, whole));
}

// The encoding of a list whose records 1..n `record(i)` gives: a name in use that is not UTF-8
// makes it a single-byte list.
template <typename RecordAt>
TextEncoding encodingOfNames(int n, RecordAt record) {
    // With n 0 no name is checked and the list counts as UTF-8, as a new list does; each record is
    // padded first so a short one is not read past its end.
    for (int i = 1; i <= n; ++i)
        if (!textFieldIsUtf8(fullRecord(record(i)).constData(), CategoryNameWidth))
            return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

// A name the list's encoding can not hold is refused, never cut or changed.
bool refuseNotHeld(const QByteArray& name, TextEncoding encoding, QString* error) {
    // An empty result means every character of the name fits the encoding, so nothing is refused.
    const QString missing = charactersNotHeld(name, encoding);
    if (missing.isEmpty()) return false;
    fail(error, FileMessages::tr("The category list stores single-byte text, which can not "
                                 "hold: %1")
                    .arg(missing));
    return true;
}

}  // namespace

// Padding first makes a record shorter than 35 bytes read as zeros for the missing bytes; the name
// is decoded from the list's encoding to UTF-8 and trimmed.
CategoryRecord unpackCategoryRecord(const QByteArray& rawIn, TextEncoding encoding) {
    const QByteArray raw = fullRecord(rawIn);
    CategoryRecord r;
    r.Name = trimBlanks(readTextField(raw.constData(), CategoryNameWidth, encoding));
    r.Count = readInt16(raw.constData() + CategoryCountOffset);
    return r;
}

QByteArray categoryListName(const QByteArray& name, TextEncoding encoding) {
    // Trimmed before cutting so leading blanks use no field room, and again after because a cut
    // can end on blanks.
    return trimBlanks(cutToField(trimBlanks(name), CategoryNameWidth, encoding));
}

int categoryNameLength(QStringView name) {
    // Measured in UTF-8 bytes: "é" costs 2, so a 30-character ASCII name is exactly at the limit.
    return int(name.toUtf8().size());
}

QString fittingCategoryName(const QString& name) {
    return QString::fromUtf8(categoryListName(name.toUtf8()));
}

QString holdCategoryName(const QString& before, const QString& now, bool* cut) {
    if (cut) *cut = false;
    // A text within the limit comes back untouched, with cut left false.
    if (categoryNameLength(now) <= CategoryNameLimit) return now;
    // The text both share at the start and at the end stays; what lies between in `now` is
    // what the change inserted.
    const qsizetype shorter = qMin(before.size(), now.size());
    // head counts the characters both texts share at the start; it steps back off a high surrogate
    // so a surrogate pair is never split between kept and inserted text.
    qsizetype head = 0;
    while (head < shorter && before[head] == now[head]) ++head;
    if (head > 0 && now[head - 1].isHighSurrogate()) --head;
    // rest counts shared characters at the end without overlapping head, and steps back when the
    // kept tail would start on a low surrogate.
    qsizetype rest = 0;
    while (rest < shorter - head && before[before.size() - 1 - rest] == now[now.size() - 1 - rest])
        ++rest;
    if (rest > 0 && now[now.size() - rest].isLowSurrogate()) --rest;
    const QString inserted = now.mid(head, now.size() - head - rest);
    // room is what the limit leaves after the kept head and tail: a 28-byte ASCII name with "XYZ"
    // typed in the middle gives now 31 bytes, room 30 - 28 = 2, and only "XY" is kept.
    const int room = CategoryNameLimit - (categoryNameLength(now) - categoryNameLength(inserted));
    qsizetype end = 0;
    int used = 0;
    // Takes whole characters, a surrogate pair as one step, while their UTF-8 bytes fit in room;
    // it stops at the first that does not, so smaller characters after it are not taken either.
    while (end < inserted.size()) {
        const qsizetype step = inserted[end].isHighSurrogate() && end + 1 < inserted.size() ? 2 : 1;
        const int cost = categoryNameLength(QStringView(inserted).mid(end, step));
        if (used + cost > room) break;
        used += cost;
        end += step;
    }
    if (cut) *cut = true;
    QString held = now.left(head) + inserted.left(end) + now.right(rest);
    // A text that was already too long (set from outside) is cut at its end as well.
    if (categoryNameLength(held) > CategoryNameLimit)
        held = QString::fromUtf8(cutUtf8(held.toUtf8(), CategoryNameLimit));
    return held;
}

bool isAllRecords(QStringView name) {
    // Only surrounding whitespace is ignored; "all records" in another case is an ordinary name.
    return name.trimmed() == QLatin1String(AllRecordsName);
}

QByteArray noteCategoryFor(const QByteArray& name) {
    const QByteArray t = trimBlanks(name);
    return t == AllRecordsName ? QByteArray() : t;
}

void setCategoryName(QByteArray& raw, const QByteArray& name, TextEncoding encoding) {
    raw = fullRecord(raw);
    // The name is trimmed and cut to the field before being written in the list's encoding; the
    // count and unused bytes stay.
    writeTextField(raw.data(), CategoryNameWidth, categoryListName(name, encoding), encoding);
}

void packCategoryRecord(QByteArray& raw, const QByteArray& name, qint16 count,
                        TextEncoding encoding) {
    setCategoryName(raw, name, encoding);
    setCount(raw, count);
}

CategoryList parseCategoryList(const char* data, qint64 size) {
    CategoryList list;
    // Fewer than 32 bytes, the end of record 1's count field, give an empty, invalid list with
    // StoredCount 0.
    if (!data || size < 2 + CategoryCountOffset) return list;
    list.StoredCount = readInt16(data + CategoryCountOffset);
    const int n = usableCount(list.StoredCount, size);
    if (n < 1) return list;
    list.Valid = true;
    // The record views point into data without copying and are used only within this call.
    const auto record = [data](int i) {
        return QByteArray::fromRawData(data + qint64(i - 1) * CategoryRecordLength,
                                       CategoryRecordLength);
    };
    list.Encoding = encodingOfNames(n, record);
    list.Names.reserve(n);
    // n never exceeds the whole records in data, so every 35-byte read stays inside it.
    for (int i = 0; i < n; ++i) {
        const char* rec = data + qint64(i) * CategoryRecordLength;
        list.Names << trimBlanks(readTextField(rec, CategoryNameWidth, list.Encoding));
    }
    return list;
}

CategoryList readCategoryList(const QString& path, FileIdentity* seen) {
    // Cleared first so each early return leaves seen as no file.
    if (seen) *seen = {};
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    RecordFile f(path, CategoryRecordLength);
    if (!f.openReadOnly()) return {};
    // Under the shared lock: no commit of another process lands between this and the reads.
    if (seen) *seen = f.identity();
    QByteArray head;
    if (!f.readRecord(1, head)) return {};
    const qint64 size = f.fileSize();
    // Only the records in use are read, however large the file claims to be.
    const int n = usableCount(readInt16(head.constData() + CategoryCountOffset), size);
    // Record 1 is kept only up to the file's size, so a file shorter than one record reaches
    // parseCategoryList at its true length and yields no valid list.
    QByteArray bytes = head.left(qMin<qint64>(size, CategoryRecordLength));
    for (int i = 2; i <= n; ++i) {
        QByteArray rec;
        // A failed read of any record in use makes the result invalid rather than partial.
        if (!f.readRecord(i, rec)) return {};
        bytes += rec;
    }
    return parseCategoryList(bytes.constData(), bytes.size());
}

QStringList readCategoryNames(const QString& path, qint16* countOut) {
    const CategoryList list = readCategoryList(path);
    // The stored count is reported even for an invalid list, as parseCategoryList keeps it.
    if (countOut) *countOut = list.StoredCount;
    QStringList names;
    for (const QByteArray& n : list.Names) names << QString::fromUtf8(n);
    return names;
}

bool appendCategory(const QString& path, const QByteArray& name, qint16& count, QString* error,
                    FileIdentity* guard, bool* changedOutside) {
    if (changedOutside) *changedOutside = false;
    // Refused before the file is opened: a negative count is wrong, and at the maximum count+1
    // would not fit in qint16.
    if (count < 0 || count >= MaxCategoryCount)
        return fail(error, FileMessages::tr("The category list is full."));
    RecordFile f(path, CategoryRecordLength);
    if (!f.open()) return fail(error, f.errorString());
    if (!bindToGuard(f, guard, changedOutside, error)) return false;
    const qint16 newCount = qint16(count + 1);
    RecordBatch batch(f);
    QByteArray head = batch.read(1);
    // A new list is UTF-8; a list that is there keeps its encoding.
    const int inUse =
        newCount == 1 ? 0
                      : usableCount(readInt16(fullRecord(head).constData() + CategoryCountOffset),
                                    f.fileSize());
    const TextEncoding encoding = encodingOfNames(inUse, [&batch](int i) { return batch.read(i); });
    if (refuseNotHeld(name, encoding, error)) return false;
    if (newCount == 1) {
        // Record 1 gets the name and count 1 in UTF-8; its unused bytes stay as the file held
        // them.
        packCategoryRecord(head, name, 1);
        batch.write(1, head);
    } else {
        // A header that can not be trusted (missing, short or damaged file) gets its name back
        // together with the count, so that the list reads as a list again.
        if (usableCount(readInt16(fullRecord(head).constData() + CategoryCountOffset),
                        f.fileSize()) < 1)
            setCategoryName(head, AllRecordsName);
        setCount(head, newCount);
        batch.write(1, head);
        // The record after the old last one may hold an old entry left by a removal; only its name
        // field is overwritten, and its other bytes stay.
        QByteArray rec = batch.read(newCount);
        setCategoryName(rec, name, encoding);
        batch.write(newCount, rec);
    }
    // count is raised only after the commit succeeds, so a refusal or failed write leaves the
    // caller's count as it was.
    if (!commitGuarded(f, batch, guard, changedOutside, error)) return false;
    count = newCount;
    return true;
}

namespace {

// Moves the names of records k+1..last up by one, as stored (record `last` is left as is).
void shiftNamesUp(RecordBatch& batch, int k, int last) {
    // Going upward from k means record i+1 is read before it is itself overwritten; only the name
    // field of record i changes.
    for (int i = k; i < last; ++i) {
        QByteArray rec = batch.read(i);
        setNameField(rec, nameField(batch.read(i + 1)));
        batch.write(i, rec);
    }
}

// Opens the list for a change of record k; `count` receives the count in use.
bool openForChange(RecordFile& f, int k, int& count, QString* error, const FileIdentity* guard,
                   bool* changedOutside) {
    if (changedOutside) *changedOutside = false;
    // The header is read after binding to the guard, so the count comes from the list that is
    // about to be changed.
    if (!f.open()) return fail(error, f.errorString());
    if (!bindToGuard(f, guard, changedOutside, error)) return false;
    QByteArray head;
    if (!f.readRecord(1, head)) return fail(error, f.errorString());
    count = usableCount(readInt16(head.constData() + CategoryCountOffset), f.fileSize());
    if (count < 1) return fail(error, FileMessages::tr("The category list is damaged."));
    // Record 1, "All Records", can not be removed or renamed here, and k must lie within the
    // records in use.
    if (k < 2 || k > count) return fail(error, FileMessages::tr("No such category."));
    return true;
}

}  // namespace

bool stageRemoveCategory(RecordFile& f, RecordBatch& batch, int k, const QByteArray* expectedName,
                         qint16* newCount, QString* error, const FileIdentity* guard,
                         bool* changedOutside) {
    int count = 0;
    if (!openForChange(f, k, count, error, guard, changedOutside)) return false;
    // The encoding is taken from the file before anything is staged, so the name check and the new
    // name both use the list's current encoding.
    const TextEncoding encoding = encodingOfNames(count, [&f](int i) { return f.read(i); });
    // Names are compared decoded and trimmed, as unpackCategoryRecord gives them; a different name
    // means record k changed since the caller read it.
    if (expectedName && unpackCategoryRecord(f.read(k), encoding).Name != *expectedName)
        return fail(error, FileMessages::tr("The category list has changed."));
    // With count 5 and k 3, names 4 and 5 move to records 3 and 4, record 5 keeps its old bytes,
    // and the count becomes 4.
    shiftNamesUp(batch, k, count);
    QByteArray head = batch.read(1);
    setCount(head, qint16(count - 1));
    batch.write(1, head);
    if (newCount) *newCount = qint16(count - 1);
    return true;
}

bool stageMoveCategoryToEnd(RecordFile& f, RecordBatch& batch, int k,
                            const QByteArray& expectedName, const QByteArray& newName,
                            qint16* newCount, QString* error, const FileIdentity* guard,
                            bool* changedOutside) {
    int count = 0;
    if (!openForChange(f, k, count, error, guard, changedOutside)) return false;
    const TextEncoding encoding = encodingOfNames(count, [&f](int i) { return f.read(i); });
    if (unpackCategoryRecord(f.read(k), encoding).Name != expectedName)
        return fail(error, FileMessages::tr("The category list has changed."));
    if (refuseNotHeld(newName, encoding, error)) return false;
    shiftNamesUp(batch, k, count);
    // The count stays the same because the freed last slot takes the new name: with count 5 and k
    // 2, names 3..5 move to 2..4 and record 5 gets newName.
    QByteArray last = batch.read(count);
    setCategoryName(last, newName, encoding);
    batch.write(count, last);
    if (newCount) *newCount = qint16(count);
    return true;
}

bool removeCategoryRecord(const QString& path, int k, qint16* newCount, QString* error,
                          FileIdentity* guard, bool* changedOutside) {
    if (changedOutside) *changedOutside = false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // A list that was there when the caller read it is gone.
        if (changedOutside && guard && guard->exists()) *changedOutside = true;
        return fail(error, FileMessages::tr("There is no category list."));
    }
    RecordFile f(path, CategoryRecordLength);
    RecordBatch batch(f);
    qint16 count = 0;
    // Nothing reaches the file until commitGuarded; a failed stage leaves the file unchanged.
    if (!stageRemoveCategory(f, batch, k, nullptr, &count, error, guard, changedOutside))
        return false;
    if (!commitGuarded(f, batch, guard, changedOutside, error)) return false;
    // Set only after the commit, so on failure the caller's value is untouched.
    if (newCount) *newCount = count;
    return true;
}

bool moveCategoryToEnd(const QString& path, int k, const QByteArray& expectedName,
                       const QByteArray& newName, qint16* newCount, QString* error,
                       FileIdentity* guard, bool* changedOutside) {
    if (changedOutside) *changedOutside = false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        if (changedOutside && guard && guard->exists()) *changedOutside = true;
        return fail(error, FileMessages::tr("There is no category list."));
    }
    RecordFile f(path, CategoryRecordLength);
    RecordBatch batch(f);
    qint16 count = 0;
    if (!stageMoveCategoryToEnd(f, batch, k, expectedName, newName, &count, error, guard,
                                changedOutside))
        return false;
    if (!commitGuarded(f, batch, guard, changedOutside, error)) return false;
    if (newCount) *newCount = count;
    return true;
}

}  // namespace kavrix
