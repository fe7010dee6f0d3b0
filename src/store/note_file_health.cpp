/*
 * Checks a named note file without changing it and returns at the first problem found, with a
 * reason phrase for the window to show. `stat` follows links, and `lstat` then tells a dangling
 * link from a missing name. The checks run in order: file type, whether it opens for reading, size
 * in whole records, then the header's count against the records present. A default-constructed
 * diagnosis means Sound.
 */
#include "note_file_health.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "file_messages.h"
#include "note_record.h"
#include "record_io.h"

namespace kavrix {

using namespace detail;
using Health = NoteFileDiagnosis::Health;

namespace {
NoteFileDiagnosis diagnosis(Health h, QString reason) {
    return {h, std::move(reason)};
}
// Must run straight after the failing call, before anything else can overwrite errno.
QString systemReason() {
    return QString::fromLocal8Bit(strerror(errno));
}
}  // namespace

NoteFileDiagnosis diagnoseNoteFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT) {
            struct stat link {};
            // The name itself exists while its target does not, so it is a symbolic link left
            // dangling.
            if (::lstat(name.constData(), &link) == 0)
                return diagnosis(Health::NotRegular,
                                 FileMessages::tr("it is a link to a file that is not there"));
            return diagnosis(Health::Missing, FileMessages::tr("it does not exist"));
        }
        return diagnosis(Health::Unreadable, systemReason());
    }
    if (S_ISDIR(st.st_mode))
        return diagnosis(Health::NotRegular, FileMessages::tr("it is a folder"));
    if (!S_ISREG(st.st_mode))
        return diagnosis(
            Health::NotRegular,
            S_ISFIFO(st.st_mode)
                ? FileMessages::tr("it is a pipe (FIFO), not a file")
                : FileMessages::tr("it is a device or other special file, not a file"));
    // O_NONBLOCK keeps the open from waiting even if the name has come to lead to a FIFO since the
    // stat.
    Fd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return diagnosis(Health::Unreadable, systemReason());
    const qint64 size = qint64(st.st_size);
    if (size == 0) return {};  // made but never written: opens as one empty note
    // A partial trailing record, for example one and a half records' worth of bytes, lands here.
    if (size % RecordLength != 0)
        return diagnosis(Health::Damaged,
                         FileMessages::tr("its size (%1 bytes) is not a whole number of "
                                          "%2-byte records")
                             .arg(size)
                             .arg(RecordLength));
    QByteArray header;
    if (!readRecords(fd.get(), RecordLength, 1, 1, header))
        return diagnosis(Health::Unreadable, systemReason());
    const qint16 count = unpackNoteRecord(header).RecordNumber;
    const qint64 records = size / RecordLength;
    // A header of 2 over a single record is what opening a never-written file once left: its
    // one note is the zero record a read past the end gives, not damage.
    const bool openedEmpty = count == 2 && records == 1;
    // A file of 3 records whose header says 4 is Damaged. A header of 2 over 1 record passes as
    // openedEmpty, and a count of 0 passes too.
    if (count < 0 || (count > records && !openedEmpty))
        return diagnosis(Health::Damaged,
                         FileMessages::tr("its header says the last record is %1, but it holds %2 "
                                          "records")
                             .arg(count)
                             .arg(records));
    return {};
}

}  // namespace kavrix
