#include "record_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrix {

namespace {
QString errnoText(const char* what) { return QStringLiteral("%1: %2").arg(what, strerror(errno)); }

bool preadAll(int fd, char* buf, qint64 len, qint64 off, qint64* got) {
    qint64 done = 0;
    while (done < len) {
        ssize_t n = ::pread(fd, buf + done, size_t(len - done), off + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        done += n;
    }
    *got = done;
    return true;
}

bool pwriteAll(int fd, const char* buf, qint64 len, qint64 off) {
    qint64 done = 0;
    while (done < len) {
        ssize_t n = ::pwrite(fd, buf + done, size_t(len - done), off + done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += n;
    }
    return true;
}
}  // namespace

QString journalPathFor(const QString& path) { return path + QStringLiteral("-journal"); }

RecordFile::RecordFile(QString path, int recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open() {
    close();
    const QByteArray p = QFile::encodeName(path_);
    fd_ = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = errnoText("open");
        return false;
    }
    return true;
}

bool RecordFile::openReadOnly() {
    close();
    const QByteArray p = QFile::encodeName(path_);
    fd_ = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errnoText("open");
        return false;
    }
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

QByteArray RecordFile::read(int n) {
    QByteArray rec(recordLength_, '\0');
    if (fd_ < 0 || n < 1) return rec;
    qint64 got = 0;
    if (!preadAll(fd_, rec.data(), recordLength_, qint64(n - 1) * recordLength_, &got)) {
        error_ = errnoText("read");
        rec.fill('\0');
    }
    return rec;
}

bool RecordFile::writeNoSync(int n, const QByteArray& record) {
    if (fd_ < 0 || n < 1) {
        error_ = QStringLiteral("file not open");
        return false;
    }
    QByteArray rec = record.left(recordLength_);
    if (rec.size() < recordLength_) rec.append(recordLength_ - rec.size(), '\0');
    if (!pwriteAll(fd_, rec.constData(), recordLength_, qint64(n - 1) * recordLength_)) {
        error_ = errnoText("write");
        return false;
    }
    return true;
}

bool RecordFile::sync() {
    if (fd_ < 0) return false;
    if (::fdatasync(fd_) != 0) {
        error_ = errnoText("sync");
        return false;
    }
    return true;
}

bool RecordFile::write(int n, const QByteArray& record) { return writeNoSync(n, record) && sync(); }

qint64 RecordFile::fileSize() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size;
}

int RecordFile::recordsPresent() const {
    const qint64 s = fileSize();
    return int((s + recordLength_ - 1) / recordLength_);
}

RecordBatch::RecordBatch(RecordFile& file) : file_(file) {}

QByteArray RecordBatch::read(int n) {
    auto it = pending_.find(n);
    return it != pending_.end() ? it->second : file_.read(n);
}

void RecordBatch::write(int n, const QByteArray& record) { pending_[n] = record; }

bool RecordBatch::commit() {
    // TODO(store): rollback journal. For now the writes are applied in order and synced once.
    for (const auto& [n, rec] : pending_) {
        if (!file_.writeNoSync(n, rec)) {
            error_ = file_.errorString();
            return false;
        }
    }
    pending_.clear();
    if (!file_.sync()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

}  // namespace kavrix
