#include "note_table.h"

#include "codec.h"
#include "note_layout.h"
#include "record_file.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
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

// Packs the texts of one load into large blocks: one allocation per few megabytes instead of
// one per field, and blocks reused across reloads (already mapped, so the kernel need not hand
// out fresh pages every time).
class TextPacker {
  public:
    static constexpr qsizetype BlockBytes = 4 << 20;
    // Bodies go to blocks of their own: a title or a category kept elsewhere (a list, a
    // filter) then holds on to the small texts only, not to a block of bodies.
    enum Lane { Small, Bodies, Lanes };

    // Takes over the blocks of a previous load; those still referred to elsewhere are let go.
    explicit TextPacker(std::vector<QByteArray>& blocks) : blocks_(blocks) {
        std::erase_if(
            blocks_, [](const QByteArray& b) { return !b.isDetached() || b.size() != BlockBytes; });
    }
    // Drops the blocks this load did not need.
    ~TextPacker() { blocks_.resize(std::min(blocks_.size(), used_)); }

    // The field's text with fill trimmed from both ends; decoded when `shift` is not 0 (and
    // then given as UTF-8 from the load's encoding).
    QByteArray field(const char* data, int width, unsigned char shift, Lane lane = Small) {
        int b, e;
        fillBoundsOf(data, width, &b, &e);
        qsizetype n = e - b;
        if (n == 0) return QByteArray();
        const char* from = data + b;
        if (shift && encoding == TextEncoding::Windows1252) {
            // Decoded aside first: the UTF-8 form may be longer.
            scratch_.resize(n);
            shiftBytes(from, scratch_.data(), n, shift);
            from = scratch_.constData();
            shift = 0;
            if (!isAscii(from, n)) return widened(from, n, lane);
        }
        Cursor& c = lanes_[lane];
        if (c.free < n + 1) nextBlock(c);
        char* out = c.base + (BlockBytes - c.free);
        if (shift) {
            shiftBytes(from, out, n, shift);
            // A text that is not UTF-8 makes the file single-byte: the load is done again so.
            if (!notUtf8 && !isAscii(out, n)) {
                nonAscii = true;
                notUtf8 = !isValidUtf8(out, n);
            }
        } else {
            std::memcpy(out, from, size_t(n));
        }
        return slice(c, out, n);
    }
    // The encoding the texts are read in; a UTF-8 load sets notUtf8 at the first text that is
    // not UTF-8.
    TextEncoding encoding = TextEncoding::Utf8;
    bool notUtf8 = false;
    bool nonAscii = false;  // some text read so far is not plain ASCII

  private:
    struct Cursor {
        size_t block = 0;
        char* base = nullptr;
        qsizetype free = 0;
    };

    // The lane's next n bytes at `out`, followed by a NUL, as a counted reference into its block.
    QByteArray slice(Cursor& c, char* out, qsizetype n) {
        out[n] = '\0';
        c.free -= n + 1;
        QByteArray::DataPointer slice(blocks_[c.block].data_ptr());
        slice.ptr = out;
        slice.size = n;
        return QByteArray(std::move(slice));
    }
    // A Windows-1252 text of n bytes, in its UTF-8 form.
    QByteArray widened(const char* text, qsizetype n, Lane lane) {
        const qsizetype m = utf8SizeOfWindows1252(text, n);
        Cursor& c = lanes_[lane];
        if (c.free < m + 1) nextBlock(c);
        char* out = c.base + (BlockBytes - c.free);
        writeUtf8FromWindows1252(text, n, out);
        return slice(c, out, m);
    }
    QByteArray scratch_;

    void nextBlock(Cursor& c) {
        if (used_ == blocks_.size()) blocks_.emplace_back(BlockBytes, Qt::Uninitialized);
        // Written through the pointer: the block is not shared yet, and must not be detached
        // once slices refer to it.
        c.block = used_++;
        c.base = blocks_[c.block].data();
        c.free = BlockBytes;
    }

    std::vector<QByteArray>& blocks_;
    size_t used_ = 0;
    Cursor lanes_[Lanes];
};

// Fields of their own, for a row read by itself: the same texts the packer gives.
struct OwnTexts {
    QByteArray field(const char* data, int width, unsigned char shift, int = 0) {
        int b, e;
        fillBoundsOf(data, width, &b, &e);
        if (e == b) return QByteArray();
        QByteArray out(e - b, Qt::Uninitialized);
        if (shift)
            shiftBytes(data + b, out.data(), e - b, shift);
        else
            std::memcpy(out.data(), data + b, size_t(e - b));
        if (shift && encoding == TextEncoding::Windows1252)
            return utf8FromWindows1252(out.constData(), out.size());
        return out;
    }
    TextEncoding encoding = TextEncoding::Utf8;
};

