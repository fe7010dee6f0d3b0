#include "note_file_check.h"

#include "cli_texts.h"
#include "store/record_file.h"

namespace kavrix::cli {

CheckedNoteFile checkNoteFile(const QString& path) {
    CheckedNoteFile c;
    RecordFile f(path, RecordLength);
    QByteArray header;
    if (!f.openReadOnly() || !f.readRecord(1, header)) {
        c.result = CheckResult::Unreadable;
        c.message = f.errorString();
        return c;
    }
    c.size = f.fileSize();
    const NoteRecord head = unpackNoteRecord(header);
    const qint16 stored = head.RecordNumber;
    c.password = head.Title;
    const qint64 records = c.size / RecordLength;
    if (c.size % RecordLength != 0) {
        c.result = CheckResult::Damaged;
        c.message = Texts::tr("its size (%1 bytes) is not a whole number of %2-byte records")
                        .arg(c.size)
                        .arg(RecordLength);
    } else if (stored < 0 || (stored > records && !(stored == 2 && records == 1))) {
        // (A count of 2 over the header alone is an empty file that was opened once: its one
        // note reads as the zero record past the end.)
        c.result = CheckResult::Damaged;
        c.message = Texts::tr("its header says the last record is %1, but it holds %2")
                        .arg(stored)
                        .arg(counted(records, Texts::tr("1 record"),
                                     Texts::tr("%n records", nullptr, int(records))));
    }
    c.lastRecord = stored == 0 ? qint16(2) : stored;
    return c;
}

}  // namespace kavrix::cli
