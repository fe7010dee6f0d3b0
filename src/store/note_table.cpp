#include "note_table.h"

#include "codec.h"
#include "note_record.h"
#include "record_file.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace kavrix {

namespace {
int roundHalfEven(int sum) {
    // (low + high) / 2 with an exact half going to the even number.
    const int q = sum / 2;
    if (sum % 2 == 0) return q;
    return (q % 2 == 0) ? q : q + 1;
}

void fillRow(NoteRow& r, const char* p) {
    r.Title = readTextField(p + noteoff::Title, TitleWidth);
    r.Body = readTextField(p + noteoff::Body, BodyWidth);
    r.Category = readTextField(p + noteoff::Category, CategoryWidth);
    r.HasAttachFolder = readInt16(p + noteoff::HasAttachFolder);
    r.AttachFolder = readPlainField(p + noteoff::AttachFolder, AttachFolderWidth);
}
}  // namespace

namespace {
// What the sort moves instead of whole rows: the title's first sixteen bytes as two
// big-endian numbers (zero-padded), which order most pairs without looking at the titles,
// and the row.
struct SortKey {
    quint64 hi, lo;
    const QByteArray* title;
    int row;
};

quint64 bigEndian(const char* p, qsizetype n) {
    unsigned char b[8] = {};
    std::memcpy(b, p, size_t(qBound(qsizetype(0), n, qsizetype(8))));
    quint64 v = 0;
    for (unsigned char c : b) v = (v << 8) | c;
    return v;
}

SortKey keyOf(const NoteRow& r, int row) {
    const char* t = r.Title.constData();
    const qsizetype n = r.Title.size();
    return {bigEndian(t, n), n > 8 ? bigEndian(t + 8, n - 8) : 0, &r.Title, row};
}

// Byte order of the titles; the prefixes decide whenever they differ.
bool less(const SortKey& a, const SortKey& b) {
    if (a.hi != b.hi) return a.hi < b.hi;
    if (a.lo != b.lo) return a.lo < b.lo;
    return *a.title < *b.title;
}

void sortKeys(std::vector<SortKey>& keys, int low, int high) {
    while (low < high) {
        const SortKey pivot = keys[size_t(roundHalfEven(low + high))];
        int i = low, j = high;
        do {
            while (less(keys[size_t(i)], pivot)) ++i;
            while (less(pivot, keys[size_t(j)])) --j;
            if (i <= j) {
                std::swap(keys[size_t(i)], keys[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller side and loop on the larger one to bound the stack depth;
        // the resulting order is the same as sorting low..j then i..high.
        if (j - low < high - i) {
            if (low < j) sortKeys(keys, low, j);
            low = i;
        } else {
            if (i < high) sortKeys(keys, i, high);
            high = j;
        }
    }
}
}  // namespace

void SortNoteTable(NoteRows& table, int low, int high) {
    // Rows outside the table are not there to sort.
    low = qMax(low, 1);
    high = qMin(high, table.count());
    if (low >= high) return;
    // The quicksort runs on small keys (the same comparisons and swaps as on the rows, so the
    // same order), then the rows are moved once into their places.
    std::vector<SortKey> keys;
    keys.reserve(size_t(high + 1));
    keys.resize(size_t(low));  // keys are indexed by row number
    for (int r = low; r <= high; ++r) keys.push_back(keyOf(table.row(r), r));
    sortKeys(keys, low, high);
    std::vector<NoteRow> sorted;
    sorted.reserve(size_t(high - low + 1));
    for (int r = low; r <= high; ++r) sorted.push_back(std::move(table.row(keys[size_t(r)].row)));
    if (low == 1 && high == table.count())
        table.rows.swap(sorted);
    else
        std::move(sorted.begin(), sorted.end(), table.rows.begin() + (low - 1));
}

namespace {
// Records read at a time into one buffer that stays in the processor's cache while its
// records are decoded: as fast as reading the file at all, and the memory it needs does not
// grow with the file.
constexpr int WindowRecords = 32;

// Reads records [first, first + count) into buf, zeros past the end of the file.
bool readWindow(int fd, int first, int count, QByteArray& buf) {
    const qint64 start = qint64(first - 1) * RecordLength;
    const qint64 wanted = qint64(count) * RecordLength;
    buf.resize(wanted);
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n =
            ::pread(fd, buf.data() + done, size_t(wanted - done), off_t(start + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += n;
    }
    std::memset(buf.data() + done, 0, size_t(wanted - done));
    return true;
}
}  // namespace

bool readNoteRows(const QString& path, int lastRecord, NoteRows& table, QString* error) {
    table.rows.clear();
    // Record numbers are 16-bit: a count past that is not a note file's.
    const int notes = qBound(1, lastRecord, MaxLastRecord) - 1;
    RecordFile f(path, RecordLength);
    if (!f.openReadOnly()) {
        if (error) *error = f.errorString();
        return false;
    }
    const qint64 size = f.fileSize();
    table.rows.resize(size_t(notes));
    for (int i = 1; i <= notes; ++i) table.row(i).Record = qint16(i + 1);
    // Row i is record i + 1. Records wholly beyond the end stay empty notes.
    QByteArray buf;
    for (int row = 1; row <= notes && qint64(row) * RecordLength < size; row += WindowRecords) {
        const int count = qMin(WindowRecords, notes - row + 1);
        if (!readWindow(f.handle(), row + 1, count, buf)) {
            if (error) *error = QStringLiteral("Could not read %1: %2").arg(path, strerror(errno));
            table.rows.clear();
            return false;
        }
        for (int k = 0; k < count; ++k)
            fillRow(table.row(row + k), buf.constData() + qint64(k) * RecordLength);
    }
    return true;
}

}  // namespace kavrix
