#pragma once
// What every fuzz target needs around its checks: a scratch file, a check that stops the run
// with the target's name, and whole-file writes and reads.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace kavrix::fuzz {

// A file `name` in a folder kept for the whole run, on a memory file system when there is one:
// the disk and its syncs only slow the runs.
inline QString scratchFile(const QString& name) {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kavrix-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kavrix-fuzz-XXXXXX"));
    return dir.filePath(name);
}

// Stops the run with "target: what" when `ok` is false, so that libFuzzer keeps the input.
inline void check(const char* target, bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", target, what);
        std::abort();
    }
}

// Replaces the file's content with `bytes`.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The file's content; empty when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// For LLVMFuzzerInitialize: when $KAVRIX_FUZZ_SEED_DIR names a folder (made when missing),
// has `write` put the target's generated seeds there.
inline void writeSeedsInto(void (*write)(const QString& dir)) {
    const QByteArray dir = qgetenv("KAVRIX_FUZZ_SEED_DIR");
    if (!dir.isEmpty() && QDir().mkpath(QString::fromLocal8Bit(dir)))
        write(QString::fromLocal8Bit(dir));
}

}  // namespace kavrix::fuzz
