// The printed note's page layout rules.

#include <QtTest>

#include "print/note_page.h"

using namespace kavrix;

// Table-driven tests of the layout functions in note_page.h; each *_data slot fills the rows its
// same-named slot checks.
class TestNotePage : public QObject {
    Q_OBJECT
  private slots:
    // The title is trimmed at both ends, inner blanks are kept, and "Subject:" plus two blanks
    // always leads, even for an empty title.
    void heading_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::newRow("title") << "Groceries"
                               << "Subject:  Groceries";
        QTest::newRow("blanks around") << "  Groceries "
                                       << "Subject:  Groceries";
        QTest::newRow("inner blanks kept") << "a  b"
                                           << "Subject:  a  b";
        QTest::newRow("empty") << ""
                               << "Subject:  ";
        QTest::newRow("only blanks") << "   "
                                     << "Subject:  ";
    }
    void heading() {
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QCOMPARE(noteHeading(title), heading);
    }

    void pdfName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << "Groceries"
                               << "Groceries.pdf";
        QTest::newRow("blanks around, as the editor gives it") << "  Trip to Oslo "
                                                               << "Trip to Oslo.pdf";
        // Each path separator becomes a blank, so the name cannot point into another folder.
        QTest::newRow("slashes") << "2024/05/01 plan"
                                 << "2024 05 01 plan.pdf";
        QTest::newRow("backslash") << "C:\\temp"
                                   << "C: temp.pdf";
        // The tab becomes a blank, and the run "\x01\n" collapses into a single blank as well.
        QTest::newRow("control characters")
            << QString("tab\there\x01\nnext") << "tab here next.pdf";
        // After the slash becomes a blank, the leading dots and blanks are stripped, leaving
        // "hidden".
        QTest::newRow("leading dots") << "../.hidden"
                                      << "hidden.pdf";
        // An existing ".PDF" ending is not doubled; the name gets a lower-case ".pdf".
        QTest::newRow("already a pdf name") << "Report.PDF"
                                            << "Report.pdf";
        QTest::newRow("other dots kept") << "v1.2 notes"
                                         << "v1.2 notes.pdf";
        QTest::newRow("letters beyond ASCII")
            << QString::fromUtf8("Café ☕ 日記") << QString::fromUtf8("Café ☕ 日記.pdf");
        // The name before ".pdf" is cut to 100 characters.
        QTest::newRow("long") << QString(150, 'a') << QString(100, 'a') + ".pdf";
        QTest::newRow("cut leaves no blank at the end")
            << QString(99, 'a') + " bcd" << QString(99, 'a') + ".pdf";
        // 80 three-byte letters: the 200-byte limit cuts first, at a whole letter.
        QTest::newRow("long in UTF-8")
            << QString(80, QChar(0x65E5)) << QString(66, QChar(0x65E5)) + ".pdf";
        // A letter outside the BMP is never split.
        QTest::newRow("surrogate pairs") << QString::fromUcs4(U"\U0001F600").repeated(60)
                                         << QString::fromUcs4(U"\U0001F600").repeated(50) + ".pdf";
        QTest::newRow("empty") << ""
                               << "Note.pdf";
        // Slashes, backslash, dot and DEL all go, leaving nothing, so the fallback name "Note.pdf"
        // is used.
        QTest::newRow("nothing safe left") << " / \\ . \x7f"
                                           << "Note.pdf";
    }
    void pdfName() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(pdfFileName(title), name);
    }

    // The rule is 62, 52 and 42 underscores for 8, 10 and 12 points; any other size gets 52, like
    // 10.
    void ruleLength_data() {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("length");
        QTest::newRow("8") << 8 << 62;
        QTest::newRow("10") << 10 << 52;
        QTest::newRow("12") << 12 << 42;
        QTest::newRow("other") << 14 << 52;
    }
    void ruleLength() {
        QFETCH(int, fontSize);
        QFETCH(int, length);
        QCOMPARE(pictureRuleLength(fontSize), length);
        const PicturePageText t =
            picturePageText(QStringLiteral("T"), QStringLiteral("b"), fontSize);
        // The picture page's text is the heading, the rule, one blank line, then the body.
        QCOMPARE(t.text, QStringLiteral("Subject:  T\n") + QString(length, QLatin1Char('_')) +
                             QStringLiteral("\n\nb"));
    }

    void textPath() {
        // textPathText trims the title, turns "\r\n" into "\n" and uses the 62-underscore rule.
        QCOMPARE(textPathText(QStringLiteral(" Title "), QStringLiteral("one\r\ntwo")),
                 QStringLiteral("Subject:  Title\n") + QString(62, QLatin1Char('_')) +
                     QStringLiteral("\n\none\ntwo"));
        // underlineBlock(n) is a newline, n underscores, a newline and a blank line.
        QCOMPARE(underlineBlock(3), QStringLiteral("\n___\n\n"));
    }

    void cut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("cut");
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two units
        QTest::newRow("shorter") << "abc" << 5 << "abc" << false;
        QTest::newRow("exactly") << "abcde" << 5 << "abcde" << false;
        QTest::newRow("longer") << "abcdef" << 5 << "abcde" << true;
        // The limit counts characters, not UTF-16 units: "abcd" plus the pair is 5 characters, so
        // the pair stays whole and only "x" is cut.
        QTest::newRow("pair at the edge kept whole")
            << "abcd" + pair + "x" << 5 << "abcd" + pair << true;
        // Two pairs are 4 units but 2 characters, so a limit of 2 keeps both and reports no cut.
        QTest::newRow("pairs count once") << pair + pair << 2 << pair + pair << false;
        QTest::newRow("empty") << "" << 5 << "" << false;
    }
    void cut() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QFETCH(bool, cut);
        const CutText c = firstCharacters(text, limit);
        QCOMPARE(c.text, kept);
        QCOMPARE(c.cut, cut);
    }

    void pictureBodyLimit() {
        const QString body(5000, QLatin1Char('x'));
        const PicturePageText t = picturePageText(QString(), body, 10);
        QVERIFY(t.bodyCut);
        // A 5000-character body is cut to its first 2000 characters, and bodyCut is set.
        QVERIFY(t.text.endsWith(QStringLiteral("\n\n") + QString(2000, QLatin1Char('x'))));
        // A body of exactly 2000 characters is not cut.
        QVERIFY(!picturePageText(QString(), QString(2000, QLatin1Char('x')), 10).bodyCut);
    }

    void pictureSize_data() {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QSize>("size");
        // The long side is always 4000 and the short side follows the aspect (width / height), so
        // 4:3 gives 4000 x 3000.
        QTest::newRow("landscape") << 2.0 << QSize(4000, 2000);
        QTest::newRow("portrait") << 0.5 << QSize(2000, 4000);
        QTest::newRow("square") << 1.0 << QSize(4000, 4000);
        QTest::newRow("4:3") << 4.0 / 3 << QSize(4000, 3000);
        // An aspect of zero or NaN falls back to a square 4000 x 4000.
        QTest::newRow("zero") << 0.0 << QSize(4000, 4000);
        QTest::newRow("nan") << qQNaN() << QSize(4000, 4000);
    }
    void pictureSize() {
        QFETCH(double, aspect);
        QFETCH(QSize, size);
        QCOMPARE(printedPictureSize(aspect), size);
    }

    void drawingRect_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRectF>("rect");
        // A4 is 11906 x 16838 twips.
        QTest::newRow("full page") << QSizeF(11906, 16838) << QPointF(0, 0)
                                   << QRectF(QPointF(1500, 1500), QPointF(10406, 15338));
        // The printable area's offset is subtracted from the paper rect, so 1500 - 300 = 1200 on
        // the left and 11906 - 1500 - 300 = 10106 on the right.
        QTest::newRow("printable area offset")
            << QSizeF(11906, 16838) << QPointF(300, 200)
            << QRectF(QPointF(1200, 1300), QPointF(10106, 15138));
        // 2900 twips are less than twice the 1500 margin, so the empty QRectF is returned even
        // though the height would fit.
        QTest::newRow("no room") << QSizeF(2900, 5000) << QPointF(0, 0) << QRectF();
    }
    void drawingRect() {
        QFETCH(QSizeF, paper);
        QFETCH(QPointF, offset);
        QFETCH(QRectF, rect);
        QCOMPARE(drawingRectTwips(paper, offset, 1500), rect);
    }

    void pages_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // 0 for from and to means from the first page to the last.
        QTest::newRow("all") << 3 << 0 << 0 << 1 << 3;
        QTest::newRow("range") << 5 << 2 << 3 << 2 << 3;
        // to is clamped to the page count.
        QTest::newRow("to past the end") << 3 << 2 << 9 << 2 << 3;
        // A from past the end gives first 4 and last 3, an empty span.
        QTest::newRow("from past the end") << 3 << 4 << 5 << 4 << 3;
    }
    void pages() {
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, first);
        QFETCH(int, last);
        const PageSpan s = pagesToPrint(count, from, to);
        QCOMPARE(s.first, first);
        QCOMPARE(s.last, last);
    }

    void pagination_data() {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QList<double>>("ys");
        QTest::newRow("one page") << QList<double>{10, 10, 10} << 100.0 << QList<int>{0, 0, 0}
                                  << QList<double>{0, 10, 20};
        // 50 + 50 ends exactly at the page height and still fits; only the third line moves on.
        QTest::newRow("exactly full")
            << QList<double>{50, 50, 10} << 100.0 << QList<int>{0, 0, 1} << QList<double>{0, 50, 0};
        QTest::newRow("line that would cross the bottom moves on")
            << QList<double>{40, 40, 40} << 100.0 << QList<int>{0, 0, 1} << QList<double>{0, 40, 0};
        // A line taller than the page gets a page of its own at y 0, and the line after it starts
        // yet another page.
        QTest::newRow("taller than a page")
            << QList<double>{10, 150, 10} << 100.0 << QList<int>{0, 1, 2} << QList<double>{0, 0, 0};
        QTest::newRow("no lines") << QList<double>{} << 100.0 << QList<int>{} << QList<double>{};
    }
    void pagination() {
        QFETCH(QList<double>, heights);
        QFETCH(double, pageHeight);
        QFETCH(QList<int>, pages);
        QFETCH(QList<double>, ys);
        const std::vector<LinePlace> places =
            paginateLines(std::vector<double>(heights.begin(), heights.end()), pageHeight);
        QList<int> gotPages;
        QList<double> gotYs;
        for (const LinePlace& p : places) {
            gotPages << p.page;
            gotYs << p.y;
        }
        QCOMPARE(gotPages, pages);
        QCOMPARE(gotYs, ys);
    }

    // A twip is 1/1440 inch: 1440 twips at 300 dpi are 300 device units, and 1500 at 72 dpi are
    // 75.
    void twips() {
        QCOMPARE(twipsToDevice(1440, 300), 300.0);
        QCOMPARE(twipsToDevice(1500, 72), 75.0);
    }
};

// No application object is created; these functions are pure computations.
QTEST_APPLESS_MAIN(TestNotePage)
#include "tst_note_page.moc"
