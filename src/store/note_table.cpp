#include "note_table.h"

#include "codec.h"
#include "note_record.h"
#include "record_file.h"

#include <sys/mman.h>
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

namespace {
// Records mapped at a time: the whole file is never mapped at once, so a large file costs
// little resident memory beyond the table itself.
constexpr int WindowRecords = 512;

// The bytes of records [first, first + count) of the file, zeros past its end. Mapped when
// possible, read otherwise.
class RecordWindow {
  public:
    RecordWindow(int fd, qint64 fileSize, int first, int count) {
        const qint64 start = qint64(first - 1) * RecordLength;
        const qint64 wanted = qint64(count) * RecordLength;
        const qint64 present = qBound<qint64>(0, fileSize - start, wanted);
        if (present == wanted) {
            static const qint64 page = ::sysconf(_SC_PAGESIZE);
            const qint64 mapStart = start / page * page;
            mapLength_ = size_t(start + wanted - mapStart);
            map_ = ::mmap(nullptr, mapLength_, PROT_READ, MAP_PRIVATE, fd, off_t(mapStart));
            if (map_ != MAP_FAILED) {
                ::madvise(map_, mapLength_, MADV_SEQUENTIAL);
                data_ = static_cast<const char*>(map_) + (start - mapStart);
                return;
            }
            map_ = nullptr;
        }
        // A short window at the end of the file, or a file that can not be mapped.
        buffer_ = QByteArray(wanted, '\0');
        qint64 done = 0;
        while (done < present) {
            const ssize_t n =
                ::pread(fd, buffer_.data() + done, size_t(present - done), off_t(start + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok_ = n == 0;  // a file cut short meanwhile reads as zeros
                break;
            }
            done += n;
        }
        data_ = buffer_.constData();
    }
    ~RecordWindow() {
        if (map_) ::munmap(map_, mapLength_);
    }
    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;
    bool ok() const { return ok_; }
    const char* record(int k) const { return data_ + qint64(k) * RecordLength; }

  private:
    void* map_ = nullptr;
    size_t mapLength_ = 0;
    QByteArray buffer_;
    const char* data_ = nullptr;
    bool ok_ = true;
};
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
    for (int row = 1; row <= notes && qint64(row) * RecordLength < size; row += WindowRecords) {
        const int count = qMin(WindowRecords, notes - row + 1);
        const RecordWindow window(f.handle(), size, row + 1, count);
        if (!window.ok()) {
            if (error) *error = QStringLiteral("Could not read %1: %2").arg(path, strerror(errno));
            table.rows.clear();
            return false;
        }
        for (int k = 0; k < count; ++k) fillRow(table.row(row + k), window.record(k));
    }
    return true;
}

}  // namespace kavrix
