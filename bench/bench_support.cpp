/*
 * Shared benchmark helpers. They create the generated note file on demand and parse the common
 * command line. They read this thread's processor time and /proc memory figures. They also supply
 * the reference I/O that results are set against. Samples holds wall-clock runs that row prints as
 * min, median and a ratio to a reference median.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "note_generator.h"
#include "store/note_record.h"

namespace kavrix::bench {

bool ensureNoteFile(const QString& path, const char* program) {
    // Only size and header count are checked. The message is flushed before generating so it
    // appears before the long write starts.
    if (isGeneratedNoteFile(path)) return true;
    std::printf("%s: writing %s\n", program, qPrintable(path));
    std::fflush(stdout);
    QString error;
    if (generateNoteFile(path, &error)) return true;
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
    return false;
}

bool readFileAndRuns(int argc, char** argv, const char* program, QString& path, int& runs) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--file" && i + 1 < argc) {
            path = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--runs" && i + 1 < argc) {
            // A count that is not a number reads as 0 and is raised to 1. A repeated option
            // overrides the earlier one.
            runs = qMax(1, QByteArray(argv[++i]).toInt());
        } else {
            std::fprintf(stderr, "Usage: %s [--file FILE] [--runs N]\n", program);
            return false;
        }
    }
    return true;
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
    // Only the last byte of each read is added, which keeps the work per read tiny. A file that
    // cannot be opened returns 0.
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
    // Short writes advance by what was written, and a write of zero or less ends the loop. For
    // example, 2.5 MB takes writes of 1, 1 and 0.5 MB.
    for (qint64 at = 0; at < bytes && ok;) {
        const ssize_t n =
            ::write(fd, buf.data(), size_t(std::min<qint64>(bytes - at, qint64(buf.size()))));
        ok = n > 0;
        if (ok) at += n;
    }
    if (ok && sync) ok = ::fsync(fd) == 0;
    // close runs even after a failed write, and a failing close also makes the result false.
    return ::close(fd) == 0 && ok;
}

double Samples::min() const {
    return *std::min_element(ms.begin(), ms.end());
}

// An even count averages the middle two, so {4, 1, 3, 2} gives 2.5.
double Samples::median() const {
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

double timeMs(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

void row(const char* what, const Samples& s, const Samples* reference, double goal) {
    std::printf("  %-44s %9.1f %9.1f", what, s.min(), s.median());
    if (reference) {
        // For example, a 12 ms median against a reference of 8 ms prints 1.50x, which a goal of
        // 1.2 marks MISSED.
        const double r = s.median() / reference->median();
        std::printf("   %5.2fx", r);
        if (goal > 0) std::printf("  (goal <= %.1fx: %s)", goal, r <= goal ? "met" : "MISSED");
    }
    std::printf("\n");
}

double statusMb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}

void resetPeakMemory() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

bool cutNoteFile(const QString& from, const QString& to, int notes) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // The header plus `notes` records are copied and the count is rewritten: 1000 notes give 1001
    // records, and the header counts 1001.
    QByteArray bytes = in.read(qint64(notes + 1) * RecordLength);
    if (bytes.size() != qint64(notes + 1) * RecordLength) return false;
    setRecordNumber(bytes, qint16(notes + 1));
    QFile out(to);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace kavrix::bench
