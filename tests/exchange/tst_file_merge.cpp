// The whole-file merge: which notes of the source are added, with their categories, attachment
// folders and links; what is refused (a guarded source, a full target, a source with a change
// pending); and that a crash or a failed commit leaves the target as it was, without a folder
// nobody names.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "attachments/attachment_folder.h"
#include "attachments/link_list.h"
#include "categories/category_file.h"
#include "crash_at.h"
#include "exchange/file_merge.h"
#include "note_fixtures.h"
#include "security/password_hash.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "store/record_journal.h"
#include "test_files.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
using Notes = QList<FixtureNote>;
const QDateTime Pinned(QDate(2024, 3, 9), QTime(10, 20, 30));

QByteArray pinnedName() {
    return attachFolderNameFor(Pinned, QLocale());
}

// Every file and folder below `dir`, relative, with the bytes of each file (hidden ones too).
QStringList tree(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(dir).relativeFilePath(p);
        const QFileInfo fi = it.fileInfo();
        if (fi.isSymLink())
            out << rel + " -> " + fi.symLinkTarget();
        else if (fi.isDir())
            out << rel + "/";
        else
            out << rel + ": " +
                       QString::fromLatin1(
                           QCryptographicHash::hash(fileBytes(p), QCryptographicHash::Md5).toHex());
    }
    out.sort();
    return out;
}

void makeFolder(const QString& path, const QList<QPair<QString, QByteArray>>& files) {
    QDir().mkpath(path);
    for (const auto& f : files) {
        QDir().mkpath(QFileInfo(path + "/" + f.first).absolutePath());
        writeFileBytes(path + "/" + f.first, f.second);
    }
}

void writeCategories(const QString& folder, const QStringList& names) {
    QDir().mkpath(folder);
    qint16 n = 0;
    appendCategory(folder + "/category.log", QByteArray(AllRecordsName), n);
    for (const QString& c : names) appendCategory(folder + "/category.log", c.toUtf8(), n);
}

QStringList categoriesIn(const QString& folder) {
    return readCategoryNames(folder + "/category.log", nullptr);
}

QList<NoteRecord> notesIn(const QString& path) {
    QList<NoteRecord> out;
    const int last = noteRecordAt(path, 1).RecordNumber;
    for (int r = 2; r <= last; ++r) out << noteRecordAt(path, r);
    return out;
}

// A target Work.kvx and a source Other.kvx side by side in `dir`, each with its note folder:
//   target: "Same" (Home), "Edited" (body "old"); folder of the clock's name taken already
//   source: "Same" (held), "Edited" with another body, "Trip" (Travel, a folder with files, a
//           subfolder, its links and a symbolic link), "Lower" (category "home": held by the
//           list as "Home"), an empty record, "Plain" (Work, no folder)
struct Pair {
    QString dir, target, source, targetFolder, sourceFolder;
    explicit Pair(const QString& d) : dir(d) {
        target = dir + "/Work.kvx";
        source = dir + "/Other.kvx";
        targetFolder = dir + "/Work Library";
        sourceFolder = dir + "/Other Library";
        writeNoteFile(target, {{"Same", "text", "Home"}, {"Edited", "old"}});
        writeCategories(targetFolder, {"Home"});
        makeFolder(targetFolder + "/" + QString::fromUtf8(pinnedName()), {{"kept.txt", "k"}});
        writeNoteFile(source, {{"Same", "text", "Home"},
                               {"Edited", "new"},
                               {"Trip", "to the sea", "Travel", "F1"},
                               {"Lower", "case", "home"},
                               {"", ""},
                               {"Plain", "no folder", "Work"}});
        writeCategories(sourceFolder, {"Home", "Travel", "Work"});
        makeFolder(sourceFolder + "/F1", {{"a.txt", "alpha"}, {"sub/b.txt", "beta"}});
        appendLink(sourceFolder + "/F1/Links.log", WebLinkKind, "https://example.org/");
        QFile::link(dir + "/secret.txt", sourceFolder + "/F1/link.txt");
        writeFileBytes(dir + "/secret.txt", "outside");
    }
};
// The pair with 40 more notes in the target and a source of 100 notes across the merge's
// reading windows: held ones, repeats, categories, and the note with the folder F1 among them.
void widen(const Pair& p) {
    Notes target{{"Same", "text", "Home"}, {"Edited", "old"}}, source;
    for (int i = 0; i < 40; ++i) target << FixtureNote{"t" + QByteArray::number(i), "x"};
    for (int i = 0; i < 100; ++i) {
        const QByteArray n = QByteArray::number(i % 60);
        source << FixtureNote{"t" + n, "x", i % 7 == 0 ? "Cat " + n : QByteArray()};
        if (i == 50) source << FixtureNote{"Trip", "to the sea", "Travel", "F1"};
    }
    writeNoteFile(p.target, target);
    writeNoteFile(p.source, source);
}
}  // namespace

