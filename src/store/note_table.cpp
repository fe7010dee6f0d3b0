#include "note_table.h"

#include "codec.h"
#include "note_record.h"

#include <QFile>
#include <cmath>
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

void SortNoteTable(NoteRows& table, int low, int high) {
    // Rows outside the table are not there to sort.
    low = qMax(low, 1);
    high = qMin(high, table.count());
    while (low < high) {
        const int m = roundHalfEven(low + high);
        const QByteArray pivot = table.row(m).Title;
        int i = low, j = high;
        do {
            while (table.row(i).Title < pivot) ++i;
            while (table.row(j).Title > pivot) --j;
            if (i <= j) {
                std::swap(table.row(i), table.row(j));
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller side and loop on the larger one to bound the stack depth;
        // the resulting order is the same as sorting low..j then i..high.
        if (j - low < high - i) {
            if (low < j) SortNoteTable(table, low, j);
            low = i;
        } else {
            if (i < high) SortNoteTable(table, i, high);
            high = j;
        }
    }
}

bool readNoteRows(const QString& path, int lastRecord, NoteRows& table, QString* error) {
    table.rows.clear();
    const int notes = lastRecord > 1 ? lastRecord - 1 : 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    table.rows.resize(size_t(notes));
    const qint64 size = f.size();
    const uchar* map = size > 0 ? f.map(0, size) : nullptr;
    QByteArray buffer;
    if (!map && size > 0) {
        buffer = f.readAll();
        if (buffer.size() != size) {
            if (error) *error = f.errorString();
            table.rows.clear();
            return false;
        }
        map = reinterpret_cast<const uchar*>(buffer.constData());
    }
    QByteArray partial;
    for (int i = 1; i <= notes; ++i) {
        NoteRow& r = table.row(i);
        r.Record = qint16(i + 1);
        const qint64 off = qint64(i) * RecordLength;
        if (off + RecordLength <= size) {
            fillRow(r, reinterpret_cast<const char*>(map + off));
        } else if (off < size) {
            partial = QByteArray(reinterpret_cast<const char*>(map + off), size - off);
            partial.append(RecordLength - partial.size(), '\0');
            fillRow(r, partial.constData());
        }
        // Wholly beyond the end: an empty note.
    }
    return true;
}

}  // namespace kavrix