// Fills row r from a raw record.
template <typename Texts>
void fillRow(NoteRow& r, const char* p, Texts& texts) {
    constexpr unsigned char Decode = (256 - CodecShift) & 0xFF;
    r.Title = texts.field(p + noteoff::Title, TitleWidth, Decode);
    r.Body = texts.field(p + noteoff::Body, BodyWidth, Decode, TextPacker::Bodies);
    r.Category = texts.field(p + noteoff::Category, CategoryWidth, Decode);
    r.HasAttachFolder = readInt16(p + noteoff::HasAttachFolder);
    r.AttachFolder = texts.field(p + noteoff::AttachFolder, AttachFolderWidth, 0);
}
}  // namespace

namespace {
// What the sort moves instead of whole rows: the title's first sixteen bytes as two
// big-endian numbers (zero-padded), which order most pairs at once, the place of the whole
// title in one block of all titles (close together, so ties are settled in the cache), the
// record number (which orders equal titles) and the row.
struct SortKey {
    quint64 hi, lo;
    quint32 offset;
    quint32 size;
    int row;
    qint16 record;
};

quint64 bigEndian(const char* p, qsizetype n) {
    if (n >= 8) return qFromBigEndian<quint64>(p);
    unsigned char b[8] = {};
    if (n > 0) std::memcpy(b, p, size_t(n));
    return qFromBigEndian<quint64>(b);
}

class TitleKeys {
  public:
    explicit TitleKeys(const NoteRows& table, int low, int high) {
        qsizetype bytes = 0;
        for (int r = low; r <= high; ++r) bytes += table.row(r).Title.size();
        titles_.reserve(bytes);
        keys_.reserve(size_t(high + 1));
        keys_.resize(size_t(low));  // keys are indexed by row number
        for (int r = low; r <= high; ++r) {
            // Titles lie scattered among the bodies: ask for a few rows ahead early.
            if (r + 8 <= high) __builtin_prefetch(table.row(r + 8).Title.constData());
            const QByteArray& t = table.row(r).Title;
            const qsizetype n = t.size();
            keys_.push_back({bigEndian(t.constData(), n),
                             n > 8 ? bigEndian(t.constData() + 8, n - 8) : 0,
                             quint32(titles_.size()), quint32(n), r, table.row(r).Record});
            titles_.append(t);
        }
    }
    std::vector<SortKey>& keys() { return keys_; }

    // Byte order of the titles, equal titles by record number; the prefixes decide whenever
    // they differ.
    bool less(const SortKey& a, const SortKey& b) const {
        if (a.hi != b.hi) return a.hi < b.hi;
        if (a.lo != b.lo) return a.lo < b.lo;
        const int c = std::memcmp(titles_.constData() + a.offset, titles_.constData() + b.offset,
                                  qMin(a.size, b.size));
        if (c != 0) return c < 0;
        if (a.size != b.size) return a.size < b.size;
        return a.record < b.record;
    }

