// kavrix-cli pdf: a note printed to a PDF file from a script, with no display, read back with
// pdftotext and pdfinfo; and its exit statuses.

#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "cli_run.h"
#include "note_fixtures.h"
#include "pdf_reader.h"
#include "security/password_hash.h"
#include "test_files.h"

using namespace kavrix::test;

namespace {
// Builds 6-byte tokens "w0001 ", "w0002 ", … while a whole token still fits, then pads with 'x' to
// exactly `bytes`. For 12000 that is 2000 tokens, filling it exactly, with no padding.
QByteArray wordsBody(int bytes) {
    QByteArray out;
    for (int i = 1; out.size() + 6 <= bytes; ++i)
        out += QByteArray("w") + QByteArray::number(i).rightJustified(4, '0') + ' ';
    return out.leftJustified(bytes, 'x');
}

// kavrix-cli as a script without a display runs it: no X or Wayland, and no platform named
// unless `named` says one ("QT_QPA_PLATFORM=xcb", as a desktop session's environment may).
CliRun runWithoutDisplay(const QStringList& args, const QStringList& named = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Dropping these four variables leaves the child with no display and no platform choice of its
    // own.
    for (const char* name :
         {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    // Each "NAME=value" entry is split at its first '='; "DISPLAY=" sets DISPLAY to an empty
    // string rather than removing it.
    for (const QString& setting : named)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    // Standard input is the null device, so anything the child reads from it gets end-of-file at
    // once instead of waiting on the test's input.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral(KAVRIX_CLI), args);
    CliRun r;
    // On timeout or a crash, the default-constructed CliRun is returned with no output captured,
    // and the caller's status comparison fails.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
}  // namespace

class TestCliPdf : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;
    QString notes_, guarded_;
    QByteArray body_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // A 12000-byte body is long enough to need at least two pages.
        body_ = wordsBody(12000);
        notes_ =
            writeNoteFile(dir_.filePath("Notes.kvx"),
                          {{"Short", "A short note."}, {"Long note", body_}, {"", "untitled"}});
        guarded_ = writeNoteFile(dir_.filePath("Guarded.kvx"), 2, {{"Private", "Hidden body"}},
                                 kavrix::hashPassword("open sesame"));
    }

    void longNoteWithoutDisplay() {
        const QString out = dir_.filePath("long.pdf");
        // Record 3 is "Long note", the second note after the header record.
        const CliRun r = runWithoutDisplay({"pdf", notes_, "3", out});
        QCOMPARE(r.status, 0);
        // A successful print writes nothing to either stream.
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray());
        QVERIFY(pdfPages(out) >= 2);
        const QString text = pdfText(out);
        // pdftotext gives the two blanks after "Subject:" as one.
        QVERIFY2(text.startsWith("Subject: Long note\n"), qPrintable(text.left(60)));
        // The heading's rule is 62 underscores, the same rule textPathText produces, and no run in
        // the body is longer.
        QCOMPARE(longestUnderscoreRun(text), 62);
        QString printed = text;
        // Form feeds between pages are removed so that the words after the rule, split on any
        // whitespace, can be compared one for one with the body's words.
        printed.remove(QLatin1Char('\f'));
        QCOMPARE(printed.section(QString(62, QLatin1Char('_')), 1)
                     .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts),
                 QString::fromUtf8(body_).split(' ', Qt::SkipEmptyParts));
        // Every word inside 1500 twips (75 points) of the paper's edges.
        const QSizeF paper = pdfPageSize(out);
        // 1500 twips are 1500 / 20 = 75 points; the checks allow half a point of slack for the
        // rounding of pdftotext's boxes.
        for (const PdfWord& w : pdfWords(out))
            QVERIFY2(w.box.left() >= 74.5 && w.box.top() >= 74.5 &&
                         w.box.right() <= paper.width() - 74.5 &&
                         w.box.bottom() <= paper.height() - 74.5,
                     qPrintable(w.text));
    }

    // The platform and theme a desktop session names are of no use without its display: the
    // command paints offscreen whatever the environment says.
    void platformNamedWithoutItsDisplay_data() {
        QTest::addColumn<QStringList>("environment");
        // DISPLAY is set but empty, as opposed to the other rows where it is absent.
        QTest::newRow("xcb") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY="};
        QTest::newRow("wayland") << QStringList{"QT_QPA_PLATFORM=wayland"};
        QTest::newRow("xcb with the gtk3 theme")
            << QStringList{"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORMTHEME=gtk3"};
    }
    void platformNamedWithoutItsDisplay() {
        QFETCH(QStringList, environment);
        const QString out = dir_.filePath("platform.pdf");
        // The old PDF is removed so that a file left by an earlier row cannot satisfy the text
        // check.
        QFile::remove(out);
        const CliRun r = runWithoutDisplay({"pdf", notes_, "2", out}, environment);
        // The child's standard error is shown if the status is not 0.
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY(pdfText(out).contains("A short note."));
    }

    // The PDF goes where the output rule says: "-" and a FIFO written through, a device never
    // replaced, a full one an error, a note file or a link to a file refused.
    void outputs_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("-") << "-" << 0 << QByteArray();
        QTest::newRow("FIFO") << "fifo" << 0 << QByteArray();
        QTest::newRow("null device") << "null" << 0 << QByteArray();
        // Status 10 is the write-failure status, also used for a missing folder.
        QTest::newRow("full device") << "full" << 10 << QByteArray("No space left on device");
        QTest::newRow("symbolic link to a file")
            << "link.pdf" << 1 << QByteArray("link.pdf is a symbolic link");
        QTest::newRow("another note file") << "other.pdf" << 1 << QByteArray("is a note file");
    }
    void outputs() {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        QTemporaryDir here;
        // For "-", named stays "-" and is passed to the command as the output.
        QString named = target;
        std::optional<FifoCatch> fifo;
        if (target == "fifo") {
            named = here.filePath(target);
            fifo.emplace(named);
            QVERIFY(fifo->isValid());
        } else if (target == "null" || target == "full") {
            named = deviceNode(here.path(), target);
        } else if (target == "link.pdf") {
            named = here.filePath(target);
            QVERIFY(writeFileBytes(here.filePath("kept.pdf"), "kept"));
            // link.pdf is a symbolic link to kept.pdf; the command must refuse it and leave
            // kept.pdf holding "kept".
            QVERIFY(QFile::link(here.filePath("kept.pdf"), named));
        } else if (target == "other.pdf") {
            named = writeNoteFile(here.filePath(target), {{"mine", "keep"}});
        }
        // "-" is no path, so its kind is 0 and the kind checks below are skipped. For every other
        // target, the node's kind is recorded so the test can prove it was not replaced, and a
        // file's bytes ('f') are recorded too.
        const char kind = named.startsWith('/') ? fileKind(named) : 0;
        const QByteArray before = kind == 'f' ? fileBytes(named) : QByteArray();
        const CliRun r = runCli({"pdf", notes_, "2", named});
        // The FIFO's bytes are collected only after the command has finished writing.
        const QByteArray fromFifo = fifo ? fifo->arrived() : QByteArray();
        QCOMPARE(r.status, status);
        // A row with an empty expected message requires an empty standard error; otherwise the
        // message must appear in it.
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), r.err.constData());
        if (target == "-") QVERIFY(r.out.startsWith("%PDF-"));
        if (target == "fifo") QVERIFY(fromFifo.startsWith("%PDF-") && fromFifo.contains("%%EOF"));
        if (kind) QCOMPARE(fileKind(named), kind);
        if (kind == 'f') QCOMPARE(fileBytes(named), before);
        if (target == "link.pdf")
            QCOMPARE(fileBytes(here.filePath("kept.pdf")), QByteArray("kept"));
    }

    void untitledNote() {
        const QString out = dir_.filePath("untitled.pdf");
        // Record 4 is the untitled note; its heading "Subject:  " loses its trailing blanks in
        // pdftotext's output, hence "Subject:\n".
        QCOMPARE(runCli({"pdf", notes_, "4", out}).status, 0);
        const QString text = pdfText(out);
        QVERIFY2(text.startsWith("Subject:\n"), qPrintable(text));
        QVERIFY(text.contains("untitled"));
        QCOMPARE(pdfPages(out), 1);
    }

    void statuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        // Every row except "folder missing" and "over the note file" targets status.pdf, which
        // statuses then checks was not created.
        const QString out = dir_.filePath("status.pdf");
        QTest::newRow("missing OUT")
            << QStringList{"pdf", notes_, "2"} << 1 << QByteArray("Usage:");
        QTest::newRow("missing file") << QStringList{"pdf", dir_.filePath("none.kvx"), "2", out}
                                      << 2 << QByteArray("none.kvx");
        QTest::newRow("no such record")
            << QStringList{"pdf", notes_, "9", out} << 4 << QByteArray("has no note at record 9");
        // Record 1 exists but is the header, so it is reported the same way as a record beyond the
        // end.
        QTest::newRow("header record")
            << QStringList{"pdf", notes_, "1", out} << 4 << QByteArray("has no note at record 1");
        QTest::newRow("folder missing")
            << QStringList{"pdf", notes_, "2", dir_.filePath("no/x.pdf")} << 10
            << QByteArray("could not be written");
        QTest::newRow("over the note file") << QStringList{"pdf", notes_, "2", notes_} << 1
                                            << QByteArray("is the note file itself");
        QTest::newRow("password, none asked")
            << QStringList{"pdf", guarded_, "2", out} << 7 << QByteArray("has a password");
    }
    void statuses() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        // Removing the file first makes the absence check below meaningful for every row.
        QFile::remove(dir_.filePath("status.pdf"));
        QFile f(notes_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The note file's bytes are taken before the run so they can be compared afterwards.
        const QByteArray noteBytes = f.readAll();
        f.close();
        const CliRun r = runCli(args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        // Nothing is written on a failure, and the note file is never touched.
        QVERIFY(!QFile::exists(dir_.filePath("status.pdf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), noteBytes);
    }

    void failedPrintKeepsTheOldFile() {
        const QString out = dir_.filePath("kept.pdf");
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        // Record 9 does not exist, so the command fails with 4 before replacing kept.pdf.
        QCOMPARE(runCli({"pdf", notes_, "9", out}).status, 4);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void guardedFile() {
        const QString pw = dir_.filePath("pw.txt");
        QFile f(pw);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("open sesame\n");
        f.close();
        const QString out = dir_.filePath("guarded.pdf");
        // The password file's trailing newline is part of what is written; the run must still
        // succeed with it.
        QCOMPARE(runCli({"--password-file", pw, "pdf", guarded_, "2", out}).status, 0);
        QVERIFY(pdfText(out).contains("Hidden body"));
        // The PDF is removed between runs so each run's result is checked on its own.
        QFile::remove(out);
        // Asked for on the terminal, as show asks.
        const CliRun t =
            runCliOnTerminal({"pdf", guarded_, "2", out}, "Password for", "open sesame\n");
        QCOMPARE(t.status, 0);
        QVERIFY(pdfText(out).contains("Hidden body"));
        QFile::remove(out);
        const CliRun wrong =
            runCliOnTerminal({"pdf", guarded_, "2", out}, "Password for", "wrong\n");
        // A wrong password ends with status 6 and leaves no PDF behind.
        QCOMPARE(wrong.status, 6);
        QVERIFY(!QFile::exists(out));
    }
};

// The test process runs with a QCoreApplication, so it needs no display of its own.
QTEST_GUILESS_MAIN(TestCliPdf)
#include "tst_cli_pdf.moc"