class TestFileMerge : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        setAttachmentClock([] { return Pinned; });
    }

    // Files of different encodings: the source's texts are read in its encoding, the notes
    // added are stored in the target's; one the target can not hold merges nothing.
    void mergeBetweenEncodings_data() {
        QTest::addColumn<Notes>("target");
        QTest::addColumn<Notes>("source");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QByteArray>("storedTitle");  // of the note added, as its bytes
        QTest::addColumn<QByteArray>("storedBody");
        QTest::newRow("Windows-1252 into UTF-8")
            << Notes{{"Caf\xc3\xa9", "utf-8"}} << Notes{{"R\xe9sum\xe9", "\x93q\x94 \x80"}} << true
            << QByteArray("R\xc3\xa9sum\xc3\xa9")
            << QByteArray("\xe2\x80\x9cq\xe2\x80\x9d \xe2\x82\xac");
        QTest::newRow("UTF-8 into Windows-1252") << Notes{{"Caf\xe9", "single"}}
                                                 << Notes{{"R\xc3\xa9sum\xc3\xa9",
                                                           "\xe2\x82\xac"
                                                           "5"}}
                                                 << true << QByteArray("R\xe9sum\xe9")
                                                 << QByteArray(
                                                        "\x80"
                                                        "5");
        // The source's note held already: the same texts in two encodings are one note.
        QTest::newRow("the same note in both encodings")
            << Notes{{"Caf\xe9", "single"}} << Notes{{"Caf\xc3\xa9", "single"}} << true
            << QByteArray() << QByteArray();
        QTest::newRow("a character the target can not hold")
            << Notes{{"Caf\xe9", "single"}} << Notes{{"\xe6\x97\xa5", "sun"}} << false
            << QByteArray() << QByteArray();
    }
    void mergeBetweenEncodings() {
        QFETCH(Notes, target);
        QFETCH(Notes, source);
        QFETCH(bool, merged);
        QFETCH(QByteArray, storedTitle);
        QFETCH(QByteArray, storedBody);
        QTemporaryDir dir;
        const QString t = writeNoteFile(dir.filePath("Work.kvx"), target);
        const QString s = writeNoteFile(dir.filePath("Other.kvx"), source);
        const QByteArray before = fileBytes(t);
        const FileMergeResult r = mergeNoteFiles(t, s);
        QCOMPARE(r.ok(), merged);
        if (!merged) {
            QVERIFY2(r.error.contains(QString::fromUtf8("\xe6\x97\xa5")), qPrintable(r.error));
            QCOMPARE(r.notHeld, QString::fromUtf8("\xe6\x97\xa5"));
            QCOMPARE(fileBytes(t), before);
            return;
        }
        if (storedTitle.isEmpty()) {
            QCOMPARE(r.added, 0);
            QCOMPARE(fileBytes(t), before);
            return;
        }
        QCOMPARE(r.added, 1);
        // As stored: read without any decision about the encoding, the shift undone.
        const NoteRecord added = noteRecordAt(t, 3);
        QCOMPARE(added.Title, storedTitle);
        QCOMPARE(added.Body, storedBody);
    }
    void cleanup() {
        setAttachmentClock({});
        testing::setRecordFileStepHook({});
    }

    void addsWhatTheTargetLacksWithCategoriesFoldersAndLinks() {
        QTemporaryDir tmp;
        Pair p(tmp.path());
        const QByteArray sourceBytes = fileBytes(p.source);
        const QStringList sourceTree = tree(p.sourceFolder);
        const FileMergeResult r = mergeNoteFiles(p.target, p.source);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, 4);
        QCOMPARE(r.alreadyPresent, 1);
        QCOMPARE(r.emptySkipped, 1);
        QCOMPARE(r.categoriesAdded, 2);
        QCOMPARE(r.foldersCopied, 1);
        QCOMPARE(r.foldersTakenOver, 0);
        QCOMPARE(r.folderProblems, QStringList());
        QCOMPARE(r.LastRecord, qint16(7));

        const QList<NoteRecord> notes = notesIn(p.target);
        QCOMPARE(notes.size(), 6);
        QCOMPARE(notes[0].Title, QByteArray("Same"));  // the target's own, as they were
        QCOMPARE(notes[1].Body, QByteArray("old"));
        QCOMPARE(notes[2].Title, QByteArray("Edited"));  // the source's order after them
        QCOMPARE(notes[2].Body, QByteArray("new"));
        QCOMPARE(notes[3].Title, QByteArray("Trip"));
        QCOMPARE(notes[3].Category, QByteArray("Travel"));
        QCOMPARE(notes[4].Title, QByteArray("Lower"));
        QCOMPARE(notes[4].Category, QByteArray("home"));
        QCOMPARE(notes[5].Title, QByteArray("Plain"));
        for (int i = 2; i < 6; ++i) QCOMPARE(notes[i].RecordNumber, qint16(i + 2));
        QCOMPARE(categoriesIn(p.targetFolder),
                 (QStringList{"All Records", "Home", "Travel", "Work"}));

        // The copy has a fresh name (the clock's was taken), its files, subfolder and links, and
        // not the link that led outside.
        const QByteArray copy = pinnedName() + "-2";
        QCOMPARE(notes[3].AttachFolder, copy);
        QCOMPARE(notes[3].HasAttachFolder, qint16(1));
        QCOMPARE(notes[2].HasAttachFolder, qint16(0));
        const QString copied = p.targetFolder + "/" + QString::fromUtf8(copy);
        QCOMPARE(fileBytes(copied + "/a.txt"), QByteArray("alpha"));
        QCOMPARE(fileBytes(copied + "/sub/b.txt"), QByteArray("beta"));
        QCOMPARE(readLinkList(copied + "/Links.log").size(), size_t(1));
        QCOMPARE(readLinkList(copied + "/Links.log").front().Text,
                 QByteArray("https://example.org/"));
        QVERIFY(!QFileInfo(copied + "/link.txt").exists() &&
                !QFileInfo(copied + "/link.txt").isSymLink());
        // Nothing else came or stayed: no staging folder.
        QCOMPARE(QDir(p.targetFolder)
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 3);
        // The source was only read.
        QCOMPARE(fileBytes(p.source), sourceBytes);
        QCOMPARE(tree(p.sourceFolder), sourceTree);

        // Merged again, everything is there already and nothing is written.
        const QByteArray merged = fileBytes(p.target);
        const QStringList mergedTree = tree(p.targetFolder);
        const FileMergeResult again = mergeNoteFiles(p.target, p.source);
        QVERIFY(again.ok());
        QCOMPARE(again.added, 0);
        QCOMPARE(again.alreadyPresent, 5);
        QCOMPARE(fileBytes(p.target), merged);
        QCOMPARE(tree(p.targetFolder), mergedTree);
    }

    // Which notes count as held (same title and body: letter case, category and folder do not
    // make a note new; fill blanks around a text are not part of it), and that the added ones
    // come in the source's order, repeats inside the source each added.
    void whichNotesAreAdded_data() {
        QTest::addColumn<Notes>("target");
        QTest::addColumn<Notes>("source");
        QTest::addColumn<QStringList>("after");  // "title|body|category" of records 2..
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("empty");
        const Notes ab{{"A", "a"}, {"B", "b"}};
        QTest::newRow("source order kept")
            << ab << Notes{{"C", "c"}, {"A", "a"}, {"D", "d", "Work"}, {"E", "e"}}
            << QStringList{"A|a|", "B|b|", "C|c|", "D|d|Work", "E|e|"} << 3 << 1 << 0;
        QTest::newRow("repeats in the source each added")
            << ab << Notes{{"C", "c"}, {"C", "c"}, {"A", "a"}, {"A", "a"}}
            << QStringList{"A|a|", "B|b|", "C|c|", "C|c|"} << 2 << 2 << 0;
        QTest::newRow("only the category differs")
            << Notes{{"A", "a", "Home"}} << Notes{{"A", "a", "Work"}, {"A", "a"}}
            << QStringList{"A|a|Home"} << 0 << 2 << 0;
        QTest::newRow("fill blanks around the texts") << ab << Notes{{"A ", "a  "}, {" B", " b"}}
                                                      << QStringList{"A|a|", "B|b|"} << 0 << 2 << 0;
        QTest::newRow("a line break or inner blank is text")
            << ab << Notes{{"A", "a\r\n"}, {"B", "b b"}, {"A", "a\r\nx"}}
            << QStringList{"A|a|", "B|b|", "A|a\r\n|", "B|b b|", "A|a\r\nx|"} << 3 << 0 << 0;
        QTest::newRow("letter case is text")
            << ab << Notes{{"a", "a"}, {"B", "B"}} << QStringList{"A|a|", "B|b|", "a|a|", "B|B|"}
            << 2 << 0 << 0;
        QTest::newRow("title and body swapped")
            << ab << Notes{{"a", "A"}} << QStringList{"A|a|", "B|b|", "a|A|"} << 1 << 0 << 0;
        QTest::newRow("many notes of one title")
            << Notes{{"T", "1"}, {"T", "2"}, {"T", "3"}, {"", "4"}}
            << Notes{{"T", "2"}, {"T", "4"}, {"", "4"}, {"", "1"}, {"T", ""}}
            << QStringList{"T|1|", "T|2|", "T|3|", "|4|", "T|4|", "|1|", "T||"} << 3 << 2 << 0;
        QTest::newRow("empty notes left out, blank ones too")
            << ab << Notes{{"", ""}, {"  ", " "}, {"C", ""}} << QStringList{"A|a|", "B|b|", "C||"}
            << 1 << 0 << 2;
        QTest::newRow("into an empty target") << Notes{} << Notes{{"A", "a"}, {"A", "a"}}
                                              << QStringList{"A|a|", "A|a|"} << 2 << 0 << 0;
        // More notes than the merge reads at a time, held ones and repeats among them.
        Notes many, manySource;
        QStringList manyAfter;
        for (int i = 0; i < 40; ++i) many << FixtureNote{"n" + QByteArray::number(i), "x"};
        for (const FixtureNote& n : many) manyAfter << QString::fromUtf8(n.title) + "|x|";
        for (int i = 0; i < 140; ++i) {
            const QByteArray title = "n" + QByteArray::number(i % 70);
            manySource << FixtureNote{title, "x"};
            if (i % 70 >= 40) manyAfter << QString::fromUtf8(title) + "|x|";
        }
        QTest::newRow("across reading windows") << many << manySource << manyAfter << 60 << 80 << 0;
    }
    void whichNotesAreAdded() {
        QFETCH(Notes, target);
        QFETCH(Notes, source);
        QFETCH(QStringList, after);
        QFETCH(int, added);
        QFETCH(int, present);
        QFETCH(int, empty);
        QTemporaryDir tmp;
        const QString targetPath = writeNoteFile(tmp.filePath("Work.kvx"), target);
        const QString sourcePath = writeNoteFile(tmp.filePath("Other.kvx"), source);
        const FileMergeResult r = mergeNoteFiles(targetPath, sourcePath);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, added);
        QCOMPARE(r.alreadyPresent, present);
        QCOMPARE(r.emptySkipped, empty);
        QCOMPARE(r.LastRecord, qint16(target.size() + added + 1));
        QStringList got;
        const QList<NoteRecord> notes = notesIn(targetPath);
        for (int i = 0; i < notes.size(); ++i) {
            QCOMPARE(notes[i].RecordNumber, qint16(i + 2));
            got << QString::fromUtf8(notes[i].Title + '|' + notes[i].Body + '|' +
                                     notes[i].Category);
        }
        QCOMPARE(got, after);
    }

    // A category comes in as the list holds it: a name longer than the list's 30 bytes is cut
    // alike in the list and in the note, so the two never name it differently; "All Records",
    // which lists every note, is no category and is left out.
    void categoriesComeInAsTheListHoldsThem() {
        QTemporaryDir tmp;
        const QByteArray long47 = "Projects for the autumn and winter of the yearX";
        const QByteArray cut = long47.left(30);
        const QString target = writeNoteFile(tmp.filePath("Work.kvx"), {{"A", "a", "Home"}});
        writeCategories(tmp.filePath("Work Library"), {"Home"});
        const QString source = writeNoteFile(tmp.filePath("Other.kvx"),
                                             {{"B", "b", long47},
                                              {"C", "c", "All Records"},
                                              {"D", "d", QByteArray(29, 'x') + "\xc3\xa9"}});
        const FileMergeResult r = mergeNoteFiles(target, source);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, 3);
        const QList<NoteRecord> notes = notesIn(target);
        QCOMPARE(notes[1].Category, cut);
        QCOMPARE(notes[2].Category, QByteArray());
        QCOMPARE(notes[3].Category, QByteArray(29, 'x'));
        QCOMPARE(categoriesIn(tmp.filePath("Work Library")),
                 (QStringList{"All Records", "Home", QString::fromUtf8(cut), QString(29, 'x')}));
        QCOMPARE(r.categoriesAdded, 2);
    }

    // A note keeps its place in the merge when its folder can not be copied; it is told why.
    void folderThatCanNotBeCopied_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("make");  // "dir", "link" (to a folder outside) or "" (none)
        QTest::addColumn<QString>("problem");
        QTest::newRow("path outside") << QByteArray("../Work Library") << ""
                                      << "not a plain";
        QTest::newRow("symbolic link") << QByteArray("L") << "link"
                                       << "is missing";
        QTest::newRow("missing") << QByteArray("Gone") << ""
                                 << "is missing";
        QTest::newRow("staging name") << QByteArray(".kavrix-merge-x") << "dir"
                                      << "not a plain";
    }
    void folderThatCanNotBeCopied() {
        QFETCH(QByteArray, folder);
        QFETCH(QString, make);
        QFETCH(QString, problem);
        QTemporaryDir tmp;
        const QString target = writeNoteFile(tmp.filePath("Work.kvx"), {{"a", "b"}});
        writeCategories(tmp.filePath("Work Library"), {});
        const QString source =
            writeNoteFile(tmp.filePath("Other.kvx"), {{"n", "with folder", {}, folder}});
        const QString from = tmp.filePath("Other Library/") + QString::fromUtf8(folder);
        QDir().mkpath(tmp.filePath("Other Library"));
        makeFolder(tmp.filePath("outside"), {{"x.txt", "x"}});
        if (make == "dir") makeFolder(from, {{"x.txt", "x"}});
        if (make == "link") QFile::link(tmp.filePath("outside"), from);
        const QStringList before = tree(tmp.filePath("Work Library"));
        const FileMergeResult r = mergeNoteFiles(target, source);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, 1);
        QCOMPARE(r.foldersCopied, 0);
        QCOMPARE(r.folderProblems.size(), 1);
        QVERIFY2(r.folderProblems[0].contains(problem), qPrintable(r.folderProblems[0]));
        QCOMPARE(noteRecordAt(target, 3).Title, QByteArray("n"));
        QCOMPARE(noteRecordAt(target, 3).HasAttachFolder, qint16(0));
        QCOMPARE(noteRecordAt(target, 3).AttachFolder, QByteArray());
        QCOMPARE(tree(tmp.filePath("Work Library")), before);
    }

    // A conflict copy has no note folder of its own: its folders are those the sync program
    // brought into the file's own folder. One nobody names is named again as it is; one a note
    // of the target names is copied; one not there yet keeps its name.
    void conflictCopySharesTheFilesFolder() {
        QTemporaryDir tmp;
        const QString target = writeNoteFile(tmp.filePath("Work.kvx"), {{"mine", "m", {}, "G"}});
        const QString folder = tmp.filePath("Work Library");
        writeCategories(folder, {});
        makeFolder(folder + "/F", {{"f.txt", "from the other machine"}});
        makeFolder(folder + "/G", {{"g.txt", "shared name"}});
        const QString copy = writeNoteFile(
            tmp.filePath("Work.sync-conflict-20241010-101010-AB.kvx"), {{"theirs", "t", {}, "F"},
                                                                        {"also", "a", {}, "G"},
                                                                        {"later", "l", {}, "H"},
                                                                        {"again", "b", {}, "F"}});
        QCOMPARE(sourceFolderForMerge(target, copy), folder + "/");
        const FileMergeResult r = mergeNoteFiles(target, copy);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, 4);
        QCOMPARE(r.foldersTakenOver, 1);
        QCOMPARE(r.foldersCopied, 2);
        QCOMPARE(r.folderProblems, QStringList());
        QCOMPARE(noteRecordAt(target, 3).AttachFolder, QByteArray("F"));
        QCOMPARE(noteRecordAt(target, 4).AttachFolder, pinnedName());
        QCOMPARE(noteRecordAt(target, 5).AttachFolder, QByteArray("H"));
        QCOMPARE(noteRecordAt(target, 5).HasAttachFolder, qint16(1));
        // Two notes never share a folder: the second that named F gets a copy.
        QCOMPARE(noteRecordAt(target, 6).AttachFolder, pinnedName() + "-2");
        QCOMPARE(fileBytes(folder + "/" + QString::fromUtf8(pinnedName()) + "/g.txt"),
                 QByteArray("shared name"));
        QCOMPARE(fileBytes(folder + "/G/g.txt"), QByteArray("shared name"));
        QVERIFY(!QFileInfo::exists(folder + "/H"));
        // Any other file without a folder of its own is not taken for a copy.
        const QString other = writeNoteFile(tmp.filePath("Else.kvx"), {{"x", "y"}});
        QCOMPARE(sourceFolderForMerge(target, other), tmp.filePath("Else Library/"));
    }

    void protectedSourceNeedsItsPassword_data() {
        QTest::addColumn<int>("answer");  // -1: no one to ask; 0: wrong; 1: right
        QTest::addColumn<bool>("merged");
        QTest::newRow("not asked") << -1 << false;
        QTest::newRow("wrong") << 0 << false;
        QTest::newRow("right") << 1 << true;
    }
    void protectedSourceNeedsItsPassword() {
        QFETCH(int, answer);
        QFETCH(bool, merged);
        QTemporaryDir tmp;
        const QString target = writeNoteFile(tmp.filePath("Work.kvx"), {{"a", "b"}});
        const QByteArray stored = hashPassword("secret");
        const QString source =
            writeNoteFile(tmp.filePath("Other.kvx"), 2, {{"hidden", "h"}}, stored);
        const QByteArray before = fileBytes(target);
        FileMergeOptions options;
        QByteArray asked;
        if (answer >= 0)
            options.passwordGranted = [&](const QByteArray& s) {
                asked = s;
                return passwordMatches(s, answer == 1 ? "secret" : "guess");
            };
        const FileMergeResult r = mergeNoteFiles(target, source, options);
        QCOMPARE(r.ok(), merged);
        if (answer >= 0) QCOMPARE(asked, stored);
        if (!merged) {
            QCOMPARE(r.status, FileMergeStatus::NeedsPassword);
            QVERIFY2(r.error.contains(source), qPrintable(r.error));
            QCOMPARE(fileBytes(target), before);
        } else {
            QCOMPARE(noteRecordAt(target, 3).Title, QByteArray("hidden"));
        }
    }

    void fullTargetIsRefused_data() {
        QTest::addColumn<int>("lastRecord");
        QTest::addColumn<int>("newNotes");
        QTest::addColumn<bool>("merged");
        QTest::newRow("full") << 32767 << 1 << false;
        QTest::newRow("room for fewer") << 32765 << 3 << false;
        QTest::newRow("fills it") << 32765 << 2 << true;
    }
    void fullTargetIsRefused() {
        QFETCH(int, lastRecord);
        QFETCH(int, newNotes);
        QFETCH(bool, merged);
        QTemporaryDir tmp;
        // The counted notes are empty records of a sparse file of the full length.
        const QString target = writeNoteFile(tmp.filePath("Work.kvx"), qint16(lastRecord), {});
        QFile f(target);
        QVERIFY(f.resize(qint64(lastRecord) * RecordLength));
        f.close();
        Notes notes;
        for (int i = 0; i < newNotes; ++i) notes << FixtureNote{"n" + QByteArray::number(i), "b"};
        const QString source = writeNoteFile(tmp.filePath("Other.kvx"), notes);
        auto headerOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.read(RecordLength) : QByteArray();
        };
        const QByteArray header = headerOf(target);
        const qint64 size = QFileInfo(target).size();
        const FileMergeResult r = mergeNoteFiles(target, source);
        QCOMPARE(r.ok(), merged);
        if (merged) {
            QCOMPARE(r.LastRecord, qint16(MaxLastRecord));
            QCOMPARE(noteRecordAt(target, MaxLastRecord).Title, QByteArray("n1"));
            return;
        }
        QCOMPARE(r.status, FileMergeStatus::TargetFull);
        QVERIFY2(r.error.contains(target) && r.error.contains("32766") &&
                     r.error.contains("none was added") != (lastRecord == MaxLastRecord),
                 qPrintable(r.error));
        QCOMPARE(headerOf(target), header);
        QCOMPARE(QFileInfo(target).size(), size);
    }

    // Near the record limit, held notes take no room and repeats inside the source each take
    // one, as they are added.
    void roomNearTheLimitCountsWhatIsAdded_data() {
        QTest::addColumn<Notes>("source");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("present");
        const FixtureNote held{"A", "a"}, n0{"n0", "b"}, n1{"n1", "b"};
        QTest::newRow("held ones take no room")
            << Notes{held, n0, held, n1, held} << true << 2 << 3;
        QTest::newRow("a repeat takes room") << Notes{n0, held, n0} << true << 2 << 1;
        QTest::newRow("repeats past the room") << Notes{n0, n0, n0} << false << 3 << 0;
        QTest::newRow("held ones only") << Notes{held, held} << true << 0 << 2;
    }
    void roomNearTheLimitCountsWhatIsAdded() {
        QFETCH(Notes, source);
        QFETCH(bool, merged);
        QFETCH(int, added);
        QFETCH(int, present);
        QTemporaryDir tmp;
        // Room for two more notes; "A" is held, the other counted notes are empty records.
        const qint16 lastRecord = MaxLastRecord - 2;
        const QString target = writeNoteFile(tmp.filePath("Work.kvx"), lastRecord, {{"A", "a"}});
        QFile f(target);
        QVERIFY(f.resize(qint64(lastRecord) * RecordLength));
        f.close();
        const QString sourcePath = writeNoteFile(tmp.filePath("Other.kvx"), source);
        const QByteArray before = fileBytes(target);
        const FileMergeResult r = mergeNoteFiles(target, sourcePath);
        if (!merged) {
            QCOMPARE(r.status, FileMergeStatus::TargetFull);
            QVERIFY2(r.error.contains(QStringLiteral("%1 notes").arg(added)), qPrintable(r.error));
            QCOMPARE(fileBytes(target), before);
            return;
        }
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.added, added);
        QCOMPARE(r.alreadyPresent, present);
        QCOMPARE(r.LastRecord, qint16(lastRecord + added));
        QCOMPARE(noteRecordAt(target, 2).Title, QByteArray("A"));
        QList<QByteArray> titles;
        for (int n = lastRecord + 1; n <= r.LastRecord; ++n)
            titles << noteRecordAt(target, n).Title;
        QList<QByteArray> expected;
        for (const FixtureNote& n : source)
            if (n.title != "A") expected << n.title;
        QCOMPARE(titles, expected);
    }

    void refusalsChangeNothing_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("status");
        QTest::newRow("source pending") << "journal" << int(FileMergeStatus::SourcePending);
        QTest::newRow("same file") << "hard link" << int(FileMergeStatus::SameFile);
        QTest::newRow("source missing") << "no source" << int(FileMergeStatus::SourceUnreadable);
        QTest::newRow("changed since seen") << "changed" << int(FileMergeStatus::ChangedOutside);
    }
    void refusalsChangeNothing() {
        QFETCH(QString, setUp);
        QFETCH(int, status);
        QTemporaryDir tmp;
        Pair p(tmp.path());
        FileMergeOptions options;
        QString source = p.source;
        if (setUp == "journal") writeFileBytes(journalPathFor(p.source), "unfinished");
        if (setUp == "hard link") {
            source = tmp.filePath("Alias.kvx");
            QVERIFY(::link(QFile::encodeName(p.target), QFile::encodeName(source)) == 0);
        }
        if (setUp == "no source") source = tmp.filePath("Nothing.kvx");
        if (setUp == "changed") {
            options.expectedTarget = identityOf(p.target);
            writeNoteFile(p.target, {{"Same", "text", "Home"}, {"Edited", "old"}, {"New", "n"}});
        }
        const QByteArray before = fileBytes(p.target);
        const QStringList beforeTree = tree(tmp.path());
        const FileMergeResult r = mergeNoteFiles(p.target, source, options);
        QCOMPARE(int(r.status), status);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(fileBytes(p.target), before);
        QCOMPARE(tree(tmp.path()), beforeTree);
    }

    // A crash at any disk step of the merge (folders staged and moved in, journals, the commit
    // of notes and category list) leaves, once the file is next opened, the target and its
    // folder as they were or as merged: never a folder nobody names, never half the notes.
    void aCrashAtAnyStepLeavesOldOrNewWithoutOrphanFolders_data() {
        QTest::addColumn<bool>("many");
        QTest::newRow("folders, links and categories") << false;
        QTest::newRow("more notes than a reading window, held ones and repeats") << true;
    }
    void aCrashAtAnyStepLeavesOldOrNewWithoutOrphanFolders() {
        QFETCH(bool, many);
        QTemporaryDir doneDir;
        Pair done(doneDir.path());
        if (many) widen(done);
        QVERIFY(mergeNoteFiles(done.target, done.source).ok());
        const QByteArray mergedNotes = fileBytes(done.target);
        const QStringList mergedTree = tree(done.targetFolder);
        int olds = 0, news = 0, k = 1;
        for (;; ++k) {
            QTemporaryDir tmp;
            Pair p(tmp.path());
            if (many) widen(p);
            const QByteArray oldNotes = fileBytes(p.target);
            const QStringList oldTree = tree(p.targetFolder);
            if (!crashAt(k, [&] { mergeNoteFiles(p.target, p.source); })) break;
            // The next open: the store settles the note file and its category list, then the
            // merge's leftovers go.
            {
                RecordFile f(p.target, RecordLength);
                QVERIFY(f.open());
                RecordFile c(p.targetFolder + "/category.log", CategoryRecordLength);
                QVERIFY(c.open());
            }
            QVERIFY(finishInterruptedMerges(p.target));
            const QByteArray notes = fileBytes(p.target);
            const QStringList folder = tree(p.targetFolder);
            const bool isOld = notes == oldNotes && folder == oldTree;
            const bool isNew = notes == mergedNotes && folder == mergedTree;
            QVERIFY2(isOld || isNew,
                     qPrintable(QStringLiteral("a crash at step %1 left notes %2 and the folder "
                                               "%3")
                                    .arg(k)
                                    .arg(notes == oldNotes      ? "old"
                                         : notes == mergedNotes ? "new"
                                                                : "mixed")
                                    .arg(tree(p.targetFolder).join(", "))));
            (isOld ? olds : news)++;
        }
        qInfo("%d steps: old %d times, merged %d times", k - 1, olds, news);
        QVERIFY(olds > 0 && news > 0);
    }

    // A commit refused after the folders were moved in (the file changed under the merge)
    // takes them out again: the target as the other writer left it, no folder added.
    void aFailedCommitTakesTheFoldersOut() {
        QTemporaryDir tmp;
        Pair p(tmp.path());
        const QString copied = p.targetFolder + "/" + QString::fromUtf8(pinnedName()) + "-2";
        bool touched = false;
        testing::setRecordFileStepHook([&](int) {
            if (touched || !QFileInfo(copied).isDir()) return;
            touched = true;
            QFile f(p.target);
            f.open(QIODevice::Append);
            f.write(QByteArray(RecordLength, '\0'));
        });
        const QStringList beforeTree = tree(p.targetFolder);
        const FileMergeResult r = mergeNoteFiles(p.target, p.source);
        testing::setRecordFileStepHook({});
        QVERIFY(touched);
        QCOMPARE(r.status, FileMergeStatus::ChangedOutside);
        QVERIFY2(r.error.contains(p.target), qPrintable(r.error));
        QCOMPARE(noteRecordAt(p.target, 1).RecordNumber, qint16(3));
        QCOMPARE(QFileInfo(p.target).size(), qint64(4) * RecordLength);
        QCOMPARE(tree(p.targetFolder), beforeTree);
    }

    // What a crash left is cleaned by this machine only, and never a folder a note names.
    void leftoversAreCleanedByTheirMachine_data() {
        QTest::addColumn<QByteArray>("list");  // the staging list; "" for none
        QTest::addColumn<bool>("named");       // the listed folder is named by a note
        QTest::addColumn<bool>("inUse");       // a running merge holds the staging folder
        QTest::addColumn<bool>("folderStays");
        QTest::addColumn<bool>("stagingStays");
        const QByteArray id = QSysInfo::machineUniqueId().isEmpty()
                                  ? "host:" + QSysInfo::machineHostName().toUtf8().toHex()
                                  : QSysInfo::machineUniqueId().toHex();
        const QByteArray mine = "kavrix-merge 1\nmachine " + id + "\nfile Work.kvx\nfolder X\n";
        const QByteArray other = "kavrix-merge 1\nmachine 00ff\nfile Work.kvx\nfolder X\n";
        QTest::newRow("mine, unnamed") << mine << false << false << false << false;
        QTest::newRow("mine, named") << mine << true << false << true << false;
        QTest::newRow("mine, in use") << mine << false << true << true << true;
        QTest::newRow("another machine's") << other << false << false << true << true;
        QTest::newRow("no list") << QByteArray() << false << false << true << false;
        QTest::newRow("listed outside")
            << QByteArray("kavrix-merge 1\nmachine " + id + "\nfolder ../Work Library\n") << false
            << false << true << false;
    }
    void leftoversAreCleanedByTheirMachine() {
        QFETCH(QByteArray, list);
        QFETCH(bool, named);
        QFETCH(bool, inUse);
        QFETCH(bool, folderStays);
        QFETCH(bool, stagingStays);
        QTemporaryDir tmp;
        const QString target =
            writeNoteFile(tmp.filePath("Work.kvx"), {{"a", "b", {}, named ? "X" : "Y"}});
        const QString folder = tmp.filePath("Work Library");
        makeFolder(folder + "/X", {{"x.txt", "x"}});
        const QString staging = folder + "/.kavrix-merge-0123456789abcdef.kavrix-tmp";
        QDir().mkpath(staging);
        if (!list.isEmpty()) writeFileBytes(staging + "/folders", list);
        const int fd = inUse ? ::open(QFile::encodeName(staging).constData(), O_RDONLY) : -1;
        if (inUse) QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
        QVERIFY(finishInterruptedMerges(target));
        if (fd >= 0) ::close(fd);
        QCOMPARE(QFileInfo(folder + "/X").isDir(), folderStays);
        QCOMPARE(QFileInfo(staging).isDir(), stagingStays);
        QVERIFY(QFileInfo(target).isFile());
    }
};

QTEST_GUILESS_MAIN(TestFileMerge)
#include "tst_file_merge.moc"
