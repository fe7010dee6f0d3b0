#include "bench_support.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "note_generator.h"
#include "store/note_record.h"

namespace kavrix::bench {

bool ensureNoteFile(const QString& path, const char* program) {
    if (isGeneratedNoteFile(path)) return true;
    std::printf("%s: writing %s\n", program, qPrintable(path));
    std::fflush(stdout);
    QString error;
    if (generateNoteFile(path, &error)) return true;
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
    return false;
}

double threadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

quint64 readWhole(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::vector<char> buf(1 << 20);
    quint64 sink = 0;
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
        sink += uchar(buf[size_t(n) - 1]);
    ::close(fd);
    return sink;
}

bool writeBytes(const QString& path, qint64 bytes, bool sync) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::vector<char> buf(1 << 20, 'x');
    bool ok = true;
    for (qint64 at = 0; at < bytes && ok;) {
        const ssize_t n =
            ::write(fd, buf.data(), size_t(std::min<qint64>(bytes - at, qint64(buf.size()))));
        ok = n > 0;
        if (ok) at += n;
    }
    if (ok && sync) ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool cutNoteFile(const QString& from, const QString& to, int notes) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = in.read(qint64(notes + 1) * RecordLength);
    if (bytes.size() != qint64(notes + 1) * RecordLength) return false;
    setRecordNumber(bytes, qint16(notes + 1));
    QFile out(to);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace kavrix::bench
