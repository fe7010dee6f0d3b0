// Fuzz target: recovery from a leftover rollback journal. Input: a 4-byte length n, n bytes of
// the record file, the rest the journal; when the first byte is odd the journal's checksums
// are made to match, so that changed journals reach the rollback. Recovery must not crash
// and must never make the file longer.
//
// Seeds: real journals left by batches crashed at each of their steps, written into
// $KAVRIX_FUZZ_SEED_DIR at start-up.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "store/record_file.h"

using namespace kavrix;

namespace {
constexpr int Len = 100;  // small records keep the inputs short

// On a memory file system when there is one: the disk's syncs only slow the runs.
QString scratchFile() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kavrix-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kavrix-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("records.dat"));
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_record_journal: %s\n", what);
        std::abort();
    }
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray input(bool seal, const QByteArray& file, const QByteArray& journal) {
    QByteArray in(4, '\0');
    const quint32 n = quint32(file.size());
    for (int i = 0; i < 4; ++i) in[i] = char((n >> (8 * i)) & 0xFF);
    if (seal) in[0] = char(in[0] | 1);  // lengths here are even: the flag does not change them
    return in + file + journal;
}

struct Crash {};

// Crashes a few kinds of batch at each step and saves what is left as seeds.
void writeSeeds(const QString& dir) {
    const QString path = scratchFile();
    QByteArray before;
    for (int i = 0; i < 6 * Len; ++i) before.append(char('a' + i % 23));
    const auto batches = {0, 1, 2};
    int saved = 0;
    for (int kind : batches) {
        for (int k = 1; k < 40; ++k) {
            writeFile(path, before);
            QFile::remove(journalPathFor(path));
            testing::setRecordFileStepHook([k](int s) {
                if (s == k) throw Crash{};
            });
            bool crashed = false;
            try {
                RecordFile f(path, Len);
                f.open();
                RecordBatch b(f);
                if (kind == 0) b.shiftDown(2, 5);
                if (kind == 1) b.write(8, QByteArray(Len, 'x'));  // past the end
                b.write(kind == 2 ? 3 : 1, QByteArray(Len, 'y'));
                b.commit();
            } catch (const Crash&) {
                crashed = true;
            }
            testing::setRecordFileStepHook({});
            if (!crashed) break;
            const QByteArray journal = readFile(journalPathFor(path));
            if (journal.isEmpty()) continue;
            const QByteArray seed = input(false, readFile(path), journal);
            writeFile(QStringLiteral("%1/journal-%2-%3").arg(dir).arg(kind).arg(k), seed);
            ++saved;
        }
    }
    QFile::remove(journalPathFor(path));
    std::fprintf(stderr, "fuzz_record_journal: wrote %d seeds\n", saved);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QByteArray dir = qgetenv("KAVRIX_FUZZ_SEED_DIR");
    if (!dir.isEmpty() && QDir().mkpath(QString::fromLocal8Bit(dir)))
        writeSeeds(QString::fromLocal8Bit(dir));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const quint32 n =
        quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
    const size_t fileBytes = qMin<size_t>(n & ~1u, size - 4);  // the low bit is the seal flag
    const QByteArray file(reinterpret_cast<const char*>(data) + 4, qsizetype(fileBytes));
    QByteArray journal(reinterpret_cast<const char*>(data) + 4 + fileBytes,
                       qsizetype(size - 4 - fileBytes));
    if (n & 1) journal = testing::sealJournal(journal);

    const QString path = scratchFile();
    check(writeFile(path, file) && writeFile(journalPathFor(path), journal), "scratch files");
    QString error;
    const bool recovered = recoverRecordFile(path, &error);
    check(readFile(path).size() <= file.size(), "recovery made the file longer");
    if (recovered) check(!QFile::exists(journalPathFor(path)), "journal left after recovery");
    // Opening goes through the same recovery, now with nothing left to do.
    RecordFile f(path, Len);
    check(f.open(), "open after recovery");
    return 0;
}
