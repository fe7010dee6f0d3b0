// The bytes that end each note record and that no field uses (its trailer) belong to the note:
// every way a note is changed, moved, copied or brought in from another file keeps them, and a
// note made here gets a fresh trailer. Each note of the files starts with a marker of its own
// written straight into its record; after each path the file's notes are checked one by one.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/panes/merge_pane.h"
#include "attachments/attachment_folder.h"
#include "categories/category_file.h"
#include "cli_run.h"
#include "crash_at.h"
#include "exchange/delimited_text.h"
#include "exchange/tab_import.h"
#include "exchange_fixture.h"
#include "store/note_file.h"
#include "store/note_record.h"
#include "store/record_file.h"
#include "test_files.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

using Notes = QList<FixtureNote>;

// Record r of this file: the header, then alpha .. epsilon at records 2 .. 6.
const Notes WorkNotes = {{"alpha", "a", "Work"},
                         {"beta", "b", "Home"},
                         {"gamma", "g", "Work"},
                         {"delta", "d"},
                         {"epsilon", "e", "Home"}};
// The other file of a merge: alpha as Work.kvx holds it (already present), and two notes the
// work file lacks.
const Notes OtherNotes = {{"alpha", "a", "Work"}, {"zeta", "z", "Home"}, {"eta", "h"}};

// The marker of record `record` of the file called `file`: recognisable, different in every
// record and every file, and with no zero or blank to pass for fill.
QByteArray marker(const QByteArray& file, int record) {
    return (file + ":" + QByteArray::number(record) + ":").leftJustified(TrailerWidth, '~');
}
QByteArray fresh() {
    const NoteTrailer t = freshNoteTrailer();
    return QByteArray(t.data(), t.size());
}

// Writes marker(file, r) into the trailer of each note record of the file at `path`.
void markTrailers(const QString& path, const QByteArray& file) {
    QByteArray bytes = fileBytes(path);
    const int records = int(bytes.size() / RecordLength);
    for (int r = 2; r <= records; ++r)
        bytes.replace(qsizetype(r) * RecordLength - TrailerWidth, TrailerWidth, marker(file, r));
    QVERIFY(writeFileBytes(path, bytes));
}

// The markers the work file's notes start with, in record order.
QList<QByteArray> workMarkers(const QList<int>& records = {2, 3, 4, 5, 6}) {
    QList<QByteArray> out;
    for (int r : records) out << marker("work", r);
    return out;
}

// What a path left: the note file to check and the trailer each of its notes 2 .. last must
// hold, in record order; `problem` when the path itself went wrong.
struct Outcome {
    QString file;
    QList<QByteArray> trailers;
    QString problem = {};
};

// Empty when `done` holds, else the problem that the path did not do what it is there for.
QString unless(bool done, const char* what) {
    return done ? QString() : QString("not done: %1").arg(what);
}

// Where each path starts: the work file (marked) in the library of a private home, with its
// category list and note folder, beside the other file (marked too); the window built but not
// open, so that the paths that run without it find no window holding the file.
struct Start {
    WindowFixture f;
    QString work, other;
    explicit Start(const Notes& notes) {
        work = f.writeFile(notes);
        QDir().mkpath(f.env.library() + "Work Library");
        qint16 count = 0;
        for (const QByteArray& name :
             {QByteArray(AllRecordsName), QByteArray("Work"), QByteArray("Home")})
            appendCategory(f.env.library() + "Work Library/category.log", name, count);
        markTrailers(work, "work");
        other = writeNoteFile(f.env.library() + "Other.kvx", OtherNotes);
        markTrailers(other, "other");
    }
    void open() {
        f.open(work);
        QCoreApplication::processEvents();
    }
    QPlainTextEdit* body() { return child<QPlainTextEdit>(f.editor(), "Text2"); }
    QLineEdit* title() { return child<QLineEdit>(f.editor(), "Text1"); }
};

// How each path is run.
using Path = std::function<Outcome(Start&)>;

// `op` run on the work file to its end, after it was first cut short by a crash at each of
// its steps in turn and the file opened again (which finishes or undoes it): the file is
// always as before `op` or as after it.
Outcome crashedAndRecovered(Start& s, const std::function<void()>& op,
                            const QList<QByteArray>& trailers) {
    const QByteArray before = fileBytes(s.work);
    op();
    const QByteArray after = fileBytes(s.work);
    int k = 1;
    for (;; ++k) {
        if (!writeFileBytes(s.work, before)) return {s.work, {}, "could not write the file"};
        if (!crashAt(k, op)) break;
        RecordFile f(s.work, RecordLength);
        if (!f.open()) return {s.work, {}, f.errorString()};
        f.close();
        const QByteArray now = fileBytes(s.work);
        if (now != before && now != after)
            return {s.work, {}, QString("the crash at step %1 was not undone").arg(k)};
    }
    return {s.work, trailers, unless(k > 1 && fileBytes(s.work) == after, "a crash")};
}

