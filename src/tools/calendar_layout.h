#pragma once
// The tools pad's calendar page as rules: how many months fit the tab control and where they
// and the buttons go, which month each calendar shows, and the text of the history print-out.
// Lengths in twips (1/1440 inch).

#include <QDate>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>

namespace kavrix {

inline constexpr QRect kCalendar1Rect{120, 600, 4215, 2415};  // the first month as designed
inline constexpr int kCalendarButtonsLeft = 4440;
inline constexpr int kSecondColumnLeft = 4400;
inline constexpr QPoint kTabControlPos{60, 60};

// The tab control is 100 narrower and 100 lower than the pad.
QSize tabControlSize(QSize pad);

struct CalendarLayout {
    int months = 1;                    // calendars shown: 1, 2, 3 or 6
    std::array<QRect, 6> calendars{};  // Calendar1 .. Calendar6 (shown ones first)
    int buttonsLeft = kCalendarButtonsLeft;
};

// The layout for a tab control of size `tab`; on the "Calculator" tab only Calendar1 is placed
// and the buttons stand at their designed place.
CalendarLayout calendarLayout(QSize tab, bool calendarTabChosen);

// The month shown by calendar `index` (0..5) when the pages were moved `monthsOn` months from
// `today`'s: the day is today's, or the month's last day when it has fewer. Counted from today
// every time, so paging never drifts the day.
QDate calendarMonth(const QDate& today, int monthsOn, int index);

// The history print-out: two line breaks, every history line after five blanks, four line
// breaks, "Notes" and a rule of 95 underscores, both after five blanks.
QString historyPrintText(const QStringList& history);

}  // namespace kavrix
