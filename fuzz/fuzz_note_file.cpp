// Fuzz target: the note-file loader on arbitrary bytes. The header, the fast loader and the
// record decoder must not crash, and the loader must agree with the decoder on every record.

#include <QByteArray>
#include <cstdint>

#include "fuzz_support.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "store/record_file.h"

using namespace kavrix;
using namespace kavrix::fuzz;

namespace {
// The name failures are reported under, and the scratch file the inputs are written to.
constexpr const char* Target = "fuzz_note_file";
const QString ScratchName = QStringLiteral("fuzz.kvx");
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    unpackNoteRecord(bytes);  // a raw record of any length

    const QString& path = scratchFile(ScratchName);
    check(Target, writeFile(path, bytes), "scratch file");

    NoteRecord header;
    check(Target, bool(readNoteHeader(path, header)), "header unreadable");
    // A count far past the records present only adds empty rows, and sorting tens of thousands
    // of them slows the runs a hundredfold: most inputs stop a little past the end.
    int lastRecord = header.RecordNumber;
    const int present = int((qint64(size) + RecordLength - 1) / RecordLength);
    if (lastRecord > present + 8 && size % 97 != 0) lastRecord = present + 8;
    NoteRows rows;
    QString error;
    check(Target, readNoteRows(path, lastRecord, rows, &error), "loader failed");
    const int expected = qBound(1, lastRecord, MaxLastRecord) - 1;
    check(Target, rows.count() == expected, "row count");

    // Every record that has bytes in the file: the loader's row equals the decoder's record.
    RecordFile file(path, RecordLength);
    check(Target, file.openReadOnly(), "read-only open");
    const int withBytes = qMin(file.recordsPresent() - 1, rows.count());
    for (int i = 1; i <= withBytes; ++i) {
        const NoteRecord r = unpackNoteRecord(file.read(i + 1), rows.encoding);
        const NoteRow& row = rows.row(i);
        check(Target,
              row.Record == i + 1 && row.Title == r.Title && row.Body == r.Body &&
                  row.Category == r.Category && row.AttachFolder == r.AttachFolder &&
                  row.HasAttachFolder == r.HasAttachFolder,
              "loader and decoder disagree");
    }
    SortNoteTable(rows, 1, rows.count());
    for (int i = 2; i <= rows.count(); ++i)
        check(Target, !(rows.row(i).Title < rows.row(i - 1).Title), "not sorted");
    return 0;
}
