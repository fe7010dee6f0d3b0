// The note document keeps its table in step with its own writes instead of reading the file
// again: after any sequence of changes, the list and the filtered list must be exactly what
// reading the file would give (the same notes, fields and order), and the shown note must be
// the one the editor names.

#include <QRandomGenerator>
#include <QTest>

#include "app/document/note_document.h"
#include "categories/category_file.h"
#include "categories/category_filter.h"
#include "note_fixtures.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/note_table.h"
#include "test_env.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// Few titles and categories, so that equal titles (ordered by record number) are common.
const QList<QByteArray> Titles = {"",      "apple",  "Apple", "banana",
                                  "apple", "cherry", "Zebra", "b\xC3\xA9ta"};
const QList<QByteArray> Categories = {"", "Work", "Home", "Work Old"};

QByteArray pick(QRandomGenerator& rng, const QList<QByteArray>& from) {
    return from[int(rng.bounded(from.size()))];
}

QString describe(const NoteRow& r) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(r.Record)
        .arg(QString::fromUtf8(r.Title), QString::fromUtf8(r.Body), QString::fromUtf8(r.Category))
        .arg(r.HasAttachFolder)
        .arg(QString::fromUtf8(r.AttachFolder));
}

QStringList describe(const NoteRows& t) {
    QStringList out;
    for (const NoteRow& r : t.rows) out << describe(r);
    return out;
}

QStringList describe(const FilterRows& f, const NoteRows& t) {
    QStringList out;
    for (const FilterRow& r : f.rows)
        out << QString::fromUtf8(r.Title) + "@" + describe(t.row(r.NoteRow));
    return out;
}

}  // namespace

class TestTableInStep : public QObject {
    Q_OBJECT

    // Compares the document's table (and its filtered list when one is shown) with what
    // reading the file gives now.
    static void compareWithReading(const NoteDocument& doc, const QString& path,
                                   const QString& step) {
        NoteRows read;
        QVERIFY2(readNoteRows(path, doc.LastRecord(), read, nullptr), qPrintable(step));
        // While a note is being added (or, added, is shown untouched) the list is in record
        // order, the new note last.
        if (!doc.AddingNote() && !doc.untouchedNewNote()) SortNoteTable(read, 1, read.count());
        if (doc.LastRecord() < 2) read.rows.clear();
        QCOMPARE(describe(doc.NoteTable()), describe(read));
        if (doc.filteredListShown() && !doc.FilterCategory().isEmpty() && doc.SearchKey().isEmpty())
            QCOMPARE(describe(doc.FilterTable(), doc.NoteTable()),
                     describe(filterByCategory(read, doc.FilterCategory()), read));
        if (doc.CurrentRecord() != 0 && !doc.AddingNote()) {
            QVERIFY2(doc.currentNote() != nullptr, qPrintable(step + ": shown note lost"));
        }
    }

  private slots:
    void randomChangesMatchAReload_data() {
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("steps");
        QTest::newRow("one note") << 1 << 11 << 120;
        QTest::newRow("a dozen notes") << 12 << 7 << 200;
        QTest::newRow("a dozen notes, another run") << 12 << 1234 << 200;
        QTest::newRow("two hundred notes") << 200 << 99 << 150;
    }
    void randomChangesMatchAReload() {
        QFETCH(int, notes);
        QFETCH(int, seed);
        QFETCH(int, steps);
        QRandomGenerator rng{quint32(seed)};
        TestEnv env;
        QDir().mkpath(env.library() + "Work Library");
        QList<FixtureNote> start;
        for (int i = 0; i < notes; ++i)
            start.append(
                {pick(rng, Titles), "body " + QByteArray::number(i), pick(rng, Categories)});
        const QString path = writeNoteFile(env.library() + "Work.kvx", start);
        qint16 count = 0;
        appendCategory(env.library() + "Work Library/category.log", AllRecordsName, count);
        NoteDocument doc;
        QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded);

        QStringList done;
        for (int step = 0; step < steps; ++step) {
            const int what = int(rng.bounded(9));
            const int listed = doc.NoteTable().count();
            switch (what) {
                case 0:  // show another note (which drops an untouched new note)
                    if (listed > 0) doc.pickFullListEntry(int(rng.bounded(listed)));
                    done << "pick";
                    break;
                case 1:  // a new title
                case 2:
                    if (doc.CurrentRecord() != 0) {
                        doc.setNoteDirty();
                        doc.SaveNote(QString::fromUtf8(pick(rng, Titles)),
                                     "edited " + QString::number(step), true);
                        done << "title";
                    }
                    break;
                case 3:  // a new body alone (not of a note being added)
                    if (doc.CurrentRecord() != 0 && !doc.AddingNote()) {
                        doc.setNoteDirty();
                        doc.SaveNote({}, "body at " + QString::number(step), false);
                        done << "body";
                    }
                    break;
                case 4:  // add a note, in a category
                    doc.setCurrentCategory(QString::fromUtf8(pick(rng, Categories)));
                    doc.AddNote();
                    done << "add";
                    break;
                case 5:
                    doc.DeleteNote();
                    done << "delete";
                    break;
                case 6:
                    doc.UndoDelete();
                    done << "undo";
                    break;
                case 7: {  // a note appended by the merge pane, then told
                    if (doc.AddingNote() || doc.LastRecord() >= MaxLastRecord) break;
                    doc.leaveNewNote();
                    NoteRecord n;
                    n.Title = pick(rng, Titles);
                    n.Body = "merged " + QByteArray::number(step);
                    n.Category = pick(rng, Categories);
                    const qint16 last = doc.NoteTable().count() == 0 ? qint16(1) : doc.LastRecord();
                    QVERIFY(appendNoteRecord(path, last, packNoteRecord(n)));
                    doc.notesAppended(qint16(last + 1));
                    done << "merged";
                    break;
                }
                case 8:  // the category filter on or off
                    if (rng.bounded(2))
                        doc.ApplyCategoryFilter(QString::fromUtf8(pick(rng, Categories)));
                    else
                        doc.showFullList();
                    done << "filter";
                    break;
            }
            compareWithReading(doc, path, done.join(' '));
            if (QTest::currentTestFailed()) {
                qWarning() << "after" << done.join(' ');
                return;
            }
        }
    }

    // Equal titles list by record number, however the table came about.
    void equalTitlesListByRecord() {
        TestEnv env;
        QDir().mkpath(env.library() + "Work Library");
        const QString path =
            writeNoteFile(env.library() + "Work.kvx",
                          {{"same", "1"}, {"same", "2"}, {"other", "3"}, {"same", "4"}});
        NoteDocument doc;
        QCOMPARE(doc.OpenNoteFile(path, "Work.kvx"), NoteDocument::OpenResult::Loaded);
        QList<qint16> records;
        for (const NoteRow& r : doc.NoteTable().rows) records << r.Record;
        QCOMPARE(records, (QList<qint16>{4, 2, 3, 5}));
        // "other" becomes "same": it moves among the equal titles by its record number.
        doc.pickFullListEntry(0);
        doc.setNoteDirty();
        QVERIFY(doc.SaveNote("same", "3", true));
        records.clear();
        for (const NoteRow& r : doc.NoteTable().rows) records << r.Record;
        QCOMPARE(records, (QList<qint16>{2, 3, 4, 5}));
    }
};

QTEST_MAIN(TestTableInStep)
#include "tst_table_in_step.moc"
