// Printing the current note through the print dialog, as the user does from the menu and the
// toolbar: the dialog is answered with a PDF file, which is read back.

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTreeWidget>

#include "app/commands/print_commands.h"
#include "app/document/note_document.h"
#include "app/settings/appearance.h"
#include "attachment_fixture.h"
#include "pdf_reader.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Attachment folder name shared by both picture tests; it goes into the note's folder field and to
// makeFolder, so the note and the folder on disk must use the same string.
const QString Folder = QStringLiteral("19200534512");

// "w0001 w0002 …" up to `bytes` bytes.
QByteArray wordsBody(int bytes) {
    // Each word is "w", four digits and a blank, 6 bytes, so the loop stops once another word
    // would pass `bytes`. For 12000 that is w0001..w2000 with no padding. For 5000 it is 833 words
    // (4998 bytes), and leftJustified then adds "xx". The stride stays 6 bytes only while the
    // counter has at most four digits, up to 9999 words.
    QByteArray out;
    for (int i = 1; out.size() + 6 <= bytes; ++i)
        out += QByteArray("w") + QByteArray::number(i).rightJustified(4, '0') + ' ';
    return out.leftJustified(bytes, 'x');
}

// Encodes a solid-colour image as BMP bytes in memory, so makeFolder can write it as an attachment
// file without a file on disk.
QByteArray bmpBytes(QSize size, QColor colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return bytes;
}

bool isRed(QRgb c) {
    // Loose thresholds let rendered and resampled page pixels count as red, while white margin or
    // text pixels fail.
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
}  // namespace

class TestPrintNote : public QObject {
    Q_OBJECT
  private slots:

    void textPath_data() {
        // "heading" is the text the extracted PDF must start with. "minPages" is the least page
        // count, and it is exact when it is 1.
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("minPages");
        QTest::newRow("short note")
            << QByteArray("Alpha") << QByteArray("one line of text") << "Subject: Alpha" << 1;
        QTest::newRow("empty title")
            << QByteArray("") << QByteArray("body only") << "Subject:" << 1;
        // 2000 six-byte words, enough to need a second page.
        QTest::newRow("12000 bytes")
            << QByteArray("Long one") << wordsBody(12000) << "Subject: Long one" << 2;
        QTest::newRow("line breaks")
            << QByteArray("Lines") << QByteArray("first\r\nsecond\r\nthird") << "Subject: Lines"
            << 1;
    }
    // Loads one note, queues the PDF path that the stubbed print dialog answers with, and triggers
    // the File menu's print action. It then reads the PDF back for heading, rule, page count, the
    // full body and word positions.
    void textPath() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, body);
        QFETCH(QString, heading);
        QFETCH(int, minPages);
        AttachmentFixture f({{title, body}});
        f.load();
        const QString pdf = f.env.path("note.pdf");
        // Without a queued file the stubbed dialog has no PDF target to answer with.
        f.prompt.printFiles << pdf;
        f.w.menuAction("MnuFilePrint")->trigger();
        QCOMPARE(f.prompt.printDialogs, 1);
        // Any message box means printing reported a problem; its text becomes the failure message.
        QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        QVERIFY(QFile::exists(pdf));

        const QString text = pdfText(pdf);
        // pdftotext gives the blanks between words as one.
        QVERIFY2(text.startsWith(heading), qPrintable(text.left(80)));
        // The heading is followed by a rule of 62 underscores; the same rule is the split point
        // used below to isolate the body.
        QCOMPARE(longestUnderscoreRun(text), 62);
        const int pages = pdfPages(pdf);
        QVERIFY2(pages >= minPages, qPrintable(QString::number(pages)));
        // Rows expecting one page must not spill onto a second.
        if (minPages == 1) QCOMPARE(pages, 1);

        // The whole body, word for word and in order.
        QString printed = text;
        // Page breaks come through as form feeds in the extracted text and are dropped so only
        // words are compared.
        printed.remove(QLatin1Char('\f'));
        const QStringList expected =
            QString::fromUtf8(body).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // section(rule, 1) keeps everything after the first 62-underscore rule, that is the body
        // without the Subject heading.
        const QStringList got = printed.section(QString(62, QLatin1Char('_')), 1)
                                    .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // Checking word by word first makes a failure name the first differing position, such as
        // "word 17: …". The QCOMPARE after the loop also catches a differing word count.
        for (int i = 0; i < std::min(got.size(), expected.size()); ++i)
            QVERIFY2(
                got[i] == expected[i],
                qPrintable(QStringLiteral("word %1: %2 for %3").arg(i).arg(got[i], expected[i])));
        QCOMPARE(got, expected);

        // Every word inside the 1500-twip (75-point) margins from the paper's edges.
        const QSizeF paper = pdfPageSize(pdf);
        const QList<PdfWord> words = pdfWords(pdf);
        QVERIFY(!words.isEmpty());
        // 1500 twips / 20 = 75 points; half a point is allowed for rounding in the word boxes.
        const double m = 75.0 - 0.5;
        for (const PdfWord& w : words) {
            QVERIFY2(w.box.left() >= m && w.box.top() >= m && w.box.right() <= paper.width() - m &&
                         w.box.bottom() <= paper.height() - m,
                     qPrintable(QStringLiteral("%1 on page %2 at %3,%4-%5,%6")
                                    .arg(w.text)
                                    .arg(w.page)
                                    .arg(w.box.left())
                                    .arg(w.box.top())
                                    .arg(w.box.right())
                                    .arg(w.box.bottom())));
        }
        // The first line starts at the margin.
        QVERIFY(qAbs(words.first().box.left() - 75.0) < 3.0);
        QVERIFY(qAbs(words.first().box.top() - 75.0) < 6.0);
    }

    // The print dialog proposes the note's title as the PDF file's name, in the home folder.
    void pdfNameProposed_data() {
        // A slash in the title becomes a blank, and an empty title falls back to "Note.pdf".
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << QByteArray("Alpha") << "Alpha.pdf";
        QTest::newRow("slash") << QByteArray("Plans 2024/25") << "Plans 2024 25.pdf";
        QTest::newRow("empty") << QByteArray("") << "Note.pdf";
    }
    void pdfNameProposed() {
        QFETCH(QByteArray, title);
        QFETCH(QString, name);
        AttachmentFixture f({{title, "body"}});
        f.load();
        // Answering the dialog with false cancels it, so only the proposed name is recorded.
        f.prompt.printAnswers << false;
        f.w.menuAction("MnuFilePrint")->trigger();
        QCOMPARE(f.prompt.printProposals, QStringList{QDir::homePath() + "/" + name});
    }

    // The real dialog shows the proposal in its file name box and still prints to the printer
    // it offered before.
    void printDialogShowsTheProposal() {
        // A fresh printer gives the default output format. Proposing a PDF name must set the file
        // name without changing that format, so the dialog still targets the same printer.
        QPrinter plain(QPrinter::HighResolution);
        const QPrinter::OutputFormat before = plain.outputFormat();
        QPrinter printer(QPrinter::HighResolution);
        proposePdfName(printer, "Trip / Oslo");
        QCOMPARE(printer.outputFormat(), before);
        // Together with the "slash" row above, this shows the slash becomes a blank and the
        // resulting run of blanks shrinks to one.
        QCOMPARE(printer.outputFileName(), QDir::homePath() + "/Trip Oslo.pdf");
        QPrintDialog dialog(&printer);
        dialog.show();
        // The file name box is found by its object name inside the real dialog.
        auto* box = dialog.findChild<QLineEdit*>("filename");
        QVERIFY(box);
        QCOMPARE(box->text(), QDir::homePath() + "/Trip Oslo.pdf");
        // Closes the dialog without printing anything.
        dialog.reject();
    }

    void unsavedEditsArePrinted() {
        AttachmentFixture f({{"Alpha", "stored body"}});
        f.load();
        // Text2 is the body editor and Text1 the title editor. selectAll before typing replaces
        // all stored text, so "stored body" must be absent from the print.
        auto* body = f.o()->findChild<QPlainTextEdit*>("Text2");
        body->setFocus();
        body->selectAll();
        QTest::keyClicks(body, "typed but not saved");
        auto* title = f.o()->findChild<QLineEdit*>("Text1");
        title->selectAll();
        QTest::keyClicks(title, "New title");
        const QString pdf = f.env.path("edited.pdf");
        f.prompt.printFiles << pdf;
        // The toolbar is the second way to print; the test expects it to take the same unsaved
        // editor contents.
        f.w.ToolbarClick("print");
        const QString text = pdfText(pdf);
        QVERIFY2(text.startsWith("Subject: New title"), qPrintable(text));
        QVERIFY(text.contains("typed but not saved"));
        QVERIFY(!text.contains("stored body"));
    }

    void cancelPrintsNothing() {
        AttachmentFixture f({{"Alpha", "body"}});
        f.load();
        const QString pdf = f.env.path("cancelled.pdf");
        f.prompt.printAnswers << false;
        // A file is queued as well, so the test would see a PDF if the cancel were ignored and
        // printing went ahead.
        f.prompt.printFiles << pdf;
        f.w.menuAction("MnuFilePrint")->trigger();
        QCOMPARE(f.prompt.printDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void failedJobSaysSo() {
        AttachmentFixture f({{"Alpha", "body"}});
        f.load();
        // The PDF cannot be written into a folder that does not exist, so the job fails. Exactly
        // one "Printer Error" box with this text must follow.
        f.prompt.printFiles << f.env.path("no such folder/note.pdf");
        f.w.menuAction("MnuFilePrint")->trigger();
        QCOMPARE(f.prompt.messages.size(), 1);
        QCOMPARE(f.prompt.lastTitle(), QStringLiteral("Printer Error"));
        QCOMPARE(f.prompt.lastText(),
                 QStringLiteral("The printer is not accepting the print request.  Your printer "
                                "software may be corrupted.  If the problem continues, you may "
                                "want to reinstall the printer software."));
    }

    void noNoteNoPage() {
        AttachmentFixture f({{"Alpha", "body"}});
        f.load();
        // A category that holds no note leaves the editor empty.
        f.w.CategoryNodeClick("Nothing here");
        QVERIFY(!f.w.document().currentNote());
        // Drops messages from loading and the category click, so lastText can only come from the
        // print attempt.
        f.prompt.messages.clear();
        f.w.menuAction("MnuFilePrint")->trigger();
        // With no current note the dialog never opens.
        QCOMPARE(f.prompt.printDialogs, 0);
        QCOMPARE(f.prompt.lastText(), QStringLiteral("There is no note to print."));
    }

    void picturePath_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("bodyLength");
        // The expected printed size fits the picture into a 200-point box keeping its shape: 80x40
        // becomes 200x100, 40x80 becomes 100x200, 50x50 becomes 200x200. "rule" is the underscore
        // count expected for each font size.
        QTest::addColumn<QSizeF>("printed");  // points
        QTest::addColumn<int>("rule");
        QTest::newRow("landscape, 5000 characters")
            << QSize(80, 40) << 10 << 5000 << QSizeF(200, 100) << 52;
        QTest::newRow("portrait, size 12") << QSize(40, 80) << 12 << 300 << QSizeF(100, 200) << 42;
        QTest::newRow("square, size 8") << QSize(50, 50) << 8 << 2000 << QSizeF(200, 200) << 62;
    }
    void picturePath() {
        QFETCH(QSize, picture);
        QFETCH(int, fontSize);
        QFETCH(int, bodyLength);
        QFETCH(QSizeF, printed);
        QFETCH(int, rule);
        const QByteArray body = wordsBody(bodyLength);
        // The fourth field names Folder, whose picture file makeFolder writes before the library
        // loads.
        AttachmentFixture f({{"Pictured", body, {}, Folder.toUtf8()}});
        f.makeFolder(Folder, {{{"red.bmp", bmpBytes(picture, Qt::red)}}});
        f.load();
        // The font size is applied before the note is shown and printed; the expected rule length
        // depends on it.
        AppearanceSettings look = f.w.appearance().settings();
        look.fontSize = fontSize;
        f.w.appearance().apply(look);
        // Selects the first note, so its picture is on screen before printing.
        f.clickNode(f.o()->findChild<QTreeWidget*>("TreeView1"), 0);
        QVERIFY(f.o()->pictureShown());
        const QString pdf = f.env.path("picture.pdf");
        f.prompt.printFiles << pdf;
        f.w.menuAction("MnuFilePrint")->trigger();

        // Past 2000 characters the program warns once but still prints, as the page and image
        // checks below require.
        if (bodyLength > 2000) {
            QCOMPARE(f.prompt.messages.size(), 1);
            QCOMPARE(
                f.prompt.lastText(),
                QStringLiteral("Printing of notes with images is limited to 2000 characters."));
            QCOMPARE(f.prompt.lastTitle(), QStringLiteral("Image Printing"));
        } else {
            QVERIFY2(f.prompt.messages.isEmpty(), qPrintable(f.prompt.lastText()));
        }
        QCOMPARE(pdfPages(pdf), 1);
        QCOMPARE(pdfImageCount(pdf), 1);
        const QString text = pdfText(pdf);
        QVERIFY2(text.startsWith("Subject: Pictured"), qPrintable(text.left(60)));
        QCOMPARE(longestUnderscoreRun(text), rule);
        // At most 2000 characters of the body: the words up to there, nothing after.
        const int kept = std::min(bodyLength, 2000) / 6;
        QVERIFY(text.contains(QStringLiteral("w%1").arg(kept, 4, 10, QLatin1Char('0'))));
        QVERIFY(!text.contains(QStringLiteral("w%1").arg(kept + 1, 4, 10, QLatin1Char('0'))));

        // The picture stands at 7080, 1080 twips (354, 54 points) at its fitted size.
        const QImage page = pdfPageImage(pdf, 1);
        QVERIFY(!page.isNull());
        // 7080 / 20 = 354 and 1080 / 20 = 54 points.
        const QPointF at(354, 54);
        // The centre and points 3 inside the corners must be red, while points 4 past the right
        // and bottom edges must not. Together these show the picture is drawn at exactly its
        // fitted size and place.
        QVERIFY(
            isRed(page.pixel((at + QPointF(printed.width() / 2, printed.height() / 2)).toPoint())));
        QVERIFY(isRed(page.pixel((at + QPointF(3, 3)).toPoint())));
        QVERIFY(
            isRed(page.pixel((at + QPointF(printed.width() - 3, printed.height() - 3)).toPoint())));
        QVERIFY(!isRed(
            page.pixel((at + QPointF(printed.width() + 4, printed.height() / 2)).toPoint())));
        QVERIFY(!isRed(
            page.pixel((at + QPointF(printed.width() / 2, printed.height() + 4)).toPoint())));
        // The text box starts at 720, 1200 twips (36, 60 points).
        const QList<PdfWord> words = pdfWords(pdf);
        QVERIFY(qAbs(words.first().box.left() - 36) < 3);
        QVERIFY(qAbs(words.first().box.top() - 60) < 6);
        // Words stay in the 6000-twip box; the rule is kept on one line and may reach past it,
        // but never into the picture.
        for (const PdfWord& w : words) {
            // A word made only of underscores is the rule.
            const bool isRule = w.text.count('_') == w.text.size();
            // The text box ends at 36 + 6000/20 = 336 points, with 1 point of slack. The rule may
            // run on up to the picture's left edge at 354.
            QVERIFY2(w.box.right() <= (isRule ? 354 : 36 + 300 + 1), qPrintable(w.text));
        }
    }

    void pictureGoneSincePrintsTextAlone() {
        AttachmentFixture f({{"Pictured", "short body", {}, Folder.toUtf8()}});
        const QString dir = f.makeFolder(Folder, {{{"red.bmp", bmpBytes(QSize(60, 30), Qt::red)}}});
        f.load();
        f.clickNode(f.o()->findChild<QTreeWidget*>("TreeView1"), 0);
        QVERIFY(f.o()->pictureShown());
        // An earlier print with the picture, then the file goes away.
        const QString first = f.env.path("first.pdf");
        const QString second = f.env.path("second.pdf");
        // One file per print, used in turn by the two triggers.
        f.prompt.printFiles << first << second;
        f.w.menuAction("MnuFilePrint")->trigger();
        QCOMPARE(pdfImageCount(first), 1);
        // The picture shown on screen is gone from disk. The second print must still give one page
        // of text, with no image and no error.
        QVERIFY(QFile::remove(dir + "/red.bmp"));
        f.w.menuAction("MnuFilePrint")->trigger();
        QCOMPARE(pdfPages(second), 1);
        QCOMPARE(pdfImageCount(second), 0);
        QVERIFY(pdfText(second).contains("short body"));
    }
};

QTEST_MAIN(TestPrintNote)
#include "tst_print_note.moc"
