// Fuzz target: recovery from a leftover rollback journal. Input: a 4-byte length n, n bytes of
// the record file, the rest the journal; when the first byte is odd the journal is made to name
// the scratch file (its path and inode) and its checksums to match, so that changed journals
// reach the checks of the file's bytes and the rollback. Recovery must not crash, must never
// make the file longer, and must leave the file as it is whenever it sets the journal aside.
//
// Seeds: real journals left by batches crashed at each of their steps (flagged to be bound to
// the scratch file of the run that reads them), written into
// $KAVRIX_FUZZ_SEED_DIR at start-up.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

#include "fuzz_support.h"
#include "store/record_file.h"
#include "store/store_paths.h"

using namespace kavrix;
using namespace kavrix::fuzz;

namespace {
// The name failures are reported under, and the scratch file the inputs are written to.
constexpr const char* Target = "fuzz_record_journal";
const QString ScratchName = QStringLiteral("records.dat");

constexpr int Len = 100;  // small records keep the inputs short

QByteArray input(bool seal, const QByteArray& file, const QByteArray& journal) {
    QByteArray in(4, '\0');
    const quint32 n = quint32(file.size());
    for (int i = 0; i < 4; ++i) in[i] = char((n >> (8 * i)) & 0xFF);
    if (seal) in[0] = char(in[0] | 1);  // lengths here are even: the flag does not change them
    return in + file + journal;
}

struct Crash {};

// Journals go into a state folder of the run's own, emptied before each input.
void useScratchState() {
    qputenv("XDG_STATE_HOME", QFile::encodeName(scratchFile(QStringLiteral("state"))));
}
QStringList journalFolderFiles() {
    return QDir(journalFolder()).entryList(QDir::Files | QDir::Hidden);
}
void emptyJournalFolder() {
    for (const QString& f : journalFolderFiles()) QFile::remove(journalFolder() + '/' + f);
}

// Crashes a few kinds of batch at each step and saves what is left as seeds.
void writeSeeds(const QString& dir) {
    const QString path = scratchFile(ScratchName);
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
            const QByteArray seed = input(true, readFile(path), journal);  // bound to the file anew
            writeFile(QStringLiteral("%1/journal-%2-%3").arg(dir).arg(kind).arg(k), seed);
            ++saved;
        }
    }
    QFile::remove(journalPathFor(path));
    std::fprintf(stderr, "%s: wrote %d seeds\n", Target, saved);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useScratchState();
    writeSeedsInto(writeSeeds);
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
    const QString path = scratchFile(ScratchName);
    emptyJournalFolder();
    QDir().mkpath(journalFolder());
    check(Target, writeFile(path, file), "scratch file");  // the same file (inode) each time
    if (n & 1) journal = testing::bindJournal(journal, path);
    check(Target, writeFile(journalPathFor(path), journal), "scratch journal");
    QString error;
    const bool recovered = recoverRecordFile(path, &error);
    const QByteArray after = readFile(path);
    check(Target, after.size() <= file.size(), "recovery made the file longer");
    if (recovered)
        check(Target, !QFile::exists(journalPathFor(path)), "journal left after recovery");
    bool setAside = false;
    for (const QString& f : journalFolderFiles())
        setAside = setAside || f.contains(QStringLiteral(".not-applied-"));
    if (setAside)
        check(Target, after == file, "recovery changed a file it set the journal aside for");
    takeUnappliedJournals();
    // Opening goes through the same recovery, now with nothing left to do.
    RecordFile f(path, Len);
    check(Target, f.open(), "open after recovery");
    return 0;
}