QMap<QString, Path> paths() {
    QMap<QString, Path> p;
    // --- the window ---
    p["save"] = [](Start& s) {
        s.open();
        s.body()->setPlainText("edited");  // alpha, shown first
        s.f.w.MenuClick("MnuEditSave");
        return Outcome{s.work, workMarkers(),
                       unless(noteRecordAt(s.work, 2).Body == "edited", "the body saved")};
    };
    p["add"] = [](Start& s) {
        s.open();
        s.f.w.MenuClick("MnuEditAdd");
        QTest::keyClicks(s.title(), "new");
        s.body()->setPlainText("typed");
        s.f.w.MenuClick("MnuEditSave");
        return Outcome{s.work, workMarkers() << fresh(),
                       unless(noteRecordAt(s.work, 7).Title == "new", "the new note saved")};
    };
    p["delete"] = [](Start& s) {
        s.open();
        s.f.w.menuAction("MnuEditDelete")->trigger();  // alpha: the later notes move down
        return Outcome{s.work, workMarkers({3, 4, 5, 6})};
    };
    p["undo delete"] = [](Start& s) {
        s.open();
        s.f.w.menuAction("MnuEditDelete")->trigger();
        s.f.w.MenuClick("MnuEditUndo");  // alpha comes back as the last note
        return Outcome{s.work, workMarkers({3, 4, 5, 6, 2})};
    };
    p["category assign"] = [](Start& s) {
        s.open();
        auto* chooser = child<QComboBox>(s.f.editor(), "Combo2");
        chooser->setFocus();
        QTest::keyClicks(chooser, "Ho");
        return Outcome{s.work, workMarkers(),
                       unless(noteRecordAt(s.work, 2).Category == "Home", "the category set")};
    };
    p["category rename"] = [](Start& s) {
        s.open();
        if (!s.f.w.categories().renameCategory(2, "Work", "Office"))
            return Outcome{s.work, {}, "not renamed"};
        return Outcome{s.work, workMarkers(),
                       unless(noteRecordAt(s.work, 4).Category == "Office", "the notes renamed")};
    };
    p["attach"] = [](Start& s) {
        s.open();
        if (!s.f.w.attachments().CreateAttachmentFolder().done)
            return Outcome{s.work, {}, "no folder made"};
        return Outcome{s.work, workMarkers(),
                       unless(noteRecordAt(s.work, 2).HasAttachFolder == 1, "the folder named")};
    };
    p["save as"] = [](Start& s) {
        s.open();
        s.f.prompt.fileNames = {s.f.env.library() + "Copy.kvx"};
        s.f.w.menuAction("MnuFileSaveAs")->trigger();
        return Outcome{s.f.env.library() + "Copy.kvx", workMarkers()};
    };
    p["paste import"] = [](Start& s) {
        // Copied text fills a file of one note: that note takes the first line.
        s.open();
        QGuiApplication::clipboard()->setText("T1\tB1\r\nT2\tB2\r\n");
        s.f.prompt.answers << PromptAnswer::Yes;
        s.f.w.menuAction("MnuFileImportPaste")->trigger();
        return Outcome{s.work,
                       {marker("work", 2), fresh()},
                       unless(noteRecordAt(s.work, 2).Title == "T1", "the first line taken")};
    };
    p["conflict note"] = [](Start& s) {
        // The shown note is edited while another machine changes it: the edit is kept as a
        // new note of its own.
        s.open();
        s.body()->setPlainText("mine");
        QByteArray bytes = fileBytes(s.work);
        QByteArray alpha = bytes.mid(RecordLength, RecordLength);
        setBodyField(alpha, "theirs");
        bytes.replace(RecordLength, RecordLength, alpha);
        writeFileBytes(s.work, bytes);
        s.f.w.document().checkOutside();
        s.f.w.MenuClick("MnuEditSave");
        return Outcome{s.work, workMarkers() << fresh(),
                       unless(noteRecordAt(s.work, 7).Title.startsWith("alpha (conflict"),
                              "the edit kept as a conflict note")};
    };
    p["conflict merge"] = [](Start& s) {
        // The other file as a sync program's conflict copy beside the work file.
        const QString copy = s.f.env.library() + "Work.sync-conflict-20241010-101010-ABC.kvx";
        QFile::rename(s.other, copy);
        s.open();
        if (!QTest::qWaitFor([&] { return s.f.w.menuAction("MnuFileMergeCopy")->isEnabled(); }))
            return Outcome{s.work, {}, "the copy was not found"};
        s.f.prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};  // told; copy kept
        s.f.w.menuAction("MnuFileMergeCopy")->trigger();
        return Outcome{s.work, workMarkers() << marker("other", 3) << marker("other", 4)};
    };
    p["one-note merge"] = [](Start& s) {
        s.open();
        s.f.w.menuAction("MnuFileInsert")->trigger();
        s.f.prompt.fileNames << s.other;
        QWidget* pane = mergePane(s.f.w);
        child<QPushButton>(pane, "Command3")->click();
        if (!clickListRow(child<QListView>(pane, "Combo1List"), "zeta"))
            return Outcome{s.work, {}, "zeta is not listed"};
        clickWidget(child<QLabel>(pane, "Label2"));
        return Outcome{s.work, workMarkers() << marker("other", 3)};
    };
    // --- the file functions the window's commands and kavrix-cli share ---
    p["import into the file"] = [](Start& s) {
        // Seven lines over five notes: the five keep their trailers, two notes are new.
        const DelimitedNotes notes =
            parseDelimitedText("1\ta\r\n2\tb\r\n3\tc\r\n4\td\r\n5\te\r\n6\tf\r\n7\tg\r\n");
        const ImportResult r = writeImportedNotes(s.work, notes);
        return Outcome{s.work, workMarkers() << fresh() << fresh(), r.ok() ? "" : r.error};
    };
    p["crash recovery"] = [](Start& s) {
        return crashedAndRecovered(
            s, [&s] { deleteNoteRecord(s.work, 6, 3); }, workMarkers({2, 4, 5, 6}));
    };
    // --- kavrix-cli ---
    const auto cli = [](const QStringList& args, Start& s, QList<QByteArray> trailers) {
        const CliRun r = runCli(args);
        return Outcome{s.work, trailers, r.status == 0 ? "" : QString::fromUtf8(r.err)};
    };
    p["cli add"] = [cli](Start& s) {
        return cli({"add", s.work, "--title", "new"}, s, workMarkers() << fresh());
    };
    p["cli set"] = [cli](Start& s) {
        Outcome out =
            cli({"set", s.work, "3", "--title", "Beta", "--category", "Work"}, s, workMarkers());
        if (out.problem.isEmpty())
            out.problem = unless(noteRecordAt(s.work, 3).Title == "Beta", "the title set");
        return out;
    };
    p["cli delete"] = [cli](Start& s) {
        return cli({"delete", s.work, "3"}, s, workMarkers({2, 4, 5, 6}));
    };
    p["cli merge"] = [cli](Start& s) {
        return cli({"merge", s.work, s.other}, s,
                   workMarkers() << marker("other", 3) << marker("other", 4));
    };
    return p;
}

