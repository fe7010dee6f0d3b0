// Fuzz target: recovery of a two-file commit (a note file and its category list) from its
// group journal. The files and their journals are those a real commit left when it crashed in
// the middle; the input replaces the group journal. Input: one flag byte (odd: the checksum is
// made to match), then the group journal. Recovery must not crash, must never make a file
// longer, and must never create a file but a journal set aside, whose file it leaves as it is;
// an untouched group journal puts both files back.
//
// Seeds: the group journal of that crash, written into $KAVRIX_FUZZ_SEED_DIR at start-up.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <map>

#include "fuzz_support.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "store/store_paths.h"

using namespace kavrix;
using namespace kavrix::fuzz;

namespace {
constexpr const char* Target = "fuzz_group_journal";
constexpr int CategoryLength = 35;

struct Crash {};

QString folder() {
    return scratchFile(QStringLiteral("group"));
}
// The state folder the journals go to.
QString stateFolderOfRun() {
    return scratchFile(QStringLiteral("state"));
}
QString notesPath() {
    return folder() + QStringLiteral("/notes.kvx");
}
QString categoriesPath() {
    return folder() + QStringLiteral("/notes Library/category.log");
}

// The record files and every journal.
std::map<QString, QByteArray> filesNow() {
    std::map<QString, QByteArray> files;
    for (const QString& dir : {folder(), journalFolder()}) {
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            files[f] = readFile(f);
        }
    }
    return files;
}

// Puts back the files as in `files`: the record files rewritten in place (a journal is bound to
// its file's inode), the journals made anew.
void restore(const std::map<QString, QByteArray>& files) {
    for (const QString& f : QDir(journalFolder()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(journalFolder() + '/' + f);
    for (const auto& [path, bytes] : files) writeFile(path, bytes);
}

bool commitPair() {
    RecordFile n(notesPath(), RecordLength), c(categoriesPath(), CategoryLength);
    if (!n.open() || !c.open()) return false;
    RecordBatch notes(n), categories(c);
    notes.shiftDown(2, 3);
    notes.write(1, QByteArray(RecordLength, 'H'));
    categories.write(2, QByteArray(CategoryLength, 'x'));
    categories.write(6, QByteArray(CategoryLength, 'z'));
    RecordBatchGroup group{&notes, &categories};
    return group.commit();
}

// What a commit crashed after the note file was changed leaves behind, and the files before.
struct Scene {
    std::map<QString, QByteArray> before, crashed;
    QString group;
};

const Scene& scene() {
    static const Scene s = [] {
        Scene s;
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateFolderOfRun()));
        QDir().mkpath(folder() + QStringLiteral("/notes Library"));
        QByteArray notes, categories;
        for (int i = 0; i < 4 * RecordLength; ++i) notes.append(char('a' + i % 23));
        for (int i = 0; i < 4 * CategoryLength; ++i) categories.append(char('A' + i % 19));
        for (int k = 1; k < 200; ++k) {
            restore({{notesPath(), notes}, {categoriesPath(), categories}});
            if (s.before.empty()) s.before = filesNow();
            testing::setRecordFileStepHook([k](int step) {
                if (step == k) throw Crash{};
            });
            bool crashed = false;
            try {
                commitPair();
            } catch (const Crash&) {
                crashed = true;
            }
            testing::setRecordFileStepHook({});
            if (!crashed) break;
            const auto left = filesNow();
            for (const auto& [path, bytes] : left)
                if (path.endsWith(QStringLiteral(".group")) && readFile(notesPath()) != notes) {
                    s.crashed = left;
                    s.group = path;
                }
            if (!s.group.isEmpty()) break;
        }
        check(Target, !s.group.isEmpty(), "no crash left a group journal");
        return s;
    }();
    return s;
}

void writeSeeds(const QString& dir) {
    const QByteArray group = scene().crashed.at(scene().group);
    writeFile(dir + QStringLiteral("/group-as-left"), QByteArray(1, '\0') + group);
    std::fprintf(stderr, "%s: wrote 1 seed\n", Target);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scene();
    writeSeedsInto(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const Scene& s = scene();
    QByteArray group(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1) group = testing::sealGroupJournal(group);
    std::map<QString, QByteArray> crashed = s.crashed;
    crashed[s.group] = group;
    restore(crashed);

    {
        RecordFile notes(notesPath(), RecordLength);
        notes.open();
        RecordFile categories(categoriesPath(), CategoryLength);
        categories.open();
    }
    const auto after = filesNow();
    for (const auto& [path, bytes] : after) {
        const auto was = s.crashed.find(path);
        if (was == s.crashed.end()) {
            // Only a journal set aside may appear, and its file stays as the crash left it.
            check(Target, path.contains(QStringLiteral(".not-applied-")),
                  "recovery created a file");
            for (const QString& file : {notesPath(), categoriesPath()})
                if (path.startsWith(journalPathFor(file)))
                    check(Target, readFile(file) == s.crashed.at(file),
                          "recovery changed a file it set the journal aside for");
            continue;
        }
        check(Target, bytes.size() <= was->second.size() || path == s.group,
              "recovery made a file longer");
    }
    takeUnappliedJournals();
    if (group == s.crashed.at(s.group)) {
        check(Target,
              readFile(notesPath()) == s.before.at(notesPath()) &&
                  readFile(categoriesPath()) == s.before.at(categoriesPath()),
              "the group as left did not put both files back");
    }
    return 0;
}
