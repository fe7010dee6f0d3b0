// Fuzz target: the category.log loader on arbitrary bytes. Reading from bytes and from a file
// must agree and never yield more names than whole records; removing, appending and moving a
// category must then change exactly the names they are meant to change.

#include <QByteArray>
#include <QFile>
#include <cstdint>

#include "categories/category_file.h"
#include "fuzz_support.h"
#include "store/codec.h"

using namespace kavrix;
using namespace kavrix::fuzz;

namespace {
// The name failures are reported under, and the scratch file the inputs are written to.
constexpr const char* Target = "fuzz_category_log";
const QString ScratchName = QStringLiteral("category.log");

void writeSeeds(const QString& dir) {
    const QString path = dir + QStringLiteral("/list.log");
    QFile::remove(path);
    qint16 count = 0;
    for (const char* name : {AllRecordsName, "Personal", "Work", "Recipes", "Ärger über €"})
        appendCategory(path, name, count);
}

// The shape every list read must have.
void checkList(const CategoryList& list, qint64 size) {
    check(Target, list.Names.size() <= size / CategoryRecordLength,
          "more names than whole records");
    check(Target, list.Valid == !list.Names.isEmpty(), "valid list without names");
    if (list.Valid)
        check(Target, list.Names.size() <= list.StoredCount, "more names than the count");
    for (const QByteArray& n : list.Names) {
        // A single-byte list's byte is at most three bytes of UTF-8 (the euro sign).
        check(Target, n.size() <= 3 * CategoryNameWidth, "name longer than its field");
        check(Target, n == trimBlanks(n), "name not trimmed");
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeSeedsInto(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    unpackCategoryRecord(bytes);  // a raw record of any length
    const CategoryList parsed = parseCategoryList(bytes.constData(), bytes.size());
    checkList(parsed, bytes.size());

    const QString& path = scratchFile(ScratchName);
    check(Target, writeFile(path, bytes), "scratch file");
    const CategoryList read = readCategoryList(path);
    check(Target, read.Valid == parsed.Valid && read.Names == parsed.Names,
          "file and bytes disagree");

    // Removing record 2 takes its name out and leaves the others in order.
    if (parsed.Names.size() >= 2) {
        qint16 count = 0;
        check(Target, removeCategoryRecord(path, 2, &count), "remove failed");
        QList<QByteArray> expected = parsed.Names;
        expected.removeAt(1);
        // Removing the one name that made the list single-byte lets the rest read as UTF-8.
        const CategoryList after = readCategoryList(path);
        check(Target, after.Encoding != parsed.Encoding || after.Names == expected,
              "remove changed other names");
        check(Target, count == expected.size(), "remove count");
    } else {
        qint16 count = 0;
        check(Target, !removeCategoryRecord(path, 2, &count),
              "removed from a list without record 2");
        check(Target, readFile(path) == bytes, "a refused removal changed the file");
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
        check(Target, readCategoryList(path).Names == expected, "append");
        check(Target, count == expected.size(), "append count");
        const QByteArray after = readFile(path);
        check(Target, after.size() >= before.size(), "append shortened the file");

        // Moving the last-but-one category to the end under a new name.
        const int k = int(expected.size()) - 1;
        if (k >= 2) {
            qint16 moved = 0;
            check(Target, moveCategoryToEnd(path, k, expected.at(k - 1), "Moved", &moved), "move");
            expected.removeAt(k - 1);
            expected << "Moved";
            const CategoryList movedList = readCategoryList(path);
            check(Target, movedList.Encoding != shown.Encoding || movedList.Names == expected,
                  "move changed other names");
        }
    }
    return 0;
}
