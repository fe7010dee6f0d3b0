/*
 * Turns sizes in twips into the calendar page's placement. calendarLayout stacks copies of
 * Calendar1's designed rectangle by the tab control's height and adds a second column when the tab
 * is also wide enough, moving the buttons to its right. calendarMonth and historyPrintText give
 * the month for each calendar and the print-out text.
 */
#include "calendar_layout.h"

#include <algorithm>

namespace kavrix {

QSize tabControlSize(QSize pad) {
    return QSize(std::max(0, pad.width() - 100), std::max(0, pad.height() - 100));
}

CalendarLayout calendarLayout(QSize tab, bool calendarTabChosen) {
    CalendarLayout out;
    const QRect c1 = kCalendar1Rect;
    out.calendars[0] = c1;
    // On the Calculator tab only Calendar1's place is filled; the other five rectangles stay
    // empty.
    if (!calendarTabChosen) return out;
    const int W = tab.width();
    const int H = tab.height();
    // Each lower calendar sits one calendar height plus 100 below the one above: tops 600, 3115
    // and 5630.
    const QRect c2(c1.left(), c1.top() + c1.height() + 100, c1.width(), c1.height());
    const QRect c3(c1.left(), c2.top() + c1.height() + 100, c1.width(), c1.height());
    // A tab 6000 high fits two months; one over 8100 fits three, and six in two columns when also
    // wider than 10400.
    if (H > 5500 && H < 8099) {
        out.months = 2;
        out.calendars[1] = c2;
    } else if (H > 8100) {
        out.months = 3;
        out.calendars[1] = c2;
        out.calendars[2] = c3;
        if (W > 10400) {
            out.months = 6;
            out.calendars[3] = QRect(kSecondColumnLeft, c1.top(), c1.width(), c1.height());
            out.calendars[4] = QRect(kSecondColumnLeft, c2.top(), c1.width(), c1.height());
            out.calendars[5] = QRect(kSecondColumnLeft, c3.top(), c1.width(), c1.height());
            // Right of the second column: 4400 + 4215 + 200 = 8815.
            out.buttonsLeft = kSecondColumnLeft + c1.width() + 200;
        }
    }
    return out;
}

QDate calendarMonth(const QDate& today, int monthsOn, int index) {
    // Counted from today each time, not from the month shown before.
    return today.addMonths(monthsOn + index);
}

QString historyPrintText(const QStringList& history) {
    const QString indent(5, QLatin1Char(' '));
    QString out = QStringLiteral("\n\n");
    for (const QString& line : history) out += indent + line + QLatin1Char('\n');
    out += QStringLiteral("\n\n\n\n");
    out += indent + QStringLiteral("Notes\n");
    out += indent + QString(95, QLatin1Char('_'));
    return out;
}

}  // namespace kavrix
