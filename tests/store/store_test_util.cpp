/*
 * Builds note-file bytes record by record through packNoteRecord, so test files follow the store's
 * own layout, and computes the bytes an in-place delete should leave. It also provides two scope
 * guards that change process-wide state: PrivateStateFolders points $XDG_STATE_HOME and
 * $XDG_RUNTIME_DIR at a temporary folder, and FileAccess sets permission bits (as root also
 * chowning to nobody and dropping the effective user). Each guard's destructor undoes what its
 * constructor did. The leftover listings read the journal folder and names beside files, and are
 * sorted so they compare with expected lists regardless of directory order.
 */
#include "store_test_util.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "store/codec.h"
#include "store/store_paths.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kavrix::test {

// Fields not named here keep the NoteRecord defaults.
NoteRecord note(qint16 record, const QByteArray& title, const QByteArray& body,
                const QByteArray& category) {
    NoteRecord n;
    n.RecordNumber = record;
    n.Title = title;
    n.Body = body;
    n.Category = category;
    return n;
}

// Only RecordNumber is set, so it carries the last-record count and every other header field stays
// at its default.
QByteArray headerBytes(qint16 lastRecord) {
    NoteRecord h;
    h.RecordNumber = lastRecord;
    return packNoteRecord(h);
}

// noteFileBytes(3, {"b", "a"}) gives a header saying 3, then record 2 "b" with body "Body of b",
// then record 3 "a". lastRecord is not checked against the number of titles, so headers that
// disagree with the file can be built.
QByteArray noteFileBytes(qint16 lastRecord, const QList<QByteArray>& titles) {
    QByteArray bytes = headerBytes(lastRecord);
    for (int i = 0; i < titles.size(); ++i)
        bytes += packNoteRecord(note(qint16(i + 2), titles[i], "Body of " + titles[i]));
    return bytes;
}

QByteArray recordOf(const QByteArray& file, int n, int recordLength) {
    // n counts from 1: n = 3 with 12400-byte records starts at offset 24800. Past the end, mid
    // returns a short or empty piece, which the next line pads with zeros.
    QByteArray r = file.mid(qsizetype(n - 1) * recordLength, recordLength);
    r.append(recordLength - r.size(), '\0');
    return r;
}

QByteArray deletedInPlace(QByteArray file, int lastRecord, int d) {
    // i runs up to lastRecord inclusive, so the last record also takes what followed it. With
    // lastRecord 4 and d 2: record 2 gets 3, 3 gets 4, and 4 gets 5 (zeros if the file holds only
    // 4). The file grows where a slot lies beyond it and never shrinks.
    for (int i = d; i <= lastRecord; ++i) {
        const QByteArray next = recordOf(file, i + 1);
        const qsizetype at = qsizetype(i - 1) * RecordLength;
        if (file.size() < at + RecordLength) file.resize(at + RecordLength, '\0');
        file.replace(at, RecordLength, next);
    }
    // An empty file still gets a whole header, so writeInt16 has its two bytes.
    if (file.size() < RecordLength) file.resize(RecordLength, '\0');
    // Only the header's first two bytes, the count, change. The rest of the header is kept.
    writeInt16(file.data(), qint16(lastRecord - 1));
    return file;
}

// The same seed gives the same bytes. Each 32-bit value fills four bytes, low byte first, and the
// last value is cut short when the size is not a multiple of 4.
QByteArray patternedFile(int records, int recordLength, quint32 seed) {
    QRandomGenerator rng(seed);
    QByteArray bytes(qsizetype(records) * recordLength, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        const quint32 v = rng.generate();
        for (int k = 0; k < 4 && i + k < bytes.size(); ++k) bytes[i + k] = char(v >> (8 * k));
    }
    return bytes;
}

namespace {
// This value is used as both the user id and the group id.
constexpr uid_t Nobody = 65534;
}

FileAccess::FileAccess(const QString& file, unsigned fileMode, unsigned folderMode)
    : file_(QFile::encodeName(file)), folder_(QFile::encodeName(QFileInfo(file).absolutePath())) {
    // Only when running as root are ownership changed and the effective user dropped.
    asRoot_ = ::geteuid() == 0;
    if (asRoot_) {
        // nobody must be able to reach the folder, and owns both, so that the owner's bits
        // are the ones that count.
        const QByteArray parent = QFile::encodeName(QFileInfo(file).absolutePath() + "/..");
        ::chmod(parent.constData(), 0755);
        // If either chown fails, ok_ is false and the effective user is left as root, but the
        // chmod calls below still run.
        ok_ = ::chown(folder_.constData(), Nobody, Nobody) == 0 &&
              ::chown(file_.constData(), Nobody, Nobody) == 0;
    }
    ::chmod(folder_.constData(), mode_t(folderMode));
    ::chmod(file_.constData(), mode_t(fileMode));
    // The effective user is dropped last, because nobody could not have done the chown calls
    // above.
    if (asRoot_ && ok_) ok_ = ::seteuid(Nobody) == 0;
}

// Whether each variable was set at all is saved apart from its value, so the destructor can unset
// it rather than leave it set to empty.
PrivateStateFolders::PrivateStateFolders() {
    hadState_ = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    oldState_ = qgetenv("XDG_STATE_HOME");
    oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(runtime());
    // The runtime folder is made readable, writable and searchable by its owner alone.
    QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_STATE_HOME", QFile::encodeName(state()));
    // Processes started from now on inherit both variables.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
}

PrivateStateFolders::~PrivateStateFolders() {
    if (hadState_)
        qputenv("XDG_STATE_HOME", oldState_);
    else
        qunsetenv("XDG_STATE_HOME");
    if (hadRuntime_)
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QStringList storeLeftovers(const QString& dir) {
    QStringList found;
    const auto filter = QDir::Files | QDir::Hidden | QDir::System;
    // Every file in the journal folder counts, hidden and system ones included, without descending
    // into subfolders.
    for (QDirIterator it(journalFolder(), filter); it.hasNext();) found << it.next();
    // Below dir the search is recursive, but only companion names and the listed suffixes count.
    for (QDirIterator it(dir, filter, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        const QString name = it.fileName();
        if (isKavrixCompanion(name) || name.endsWith("-journal") || name.endsWith("-group") ||
            name.endsWith("-pending") || name.endsWith("-new") || name.endsWith("-lock"))
            found << f;
    }
    found.sort();
    return found;
}

QStringList setAsideJournals() {
    QStringList found;
    for (QDirIterator it(journalFolder(), QDir::Files | QDir::Hidden); it.hasNext();) {
        const QString f = it.next();
        // The test is made on the whole path, not only the file name.
        if (f.contains(".not-applied-")) found << f;
    }
    found.sort();
    return found;
}

FileAccess::~FileAccess() {
    // Root is restored first so that the chmod calls work whoever owns the files. Fixed modes 0700
    // and 0600 are set, not the modes from before the guard.
    if (asRoot_ && ok_) (void)::seteuid(0);
    ::chmod(folder_.constData(), 0700);
    ::chmod(file_.constData(), 0600);
}

}  // namespace kavrix::test
