// The pages painted on a PDF writer: page ranges, empty texts, the picture page without its
// picture, an image fitted inside the margins, and a device that refuses the job.

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf_reader.h"
#include "print/note_page.h"
#include "print/note_painter.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Numbered lines: "line 1" … "line n".
QString numberedLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("line %1").arg(i);
    // Joined with '\n' and no trailing newline, so the last line is "line n".
    return lines.join(QLatin1Char('\n'));
}

// A fixed family and size keep the page counts in range_data stable: 200 lines fill 4 pages.
QFont font10() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(10);
    return f;
}
}  // namespace

class TestNotePainter : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir dir_;

  private slots:
    void range_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("startsWithFirstLine");
        QTest::newRow("all") << 0 << 0 << 4 << true;
        QTest::newRow("second and third") << 2 << 3 << 2 << false;
        QTest::newRow("from the third on") << 3 << 0 << 2 << false;
        QTest::newRow("to past the end") << 1 << 9 << 4 << true;
    }
    void range() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, pages);
        QFETCH(bool, startsWithFirstLine);
        // Each row writes its own file, named after from and to.
        const QString path = dir_.filePath(QStringLiteral("range-%1-%2.pdf").arg(from).arg(to));
        PrintOutcome printed;
        {
            QPdfWriter w(path);
            // With zero margins, the margins on the page come only from the paint functions.
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            printed = paintTextPages(w, numberedLines(200), font10(), from, to);
        }
        QVERIFY(printed.ok);
        QCOMPARE(printed.pages, pages);
        QCOMPARE(pdfPages(path), pages);
        const QString text = pdfText(path);
        QCOMPARE(text.startsWith(QLatin1String("line 1\n")), startsWithFirstLine);
        // Pages follow on without a line lost or repeated.
        const QStringList got = QString(text).remove('\f').split('\n', Qt::SkipEmptyParts);
        for (int i = 1; i < got.size(); ++i)
            QCOMPARE(got[i].mid(5).toInt(), got[i - 1].mid(5).toInt() + 1);
        if (to == 0 || to >= 4) QCOMPARE(got.last(), QStringLiteral("line 200"));
    }

    void emptyTextIsOneBlankPage() {
        const QString path = dir_.filePath("empty.pdf");
        PrintOutcome printed;
        {
            QPdfWriter w(path);
            // Even an empty text produces one page.
            printed = paintTextPages(w, QString(), font10());
        }
        QVERIFY(printed.ok);
        QCOMPARE(pdfPages(path), 1);
    }

    void picturePageWithoutPicture() {
        const QString path = dir_.filePath("nopicture.pdf");
        {
            QPdfWriter w(path);
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            // A null image leaves the picture out but still paints the text.
            QVERIFY(paintPicturePage(w, QStringLiteral("Subject:  T\nbody"), font10(), QImage(),
                                     QSize(4000, 2000))
                        .ok);
        }
        QCOMPARE(pdfImageCount(path), 0);
        QVERIFY(pdfText(path).contains("body"));
    }

    void imageFitsInsideTheMargin() {
        const QString path = dir_.filePath("image.pdf");
        QImage image(400, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        {
            QPdfWriter w(path);
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            // 720 twips are half an inch, 36 points, the margin the pixel checks below expect.
            QVERIFY(paintImagePage(w, image, 720).ok);
        }
        const QSizeF paper = pdfPageSize(path);
        const QImage page = pdfPageImage(path, 1);
        auto red = [&](int x, int y) {
            // The thresholds accept slightly blended red at the image's edges.
            return qRed(page.pixel(x, y)) > 200 && qGreen(page.pixel(x, y)) < 60;
        };
        // Half an inch (36 points) in from the left and the top, as wide as the paper allows.
        QVERIFY(red(40, 40));
        QVERIFY(!red(32, 40));
        QVERIFY(red(int(paper.width()) - 40, 40));
        QVERIFY(!red(int(paper.width()) - 32, 40));
        // The 400 x 100 image is 4:1, so at the paper's width less two 36-point margins, its
        // height is a quarter of that width.
        const int height = int((paper.width() - 72) / 4);
        // Pixels 3 points above and below the bottom edge show where the image ends.
        QVERIFY(red(100, 36 + height - 3));
        QVERIFY(!red(100, 36 + height + 3));
    }

    void refusedJob() {
        // The folder does not exist, so the writer cannot open its file and both paint functions
        // must report ok as false.
        QPdfWriter w(dir_.filePath("no such folder/x.pdf"));
        QVERIFY(!paintTextPages(w, QStringLiteral("text"), font10()).ok);
        QVERIFY(!paintPicturePage(w, QStringLiteral("text"), font10(), QImage(), QSize()).ok);
    }
};

// QTEST_MAIN creates a GUI application object for painting text and images.
QTEST_MAIN(TestNotePainter)
#include "tst_note_painter.moc"
