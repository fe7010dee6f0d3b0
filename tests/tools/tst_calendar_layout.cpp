// The calendar page's layout rule, the months it shows and the history print-out's text.

#include <QtTest>

#include "tools/calendar_layout.h"

using namespace kavrix;

// Checks the pure layout, month and print-text functions with data rows; no widget is created, so
// the appless test main is enough.
class TestCalendarLayout : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives a tab-control size in twips and whether the calendar tab is current, then the
    // expected month count and the buttons' left edge. Heights above 5500 give two months and
    // above 8100 give three. Widths above 10400 add a second column, so 11000 by 8200 gives six
    // months and moves the buttons to 4400 + 4215 + 200 = 8815. The 8099 and 8100 rows at 11000
    // wide fix the count at one, as the rule has it.
    void layout_data() {
        QTest::addColumn<QSize>("tab");  // width x height of the tab control
        QTest::addColumn<bool>("calendarTab");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("buttonsLeft");
        QTest::newRow("6000 high 9000 wide: two in a column")
            << QSize(9000, 6000) << true << 2 << 4440;
        QTest::newRow("8200 high 9000 wide: three in a column")
            << QSize(9000, 8200) << true << 3 << 4440;
        QTest::newRow("8200 high 11000 wide: six in two columns")
            << QSize(11000, 8200) << true << 6 << 4400 + 4215 + 200;
        QTest::newRow("8099 high: one") << QSize(11000, 8099) << true << 1 << 4440;
        QTest::newRow("8100 high: one") << QSize(11000, 8100) << true << 1 << 4440;
        QTest::newRow("8101 high: three") << QSize(9000, 8101) << true << 3 << 4440;
        QTest::newRow("5500 high: one") << QSize(9000, 5500) << true << 1 << 4440;
        QTest::newRow("5501 high: two") << QSize(9000, 5501) << true << 2 << 4440;
        QTest::newRow("8098 high: two") << QSize(11000, 8098) << true << 2 << 4440;
        QTest::newRow("10400 wide: one column") << QSize(10400, 9000) << true << 3 << 4440;
        QTest::newRow("10401 wide: two columns") << QSize(10401, 9000) << true << 6 << 8815;
        QTest::newRow("calculator tab: one") << QSize(11000, 8200) << false << 1 << 4440;
        QTest::newRow("small pad") << QSize(5800, 3000) << true << 1 << 4440;
    }
    void layout() {
        QFETCH(QSize, tab);
        QFETCH(bool, calendarTab);
        QFETCH(int, months);
        QFETCH(int, buttonsLeft);
        const CalendarLayout l = calendarLayout(tab, calendarTab);
        QCOMPARE(l.months, months);
        QCOMPARE(l.buttonsLeft, buttonsLeft);
        // The first calendar is at (120, 600) in every row. Each later one steps down by its
        // height plus a 100-twip gap, so the third starts at 600 + 2 × 2515 = 5630, and the second
        // column starts at x 4400.
        QCOMPARE(l.calendars[0], QRect(120, 600, 4215, 2415));
        // The months read down the first column, then down the second.
        const QRect c = l.calendars[0];
        const QRect expected[6] = {
            c,
            QRect(120, 600 + 2415 + 100, 4215, 2415),
            QRect(120, 600 + 2 * (2415 + 100), 4215, 2415),
            QRect(4400, 600, 4215, 2415),
            QRect(4400, 600 + 2415 + 100, 4215, 2415),
            QRect(4400, 600 + 2 * (2415 + 100), 4215, 2415),
        };
        // Only the first `months` rectangles are compared, so slots beyond the shown count are not
        // checked.
        for (int i = 0; i < months; ++i) QCOMPARE(l.calendars[size_t(i)], expected[i]);
    }

    // The tab control is 100 twips smaller than the pad each way, and each side stops at zero
    // instead of going negative.
    void tabControlIsSmallerThanThePad() {
        QCOMPARE(tabControlSize(QSize(6000, 4000)), QSize(5900, 3900));
        QCOMPARE(tabControlSize(QSize(50, 50)), QSize(0, 0));
    }

    // The shown month is today moved on by monthsOn plus index months. It keeps today's day, or
    // the month's last day if that month is shorter, so 31 January 2027 plus one gives 28
    // February. Each offset is counted from today, so plus two gives 31 March, not 28 March.
    void months_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("monthsOn");
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("this month") << QDate(2026, 12, 13) << 0 << 0 << QDate(2026, 12, 13);
        QTest::newRow("into next year") << QDate(2026, 12, 13) << 0 << 5 << QDate(2027, 5, 13);
        QTest::newRow("31 January + 1: February")
            << QDate(2027, 1, 31) << 1 << 0 << QDate(2027, 2, 28);
        QTest::newRow("leap February") << QDate(2028, 1, 31) << 0 << 1 << QDate(2028, 2, 29);
        QTest::newRow("no drift after February")
            << QDate(2027, 1, 31) << 2 << 0 << QDate(2027, 3, 31);
        QTest::newRow("next year") << QDate(2027, 1, 31) << 12 << 1 << QDate(2028, 2, 29);
    }
    void months() {
        QFETCH(QDate, today);
        QFETCH(int, monthsOn);
        QFETCH(int, index);
        QFETCH(QDate, shown);
        QCOMPARE(calendarMonth(today, monthsOn, index), shown);
    }

    // A fresh history holds only the title and a blank line. The text starts with two newlines,
    // indents each line by five spaces, puts four blank lines before the Notes heading and ends
    // with a 95-underscore rule.
    void historyPrintOutOfAFreshHistory() {
        const QString text =
            historyPrintText({QStringLiteral("    Calculation History"), QString()});
        QCOMPARE(text, QStringLiteral("\n\n     ") + QStringLiteral("    Calculation History\n") +
                           QStringLiteral("     \n") + QStringLiteral("\n\n\n\n") +
                           QStringLiteral("     Notes\n     ") + QString(95, QLatin1Char('_')));
    }
};

QTEST_APPLESS_MAIN(TestCalendarLayout)
#include "tst_calendar_layout.moc"
