#include "record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "file_messages.h"
#include "journal_writer.h"
#include "note_file_lock.h"
#include "record_io.h"

namespace kavrix {

using namespace detail;

// ---- RecordFile -----------------------------------------------------------------------------

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::fail(const QString& what) {
    error_ = errnoText(what.arg(path_));
    return false;
}

namespace {
// Removes the new copy that a commit interrupted before its rename left beside the file (the
// file itself is whole), under either name it has had. Under the file's lock, which a commit
// writing its copy holds.
void dropLeftoverCopy(int fd, const QString& path) {
    for (const QString& copy : {replacementPathFor(path), legacyReplacementPathFor(path)}) {
        const QByteArray name = QFile::encodeName(copy);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        ExclusiveLock lock(fd);
        if (!lock.acquire(nullptr) || !stillLinked(fd)) return;
        removeStale(name);
    }
}
}  // namespace

bool RecordFile::open() {
    close();
    readOnly_ = false;
    unapplied_.clear();
    bool notRegular = false;
    Fd fd = openRegular(path_, O_RDWR, 0644, &notRegular);
    if (fd.get() < 0 && !notRegular && errno == ENOENT) {
        // A journal without its file belongs to a file that is gone: it must not be applied to
        // the new one.
        if (journalExists(path_) && !settleJournalsOfMissingFile(path_, &error_, &unapplied_))
            return false;
        fd = openRegular(path_, O_RDWR | O_CREAT | O_EXCL, 0644, &notRegular);
        if (fd.get() >= 0 && !syncDirOf(path_))
            return fail(FileMessages::tr("Could not sync the folder of %1"));
        if (fd.get() >= 0) bindCreatedFile(path_, fd.get());
        if (fd.get() < 0 && !notRegular && errno == EEXIST)
            fd = openRegular(path_, O_RDWR, 0644, &notRegular);
    }
    if (fd.get() < 0) {
        error_ = openFailureText(FileMessages::tr("Could not open %1"), path_, notRegular);
        return false;
    }
    fd_ = fd.release();
    // An unfinished change is undone here only while no other process holds the file for
    // changes: one that does settles it itself.
    if (journalExists(path_) && mayWrite(fd_, path_, nullptr) &&
        !recoverWith(fd_, path_, &error_, &unapplied_)) {
        close();
        return false;
    }
    dropLeftoverCopy(fd_, path_);
    return true;
}

bool RecordFile::openReadOnly() {
    close();
    readOnly_ = true;
    unapplied_.clear();
    bool notRegular = false;
    Fd fd = openRegular(path_, O_RDONLY, 0, &notRegular);
    if (fd.get() < 0) {
        error_ = openFailureText(FileMessages::tr("Could not open %1"), path_, notRegular);
        return false;
    }
    if (!lockFile(fd.get(), LOCK_SH, &error_)) return false;
    fd_ = fd.release();
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::readRecord(int n, QByteArray& out) {
    return readWindow(n, 1, out);
}

bool RecordFile::readWindow(int firstRecord, int count, QByteArray& out) {
    if (fd_ < 0 || firstRecord < 1 || count < 0) {
        out = QByteArray(qint64(qMax(count, 0)) * recordLength_, '\0');
        error_ = FileMessages::tr("Could not read record %1 of %2: not open")
                     .arg(firstRecord)
                     .arg(path_);
        return false;
    }
    if (!readRecords(fd_, recordLength_, firstRecord, count, out)) {
        out.fill('\0');
        return fail(count == 1 ? FileMessages::tr("Could not read record %1 of %2").arg(firstRecord)
                               : FileMessages::tr("Could not read records %1 to %2 of %3")
                                     .arg(firstRecord)
                                     .arg(firstRecord + count - 1));
    }
    return true;
}

bool RecordFile::readFieldOfEach(int firstRecord, int count, int offset, int length,
                                 QByteArray& out) {
    out.resize(qint64(qMax(count, 0)) * qMax(length, 0));
    out.fill('\0');
    if (fd_ < 0 || firstRecord < 1 || count < 0 || offset < 0 || length < 0 ||
        offset + length > recordLength_) {
        error_ = FileMessages::tr("Could not read record %1 of %2: not open")
                     .arg(firstRecord)
                     .arg(path_);
        return false;
    }
    for (int k = 0; k < count; ++k) {
        const qint64 at = qint64(firstRecord + k - 1) * recordLength_ + offset;
        const qint64 got = readAt(fd_, out.data() + qint64(k) * length, length, at);
        if (got < 0) {
            out.fill('\0');
            return fail(FileMessages::tr("Could not read record %1 of %2").arg(firstRecord + k));
        }
        if (got < length) break;  // the end of the file: the rest stays zeros
    }
    return true;
}

QByteArray RecordFile::read(int n) {
    QByteArray rec;
    readRecord(n, rec);
    return rec;
}

bool RecordFile::mayWriteRecord(int n) {
    if (fd_ < 0 || readOnly_ || n < 1) {
        error_ = FileMessages::tr("Could not write record %1 of %2: not open for writing")
                     .arg(n)
                     .arg(path_);
        return false;
    }
    return mayWrite(fd_, path_, &error_) && stillAsExpected();
}

bool RecordFile::writeNoSync(int n, const QByteArray& record) {
    return mayWriteRecord(n) && putRecord(n, record);
}

bool RecordFile::putRecord(int n, const QByteArray& record) {
    QByteArray rec = record.left(recordLength_);
    if (rec.size() < recordLength_) rec.append(recordLength_ - rec.size(), '\0');
    if (!pwriteAll(fd_, rec.constData(), recordLength_, qint64(n - 1) * recordLength_))
        return fail(FileMessages::tr("Could not write record %1 of %2").arg(n));
    return true;
}

bool RecordFile::sync() {
    if (fd_ < 0) return false;
    if (!syncData(fd_)) return fail(FileMessages::tr("Could not save %1"));
    // Writing into a file that was deleted meanwhile succeeds, and the data is lost.
    if (!stillLinked(fd_)) {
        error_ = FileMessages::tr("Could not save %1: the file was removed").arg(path_);
        return false;
    }
    return true;
}

bool RecordFile::write(int n, const QByteArray& record) {
    if (!mayWriteRecord(n)) return false;
    // The record and the length as they were, put back when the write does not land whole
    // (a full disk cuts it short, a failing disk can not sync it): a failed write leaves the
    // file as it was.
    const qint64 sizeBefore = sizeOf(fd_);
    QByteArray before;
    const bool kept = sizeBefore >= 0 && readRecords(fd_, recordLength_, n, 1, before);
    if (putRecord(n, record) && sync()) return true;
    if (kept) {
        const int err = errno;
        const qint64 at = qint64(n - 1) * recordLength_;
        const qint64 within = std::clamp<qint64>(sizeBefore - at, 0, recordLength_);
        if (within > 0) pwriteAll(fd_, before.constData(), within, at);
        if (sizeOf(fd_) > sizeBefore && ::ftruncate(fd_, sizeBefore) != 0) {
            // Left longer: what lies past the records in use is not read as a note.
        }
        syncData(fd_);
        errno = err;
    }
    return false;
}

FileIdentity RecordFile::identity() const {
    return identityOfFd(fd_);
}

bool RecordFile::stillAsExpected() {
    if (!expected_.exists() || fd_ < 0) return true;
    const FileIdentity now = identityOfFd(fd_);
    const FileIdentity named = identityOf(path_);
    if (now == expected_ && named.sameFile(now)) return true;
    changedOutside_ = true;
    error_ = FileMessages::tr("%1 was changed outside Kavrix. Nothing was written.").arg(path_);
    return false;
}

qint64 RecordFile::fileSize() const {
    return fd_ < 0 ? 0 : std::max<qint64>(sizeOf(fd_), 0);
}

int RecordFile::recordsPresent() const {
    const qint64 s = fileSize();
    return int(std::min<qint64>((s + recordLength_ - 1) / recordLength_, INT_MAX));
}

}  // namespace kavrix