  private:
    QByteArray titles_;
    std::vector<SortKey> keys_;
};

void sortKeys(const TitleKeys& t, std::vector<SortKey>& keys, int low, int high, int depth) {
    while (low < high) {
        // Titles made to defeat the middle pivot would take quadratic time: past a depth no
        // fair input reaches, the rest of the range is sorted another way (to the same order:
        // no two keys are equal).
        if (depth-- == 0) {
            std::sort(keys.begin() + low, keys.begin() + high + 1,
                      [&t](const SortKey& a, const SortKey& b) { return t.less(a, b); });
            return;
        }
        const SortKey pivot = keys[size_t(roundHalfEven(low + high))];
        int i = low, j = high;
        do {
            while (t.less(keys[size_t(i)], pivot)) ++i;
            while (t.less(pivot, keys[size_t(j)])) --j;
            if (i <= j) {
                std::swap(keys[size_t(i)], keys[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller side and loop on the larger one to bound the stack depth;
        // the resulting order is the same as sorting low..j then i..high.
        if (j - low < high - i) {
            if (low < j) sortKeys(t, keys, low, j, depth);
            low = i;
        } else {
            if (i < high) sortKeys(t, keys, i, high, depth);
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
    TitleKeys titles(table, low, high);
    std::vector<SortKey>& keys = titles.keys();
    sortKeys(titles, keys, low, high, 4 * std::bit_width(unsigned(high - low + 1)) + 16);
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
}  // namespace

namespace {
// One pass of readNoteRows, reading the texts in `encoding`. A UTF-8 pass stops at the first
// text that is not UTF-8 and says so in `notUtf8`.
bool readRowsAs(RecordFile& f, int notes, TextEncoding encoding, NoteRows& table, bool* notUtf8,
                QString* error) {
    table.rows.clear();
    const qint64 size = f.fileSize();
    table.rows.resize(size_t(notes));
    for (int i = 1; i <= notes; ++i) table.row(i).Record = qint16(i + 1);
    TextPacker texts(table.textBlocks);
    texts.encoding = encoding;
    // Row i is record i + 1. Records wholly beyond the end stay empty notes.
    QByteArray buf;
    for (int row = 1; row <= notes && qint64(row) * RecordLength < size; row += WindowRecords) {
        const int count = qMin(WindowRecords, notes - row + 1);
        if (!f.readWindow(row + 1, count, buf)) {
            if (error) *error = f.errorString();
            table.rows.clear();
            return false;
        }
        for (int k = 0; k < count; ++k)
            fillRow(table.row(row + k), buf.constData() + qint64(k) * RecordLength, texts);
        if (texts.notUtf8) {
            *notUtf8 = true;
            table.rows.clear();
            return true;
        }
    }
    return true;
}
}  // namespace

bool readNoteRows(const QString& path, int lastRecord, NoteRows& table, QString* error) {
    // The previous load's fields let go of its blocks, so that the blocks can be reused.
    table.rows.clear();
    table.encoding = TextEncoding::Utf8;
    // Record numbers are 16-bit: a count past that is not a note file's.
    const int notes = qBound(1, lastRecord, MaxLastRecord) - 1;
    RecordFile f(path, RecordLength);
    if (!f.openReadOnly()) {
        if (error) *error = f.errorString();
        return false;
    }
    // Read as UTF-8 (what files made here hold); a text that is not makes it a single-byte
    // file, read again as such from the start.
    bool notUtf8 = false;
    if (!readRowsAs(f, notes, TextEncoding::Utf8, table, &notUtf8, error)) return false;
    if (!notUtf8) return true;
    table.encoding = TextEncoding::Windows1252;
    if (!readRowsAs(f, notes, TextEncoding::Windows1252, table, &notUtf8, error)) {
        table.encoding = TextEncoding::Utf8;
        return false;
    }
    return true;
}

namespace {
bool readTitlesAs(RecordFile& f, int notes, TextEncoding encoding, NoteRows& table, bool* nonAscii,
                  bool* notUtf8, QString* error) {
    table.rows.clear();
    table.rows.resize(size_t(notes));
    TextPacker texts(table.textBlocks);
    texts.encoding = encoding;
    QByteArray buf;
    for (int row = 1; row <= notes; row += WindowRecords) {
        const int count = qMin(WindowRecords, notes - row + 1);
        if (!f.readFieldOfEach(row + 1, count, noteoff::Title, TitleWidth, buf)) {
            if (error) *error = f.errorString();
            table.rows.clear();
            return false;
        }
        constexpr unsigned char Decode = (256 - CodecShift) & 0xFF;
        for (int k = 0; k < count; ++k) {
            NoteRow& r = table.row(row + k);
            r.Record = qint16(row + k + 1);
            r.Title = texts.field(buf.constData() + qint64(k) * TitleWidth, TitleWidth, Decode);
        }
        if (texts.notUtf8) break;
    }
    *nonAscii = texts.nonAscii;
    *notUtf8 = texts.notUtf8;
    return true;
}
}  // namespace

bool readNoteTitles(const QString& path, int lastRecord, NoteRows& table, QString* error) {
    table.rows.clear();
    table.encoding = TextEncoding::Utf8;
    const int notes = qBound(1, lastRecord, MaxLastRecord) - 1;
    RecordFile f(path, RecordLength);
    if (!f.openReadOnly()) {
        if (error) *error = f.errorString();
        return false;
    }
    bool nonAscii = false, notUtf8 = false;
    if (!readTitlesAs(f, notes, TextEncoding::Utf8, table, &nonAscii, &notUtf8, error))
        return false;
    // ASCII titles read alike in either encoding; titles that are UTF-8 but not ASCII are
    // single-byte ones only when another text of the file says so.
    TextEncoding encoding = TextEncoding::Utf8;
    if (notUtf8)
        encoding = TextEncoding::Windows1252;
    else if (nonAscii && !readNoteFileEncoding(path, lastRecord, encoding, error))
        return false;
    if (encoding == TextEncoding::Utf8) return true;
    table.encoding = encoding;
    return readTitlesAs(f, notes, encoding, table, &nonAscii, &notUtf8, error);
}

bool readNoteFileEncoding(const QString& path, int lastRecord, TextEncoding& encoding,
                          QString* error) {
    encoding = TextEncoding::Utf8;
    const int notes = qBound(1, lastRecord, MaxLastRecord) - 1;
    RecordFile f(path, RecordLength);
    if (!f.openReadOnly()) {
        if (error) *error = f.errorString();
        return false;
    }
    const qint64 size = f.fileSize();
    QByteArray buf;
    for (int row = 1; row <= notes && qint64(row) * RecordLength < size; row += WindowRecords) {
        const int count = qMin(WindowRecords, notes - row + 1);
        if (!f.readWindow(row + 1, count, buf)) {
            if (error) *error = f.errorString();
            return false;
        }
        for (int k = 0; k < count; ++k)
            if (!noteTextsAreUtf8(buf.constData() + qint64(k) * RecordLength)) {
                encoding = TextEncoding::Windows1252;
                return true;
            }
    }
    return true;
}

bool listsBefore(const NoteRow& a, const NoteRow& b) {
    const qsizetype n = qMin(a.Title.size(), b.Title.size());
    const int c = n ? std::memcmp(a.Title.constData(), b.Title.constData(), size_t(n)) : 0;
    if (c != 0) return c < 0;
    if (a.Title.size() != b.Title.size()) return a.Title.size() < b.Title.size();
    return a.Record < b.Record;
}

int insertSortedRow(NoteRows& table, NoteRow row) {
    auto& rows = table.rows;
    const auto at = std::lower_bound(rows.begin(), rows.end(), row, listsBefore);
    return int(rows.insert(at, std::move(row)) - rows.begin()) + 1;
}

int resortRow(NoteRows& table, int row) {
    if (!table.hasRow(row)) return row;
    auto& rows = table.rows;
    const auto it = rows.begin() + (row - 1);
    // The others are in order: the row moves past those it now lists after or before, and
    // only the rows between its old and new place shift by one.
    const auto after = std::upper_bound(it + 1, rows.end(), *it, listsBefore);
    if (after != it + 1) {
        std::rotate(it, it + 1, after);
        return int(after - rows.begin());
    }
    const auto before = std::lower_bound(rows.begin(), it, *it, listsBefore);
    std::rotate(before, it, it + 1);
    return int(before - rows.begin()) + 1;
}

bool orderRowsByRecord(NoteRows& table) {
    const int n = table.count();
    std::vector<NoteRow> ordered(static_cast<size_t>(n));
    std::vector<bool> placed(size_t(n), false);
    for (NoteRow& r : table.rows) {
        const int at = r.Record - 2;
        if (at < 0 || at >= n || placed[size_t(at)]) return false;
        placed[size_t(at)] = true;
        ordered[size_t(at)] = std::move(r);
    }
    table.rows.swap(ordered);
    return true;
}

std::vector<qint16> recordsInRowOrder(const NoteRows& table) {
    std::vector<qint16> records;
    records.reserve(table.rows.size());
    for (const NoteRow& r : table.rows) records.push_back(r.Record);
    return records;
}

bool restoreRowOrder(NoteRows& table, const std::vector<qint16>& order) {
    // Rows in record order: record r is row r - 1, so each row is found without a search.
    const int n = table.count();
    std::vector<bool> taken(size_t(n), false);
    std::vector<NoteRow> ordered;
    ordered.reserve(size_t(n));
    for (qint16 record : order) {
        const int at = record - 2;
        if (at < 0 || at >= n || taken[size_t(at)] || table.rows[size_t(at)].Record != record)
            return false;
        taken[size_t(at)] = true;
    }
    for (qint16 record : order) ordered.push_back(std::move(table.rows[size_t(record - 2)]));
    // The rows the order did not name (added since it was taken) go to their places.
    std::vector<NoteRow> rest;
    for (int at = 0; at < n; ++at)
        if (!taken[size_t(at)]) rest.push_back(std::move(table.rows[size_t(at)]));
    table.rows.swap(ordered);
    for (NoteRow& r : rest) insertSortedRow(table, std::move(r));
    return true;
}

bool readNoteRow(const QString& path, qint16 record, NoteRow& row, QString* error,
                 TextEncoding encoding) {
    RecordFile f(path, RecordLength);
    if (!f.openReadOnly()) {
        if (error) *error = f.errorString();
        return false;
    }
    row = NoteRow();
    row.Record = record;
    // A record wholly beyond the end reads as an empty note, as in readNoteRows.
    if (qint64(record - 1) * RecordLength >= f.fileSize()) return true;
    QByteArray buf;
    if (!f.readWindow(record, 1, buf)) {
        if (error) *error = f.errorString();
        return false;
    }
    OwnTexts texts;
    texts.encoding = encoding;
    fillRow(row, buf.constData(), texts);
    return true;
}

}  // namespace kavrix