// The first note of `path` whose trailer is not the one expected, or the count of notes when
// it is not; empty when every note holds its own.
QString trailerMismatch(const QString& path, const QList<QByteArray>& expected) {
    const qint16 last = noteRecordAt(path, 1).RecordNumber;
    if (last - 1 != expected.size())
        return QString("%1 holds %2 notes, not %3").arg(path).arg(last - 1).arg(expected.size());
    const QByteArray bytes = fileBytes(path);
    for (int r = 2; r <= last; ++r) {
        const QByteArray trailer =
            bytes.mid(qsizetype(r) * RecordLength - TrailerWidth, TrailerWidth);
        if (trailer != expected[r - 2])
            return QString("record %1 (\"%2\") ends with \"%3\", not \"%4\"")
                .arg(r)
                .arg(QString::fromUtf8(noteRecordAt(path, r).Title),
                     QString::fromLatin1(trailer.toPercentEncoding("~:")),
                     QString::fromLatin1(expected[r - 2].toPercentEncoding("~:")));
    }
    return {};
}

}  // namespace

class TestRecordTrailer : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        setAttachmentClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 20, 30)); });
    }
    void cleanup() { setAttachmentClock({}); }

    void everyNoteKeepsItsTrailer_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("notes");  // of WorkNotes, in the work file
        for (const QString& name : paths().keys())
            QTest::newRow(qPrintable(name)) << name << (name == "paste import" ? 1 : 5);
    }
    void everyNoteKeepsItsTrailer() {
        QFETCH(QString, path);
        QFETCH(int, notes);
        Start s(WorkNotes.mid(0, notes));
        const Outcome out = paths()[path](s);
        QVERIFY2(out.problem.isEmpty(), qPrintable(out.problem));
        const QString mismatch = trailerMismatch(out.file, out.trailers);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_MAIN(TestRecordTrailer)
#include "tst_record_trailer.moc"
