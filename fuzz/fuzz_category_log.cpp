// Fuzz target: the category.log loader on arbitrary bytes. Reading from bytes and from a file
// must agree and never yield more names than whole records; removing, appending and moving a
// category must then change exactly the names they are meant to change.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "categories/category_file.h"
#include "store/codec.h"

using namespace kavrix;

namespace {
// On a memory file system when there is one: the disk only slows the runs.
const QString& scratchFile() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/kavrix-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kavrix-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("category.log"));
    return path;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_category_log: %s\n", what);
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

void writeSeeds(const QString& dir) {
    const QString path = dir + QStringLiteral("/list.log");
    QFile::remove(path);
    qint16 count = 0;
    for (const char* name : {AllRecordsName, "Personal", "Work", "Recipes", "Ärger über €"})
        appendCategory(path, name, count);
}

// The shape every list read must have.
void checkList(const CategoryList& list, qint64 size) {
    check(list.Names.size() <= size / CategoryRecordLength, "more names than whole records");
    check(list.Valid == !list.Names.isEmpty(), "valid list without names");
    if (list.Valid) check(list.Names.size() <= list.StoredCount, "more names than the count");
    for (const QByteArray& n : list.Names) {
        check(n.size() <= CategoryNameWidth, "name longer than its field");
        check(n == trimBlanks(n), "name not trimmed");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QByteArray dir = qgetenv("KAVRIX_FUZZ_SEED_DIR");
    if (!dir.isEmpty() && QDir().mkpath(QString::fromLocal8Bit(dir)))
        writeSeeds(QString::fromLocal8Bit(dir));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    unpackCategoryRecord(bytes);  // a raw record of any length
    const CategoryList parsed = parseCategoryList(bytes.constData(), bytes.size());
    checkList(parsed, bytes.size());

    const QString& path = scratchFile();
    check(writeFile(path, bytes), "scratch file");
    const CategoryList read = readCategoryList(path);
    check(read.Valid == parsed.Valid && read.Names == parsed.Names, "file and bytes disagree");

    // Removing record 2 takes its name out and leaves the others in order.
    if (parsed.Names.size() >= 2) {
        qint16 count = 0;
        check(removeCategoryRecord(path, 2, &count), "remove failed");
        QList<QByteArray> expected = parsed.Names;
        expected.removeAt(1);
        check(readCategoryList(path).Names == expected, "remove changed other names");
        check(count == expected.size(), "remove count");
    } else {
        qint16 count = 0;
        check(!removeCategoryRecord(path, 2, &count), "removed from a list without record 2");
        check(readFile(path) == bytes, "a refused removal changed the file");
    }

    // Appending to the list as the program shows it: a damaged list shows "All Records" alone
    // and gets that header back.
    const QByteArray before = readFile(path);
    CategoryList shown = readCategoryList(path);
    if (!shown.Valid) shown.Names = {AllRecordsName};
    qint16 count = qint16(shown.Names.size());
    if (appendCategory(path, "Fuzz", count)) {
        QList<QByteArray> expected = shown.Names;
        expected << "Fuzz";
        check(readCategoryList(path).Names == expected, "append");
        check(count == expected.size(), "append count");
        const QByteArray after = readFile(path);
        check(after.size() >= before.size(), "append shortened the file");

        // Moving the last-but-one category to the end under a new name.
        const int k = int(expected.size()) - 1;
        if (k >= 2) {
            qint16 moved = 0;
            check(moveCategoryToEnd(path, k, expected.at(k - 1), "Moved", &moved), "move");
            expected.removeAt(k - 1);
            expected << "Moved";
            check(readCategoryList(path).Names == expected, "move changed other names");
        }
    }
    return 0;
}
