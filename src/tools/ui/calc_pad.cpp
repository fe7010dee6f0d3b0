/*
 * Builds the tools pad: a tab widget with a calculator page (keypad, display label, memory label,
 * history list) driving a Calculator, and a calendar page of up to six one-month calendars with
 * paging buttons. The keypad keys and the transfer and reset buttons go through act(), which runs
 * one Calculator operation; refresh() then copies the display, memory and history into the
 * widgets. Keystrokes reach the calculator through a line edit placed beyond the keypad frame's
 * edge, whose event filter turns them into Calculator::key calls, and focus is handed back to it
 * after clicks. Designed places are in twips, converted to pixels at layout time by px and pxRect.
 * Copies, prints and closing leave as signals for the owner.
 */
#include "calc_pad.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "tools/calendar_layout.h"

namespace kavrix {

namespace {

// The designed places, in twips: on the tab control, and inside the keypad's frame.
constexpr QRect kCalcFrame1{120, 480, 2415, 2520};
// Label70, CalcText1, Label1 and the keys count from CalcFrame1's corner; the other places count
// from the tab control's corner.
constexpr QRect kLabel70{80, 80, 2265, 270};
// 3840 lies past the frame's 2415-twip width, so the key box is clipped out of sight while it
// keeps the focus.
constexpr QRect kCalcText1{3840, 480, 105, 315};
constexpr QRect kLabel1{630, 2175, 1185, 255};
constexpr QRect kCommand6{2685, 480, 525, 360};
constexpr QRect kCommand7{4720, 480, 855, 360};
constexpr QRect kList1{2685, 960, 2895, 1500};
constexpr QRect kCommand2{2685, 2595, 1335, 360};
constexpr QRect kCalcPadPrint{4240, 2595, 1335, 360};
// Every key is square: 360 twips, 24 pixels at 96 dpi.
constexpr int kKeySide = 360;
// The four calendar buttons, top to bottom: Next Month, Next Year, Reset, Print.
constexpr int kCalendarButtonTops[4] = {1080, 1560, 2040, 2520};
constexpr QSize kCalendarButton{1215, 375};

QFont fixedPitchFont(qreal points) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The families are tried in order, ending with the system's own fixed font, so the tape's
    // right-aligned columns line up whichever is installed.
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono"), f.family()});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    return f;
}

QFont displayFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), f.family()});
    f.setPointSizeF(9.75);
    return f;
}

}  // namespace

// The calculator gets the locale's decimal point, so typing it works as "." does and the display
// shows it.
CalcPad::CalcPad(QWidget* parent) : QWidget(parent), calc_(QLocale().decimalPoint()) {
    setObjectName(QStringLiteral("CalcPad"));
    setAutoFillBackground(true);
    today_ = QDate::currentDate();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Clicks leave the keys with the calculator; Tab still reaches every control.
    SSTab1->tabBar()->setFocusPolicy(Qt::TabFocus);
    calcPage_ = new QWidget;
    calendarPage_ = new QWidget;
    SSTab1->addTab(calcPage_, tr("Calculator"));
    SSTab1->addTab(calendarPage_, tr("Calendar"));
    buildCalculatorTab(calcPage_);
    buildCalendarTab(calendarPage_);
    buildMenus();
    // The calendar buttons show only on the Calendar tab (index 1), which is laid out again for
    // the current size; the Calculator tab gives the key box the focus.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        for (QPushButton* b : {Command3, Command4, Command8, CalendarPrint}) b->hide();
        if (tab == 0) focusKeyBox();
        if (tab == 1) {
            for (QPushButton* b : {Command3, Command4, Command8, CalendarPrint}) b->show();
            layoutCalendars();
        }
    });
    // 2760 by 3300 twips, 184 by 220 pixels at 96 dpi.
    resize(px(2760), px(3300));
    // Fills the display, memory and history before the pad is first shown.
    refresh();
}

// ---- Building -----------------------------------------------------------------------------

QPushButton* CalcPad::padButton(QWidget* parent, const char* name, const QString& text,
                                const QString& tip) {
    // Used for the page buttons; keypad keys come from keypadButton.
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    if (!tip.isEmpty()) b->setToolTip(tip);
    // A click never takes the keys from the calculator; Tab reaches the button all the same.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Keypad keys take no focus at all, so a click leaves the keys with the calculator. The designed
// place rides on the button as a property for layoutControls, and `refocus` is handed to act.
QToolButton* CalcPad::keypadButton(const char* name, const QString& text, const QString& tip, int x,
                                   int y, std::function<void(Calculator&)> op, bool refocus) {
    auto* b = new QToolButton(CalcFrame1);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    if (!tip.isEmpty()) b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("designRect", QRect(x, y, kKeySide, kKeySide));
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The operation is captured by value, so each key keeps its own callable.
    connect(b, &QToolButton::clicked, this, [this, op, refocus] { act(op, refocus); });
    keypad_ << b;
    return b;
}

void CalcPad::buildCalculatorTab(QWidget* page) {
    CalcFrame1 = new QFrame(page);
    CalcFrame1->setObjectName(QStringLiteral("CalcFrame1"));
    CalcFrame1->setFrameShape(QFrame::NoFrame);

    Label70 = new QLabel(CalcFrame1);
    Label70->setObjectName(QStringLiteral("Label70"));
    Label70->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label70->setFrameShape(QFrame::Panel);
    Label70->setFrameShadow(QFrame::Sunken);
    Label70->setAutoFillBackground(true);
    QPalette white = Label70->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Label70->setPalette(white);
    Label70->setFont(displayFont());

    // The key box: out of sight beyond the frame's edge, it holds the keyboard focus so that
    // typing drives the calculator.
    CalcText1 = new QLineEdit(CalcFrame1);
    CalcText1->setObjectName(QStringLiteral("CalcText1"));
    CalcText1->setAccessibleName(tr("Calculator display"));
    CalcText1->setReadOnly(true);
    CalcText1->setFrame(false);
    // Without this filter the read-only box would swallow the keys; the filter hands them to the
    // calculator.
    CalcText1->installEventFilter(this);

    using C = Calculator;
    // Key columns and rows in frame twips; digitAt gives each digit's column and row index, so 7
    // sits at (630, 525) and 0 at (630, 1725).
    const int xs[5] = {120, 630, 1020, 1410, 1920};
    const int ys[5] = {525, 930, 1320, 1725, 2115};
    keypadButton("CalcSquare", QStringLiteral("x²"), tr("Square"), xs[0], ys[0], &C::square);
    keypadButton("CalcRoot", QStringLiteral("√"), tr("Square Root"), xs[0], ys[1], &C::squareRoot);
    keypadButton("CalcMemClear", QStringLiteral("M-"), tr("Clear memory"), xs[0], ys[2],
                 &C::memoryClear);
    keypadButton("CalcMemPlus", QStringLiteral("M+"), tr("Add to memory"), xs[0], ys[3],
                 &C::memoryPlus,
                 false);  // "M+" leaves the focus where it is
    keypadButton("CalcPasteMemory", QStringLiteral("MR"), tr("Paste memory"), xs[0], ys[4],
                 &C::memoryRecall);
    const int digitAt[10][2] = {{1, 3}, {1, 2}, {2, 2}, {3, 2}, {1, 1},
                                {2, 1}, {3, 1}, {1, 0}, {2, 0}, {3, 0}};
    for (int d = 0; d <= 9; ++d) {
        const QByteArray name = "Calc" + QByteArray::number(d);
        keypadButton(name.constData(), QString::number(d), QString(), xs[digitAt[d][0]],
                     ys[digitAt[d][1]], [d](Calculator& c) { c.digit(d); });
    }
    // The key shows the locale's point; Calculator::decimalPoint stores "." all the same.
    keypadButton("CalcDecimal", QLocale().decimalPoint(), QString(), xs[2], ys[3],
                 &C::decimalPoint);
    keypadButton("CalcEqual", QStringLiteral("="), tr("Equal"), xs[3], ys[3], &C::equals);
    keypadButton("CalcDivide", QStringLiteral("÷"), tr("Divide"), xs[4], ys[0], &C::divide);
    keypadButton("CalcMultiply", QStringLiteral("×"), tr("Multiply"), xs[4], ys[1], &C::multiply);
    keypadButton("CalcSubstract", QStringLiteral("−"), tr("Subtract"), xs[4], ys[2], &C::subtract);
    keypadButton("CalcAdd", QStringLiteral("+"), tr("Add"), xs[4], ys[3], &C::add);
    keypadButton("Command1", QStringLiteral("CE"), QString(), xs[4], ys[4], &C::clear);

    Label1 = new QLabel(CalcFrame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setToolTip(tr("Memory contents"));

    Command6 = new QToolButton(page);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setToolTip(tr("Transfer selection to calculator"));
    Command6->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Command6->setAccessibleName(Command6->toolTip());
    Command6->setFocusPolicy(Qt::TabFocus);
    // Goes through act, as the keys do, so the display refreshes and the focus comes back.
    connect(Command6, &QToolButton::clicked, this, [this] { act(&Calculator::transfer); });

    Command7 = padButton(page, "Command7", tr("Reset"), tr("Clear calculation list"));
    connect(Command7, &QPushButton::clicked, this, [this] {
        // Reset clears the print buffer too, so printBuffer no longer holds the old tape.
        CalcPadOut1->clear();
        act(&Calculator::resetHistory);
    });

    historyModel_ = new QStringListModel(this);
    List1 = new QListView(page);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setModel(historyModel_);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setFocusPolicy(Qt::TabFocus);
    List1->setAccessibleName(tr("Calculation list"));
    List1->setFont(fixedPitchFont(8.25));
    List1->setUniformItemSizes(true);
    QPalette lp = List1->palette();
    lp.setColor(QPalette::Base, Qt::white);
    lp.setColor(QPalette::Text, Qt::black);
    List1->setPalette(lp);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click only picks the line's number for the transfer button; nothing changes on the display
    // until Command6 is pressed.
    connect(List1, &QListView::clicked, this, [this](const QModelIndex& i) {
        calc_.pickLine(i.row());
        focusKeyBox();
    });
    // Right-click opens the Edit menu at the click point, mapped from the list's viewport to
    // screen coordinates.
    connect(List1, &QListView::customContextMenuRequested, this,
            [this](const QPoint& at) { MnuEdit->popup(List1->viewport()->mapToGlobal(at)); });

    Command2 = padButton(page, "Command2", tr("Copy Selection"), tr("Copy selected calculation"));
    connect(Command2, &QPushButton::clicked, this, [this] {
        // With no line selected, selectedLine gives -1 and the copy is "0".
        emit copyRequested(calc_.copyTextOfLine(selectedLine()));
        focusKeyBox();
    });
    CalcPadPrint =
        padButton(page, "CalcPadPrint", tr("Print Output"), tr("Print calculation output"));
    connect(CalcPadPrint, &QPushButton::clicked, this, &CalcPad::printOutput);

    // The print buffer: what the last history print-out held.
    CalcPadOut1 = new QPlainTextEdit(page);
    CalcPadOut1->setObjectName(QStringLiteral("CalcPadOut1"));
    CalcPadOut1->setAccessibleName(tr("Calculation history"));
    CalcPadOut1->setFont(fixedPitchFont(8.5));
    // Never shown; printOutput fills it and printBuffer reads it back.
    CalcPadOut1->hide();
}

void CalcPad::buildCalendarTab(QWidget* page) {
    // Six calendars are built once; layoutCalendars decides how many are shown, and only Calendar1
    // shows until then.
    for (int i = 0; i < 6; ++i) {
        auto* c = new QCalendarWidget(page);
        c->setObjectName(QStringLiteral("Calendar%1").arg(i + 1));
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->setGridVisible(true);
        c->setVisible(i == 0);
        calendars_[size_t(i)] = c;
    }
    Command3 = padButton(page, "Command3", tr("Next Month"), QString());
    Command4 = padButton(page, "Command4", tr("Next Year"), QString());
    Command8 = padButton(page, "Command8", tr("Reset"), QString());
    CalendarPrint = padButton(page, "CalendarPrint", tr("Print"), QString());
    connect(Command3, &QPushButton::clicked, this, [this] {
        // monthsOn_ counts months from today_; Next Year adds 12.
        ++monthsOn_;
        showMonths();
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        monthsOn_ += 12;
        showMonths();
    });
    // Reset reads the clock again, so today_ follows the date if it changed while the pad was
    // open.
    connect(Command8, &QPushButton::clicked, this, [this] { resetMonths(QDate::currentDate()); });
    connect(CalendarPrint, &QPushButton::clicked, this, &CalcPad::printCalendar);
    // Sets every calendar's month and range before the page is first shown.
    showMonths();
}

void CalcPad::buildMenus() {
    MnuEdit = new QMenu(tr("&Edit"), this);
    MnuEdit->setObjectName(QStringLiteral("MnuEdit"));
    QAction* result = MnuEdit->addAction(tr("Copy &Result"));
    result->setObjectName(QStringLiteral("MnuCopyResult"));
    QAction* memory = MnuEdit->addAction(tr("Copy &Memory"));
    memory->setObjectName(QStringLiteral("MnuEditCopyMemory"));
    QAction* list = MnuEdit->addAction(tr("Copy &List Selection"));
    list->setObjectName(QStringLiteral("MnuCopyList"));
    MnuClose = new QMenu(tr("&Close"), this);
    MnuClose->setObjectName(QStringLiteral("MnuClose"));
    QAction* close = MnuClose->addAction(tr("&Close Calculator"));
    close->setObjectName(QStringLiteral("MnuCloseClose"));
    // The result and memory copies take the labels' text without the padding blanks, so they hold
    // the locale's point, the translated "Empty", or the translated limit message.
    connect(result, &QAction::triggered, this,
            [this] { emit copyRequested(Label70->text().trimmed()); });
    connect(memory, &QAction::triggered, this,
            [this] { emit copyRequested(Label1->text().trimmed()); });
    connect(list, &QAction::triggered, this,
            [this] { emit copyRequested(calc_.copyTextOfLine(selectedLine())); });
    // Closing is left to the owner; the pad only signals.
    connect(close, &QAction::triggered, this, &CalcPad::closeRequested);
}

QList<QMenu*> CalcPad::menus() const {
    // Handed to the owner to place on its menu bar.
    return {MnuEdit, MnuClose};
}

// ---- Calculator ---------------------------------------------------------------------------

void CalcPad::act(const std::function<void(Calculator&)>& op, bool refocus) {
    // Runs the operation, then refreshes, then returns the focus; the focus check reads the
    // display after the refresh.
    op(calc_);
    refresh();
    // A square or root that failed leaves the focus where it was.
    if (refocus && calc_.display() != Calculator::LimitMessage) focusKeyBox();
}

int CalcPad::selectedLine() const {
    // The list allows a single selection, so the first selected index is the only one.
    const QModelIndexList sel = List1->selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().row();
}

// The calculator speaks English; its fixed texts are shown in the user's language.
QStringList CalcPad::shownHistory() const {
    QStringList lines = calc_.history();
    // Only the first line is compared, since resetHistory puts the heading there.
    if (!lines.isEmpty() && lines.first() == Calculator::HistoryHeading)
        lines.first() = QStringLiteral("    ") + tr("Calculation History");
    return lines;
}

void CalcPad::refresh() {
    QString shown = calc_.display();
    // The translation keeps the message's three trailing blanks.
    if (shown == Calculator::LimitMessage)
        shown = tr("System limit exceeded") + QStringLiteral("   ");
    CalcText1->setText(shown + QLatin1Char(' '));
    Label70->setText(CalcText1->text() + QLatin1Char(' '));
    // A message longer than the display (another language's words) is told whole on hover.
    const bool fits = Label70->fontMetrics().horizontalAdvance(Label70->text()) <=
                      Label70->contentsRect().width();
    // The tooltip is cleared when the text fits, so a short display shows none.
    Label70->setToolTip(fits ? QString() : Label70->text());
    // An empty memory shows the word "Empty" after the same blanks as the calculator's text.
    const bool empty = calc_.memoryDisplay() == Calculator::EmptyMemory;
    // The tooltip shows the memory's number, or "Memory contents" when it is empty.
    Label1->setText(empty ? QStringLiteral("        ") + tr("Empty") : calc_.memoryDisplay());
    Label1->setToolTip(empty ? tr("Memory contents") : calc_.memoryDisplay());
    const QStringList lines = shownHistory();
    const QStringList old = historyModel_->stringList();
    // An unchanged tape leaves the model, selection and scroll as they are.
    if (lines == old) return;
    // Lines are only appended until Reset; appending rows keeps the selected row. Any other change
    // replaces the whole list, which drops the selection.
    if (lines.size() > old.size() && lines.mid(0, old.size()) == old) {
        // New lines at the end: the selection stays where it is.
        const int at = int(old.size());
        historyModel_->insertRows(at, int(lines.size()) - at);
        for (int i = at; i < lines.size(); ++i)
            historyModel_->setData(historyModel_->index(i), lines[i]);
    } else {
        historyModel_->setStringList(lines);
    }
    // Shows the newest lines after every change.
    List1->scrollToBottom();
}

void CalcPad::focusKeyBox() {
    // On the Calendar tab the focus stays where it is.
    if (SSTab1->currentIndex() != 0) return;
    CalcText1->setFocus(Qt::OtherFocusReason);
    // Moves the cursor to the end without selecting, so the text's last characters stay in view.
    CalcText1->end(false);
}

bool CalcPad::eventFilter(QObject* o, QEvent* e) {
    // Only key presses on the key box are taken; everything else goes on as usual.
    if (o == CalcText1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Menu mnemonics and shortcuts are the menu bar's.
        if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        QChar c;
        // Enter, Esc and Backspace are mapped to the characters Calculator::key expects rather
        // than read from the event's text.
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                c = QLatin1Char('\r');
                break;
            case Qt::Key_Escape:
                c = QChar(27);
                break;
            case Qt::Key_Backspace:
                c = QChar(8);
                break;
            default:
                // Other keys give the first character they type, so the keyboard layout decides
                // the character, numpad keys included.
                if (!k->text().isEmpty()) c = k->text().at(0);
        }
        if (!c.isNull()) {
            // Keys the calculator does not know leave the display untouched but are still
            // swallowed below.
            if (calc_.key(c)) {
                refresh();
                CalcText1->end(false);
            }
        }
        // The key box is locked: no key edits it or moves the focus away.
        return k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
    }
    return QWidget::eventFilter(o, e);
}

void CalcPad::mouseReleaseEvent(QMouseEvent* e) {
    // A click on the pad's own background also hands the keys back to the calculator.
    QWidget::mouseReleaseEvent(e);
    focusKeyBox();
}

// ---- Calendar -----------------------------------------------------------------------------

void CalcPad::resetMonths(const QDate& today) {
    // Also sets today_, so the pages count from the date given.
    today_ = today;
    monthsOn_ = 0;
    showMonths();
    focusKeyBox();
}

namespace {
// A calendar palette in which the selected day looks like every other day.
QPalette unmarkedPalette(QPalette p) {
    // Highlight becomes the base colour and highlighted text the text colour in all three colour
    // groups, so the selected day looks plain even when the window is inactive.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, p.color(g, QPalette::Base));
        p.setColor(g, QPalette::HighlightedText, p.color(g, QPalette::Text));
    }
    return p;
}
}  // namespace

void CalcPad::showMonths() {
    for (int i = 0; i < 6; ++i) {
        QCalendarWidget* c = calendars_[size_t(i)];
        // Calendar i shows today_ moved by monthsOn_ + i months.
        const QDate d = calendarMonth(today_, monthsOn_, i);
        // Each calendar shows its own month only; paging is done by the pad's buttons.
        c->setDateRange(QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth()));
        // Keeps today's day of the month, so the day is marked in the month that holds today.
        c->setSelectedDate(d);
        c->setCurrentPage(d.year(), d.month());
        // Only the month that holds today marks a day: the calendar widget always paints its
        // selected day, so the others' day grids paint it as any other day and take no clicks.
        const bool holdsToday = d == today_;
        // Only the calendar at offset zero equals today_; it alone keeps a selection that can be
        // clicked.
        c->setSelectionMode(holdsToday ? QCalendarWidget::SingleSelection
                                       : QCalendarWidget::NoSelection);
        // The calendar's day grid is an internal item view, looked up by type; a calendar without
        // one is skipped.
        if (auto* days = c->findChild<QAbstractItemView*>()) {
            days->setPalette(holdsToday ? c->palette() : unmarkedPalette(c->palette()));
            // Without a selection the day keeps its own colour (a Sunday's red).
            if (!holdsToday && days->selectionModel()) days->selectionModel()->clearSelection();
        }
        // Screen readers name each calendar (and its day grid) by its month.
        const QString month =
            QLocale().standaloneMonthName(d.month()) + QLatin1Char(' ') + QString::number(d.year());
        c->setAccessibleName(month);
        if (auto* days = c->findChild<QAbstractItemView*>()) days->setAccessibleName(month);
        // The year editor is an internal spin box; it gets a name of its own.
        if (auto* year = c->findChild<QSpinBox*>()) year->setAccessibleName(tr("Year"));
    }
}

QList<QDate> CalcPad::shownMonths() const {
    QList<QDate> out;
    // Hidden calendars are listed too: six dates, Calendar1 first.
    for (QCalendarWidget* c : calendars_) out << c->selectedDate();
    return out;
}

int CalcPad::monthsShown() const {
    int n = 0;
    // isHidden rather than isVisible, so the count holds while the pad itself is not shown.
    for (QCalendarWidget* c : calendars_) n += !c->isHidden();
    return n;
}

int CalcPad::currentTab() const {
    return SSTab1->currentIndex();
}
void CalcPad::setCurrentTab(int tab) {
    SSTab1->setCurrentIndex(tab);
}

// ---- Layout -------------------------------------------------------------------------------

int CalcPad::px(int twips) const {
    // A logical DPI of 0 falls back to 96.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // Twips over 1440 times dpi: 360 twips give 24 pixels at 96 dpi and 30 at 120.
    return int(std::lround(twips * dpi / 1440.0));
}

QRect CalcPad::pxRect(const QRect& t, QPoint offset) const {
    // Both edges are converted and the size taken as their difference, so places that share an
    // edge in twips share it in pixels. The offset moves a place from the tab control's corner to
    // the page's.
    const int left = px(t.left()), top = px(t.top());
    return QRect(left - offset.x(), top - offset.y(), px(t.left() + t.width()) - left,
                 px(t.top() + t.height()) - top);
}

void CalcPad::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Every resize lays out the controls again, including the calendars.
    layoutControls();
}

void CalcPad::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Layout also runs on show, so the first layout seen uses the tab control's page offset as it
    // stands once shown.
    layoutControls();
}

void CalcPad::layoutControls() {
    // The tab control stands at 60,60 and is 100 narrower and lower than the pad.
    const int margin = px(kTabControlPos.x());
    // The same 100 twips as tabControlSize, here in pixels.
    SSTab1->setGeometry(margin, px(kTabControlPos.y()), std::max(0, width() - px(100)),
                        std::max(0, height() - px(100)));
    // Designed places count from the tab control's corner; the pages start below the tabs.
    const QPoint page = SSTab1->currentWidget()->mapTo(SSTab1, QPoint(0, 0));
    // The frame sits on the page and takes the offset; what lies inside it counts from the frame's
    // own corner.
    CalcFrame1->setGeometry(pxRect(kCalcFrame1, page));
    Label70->setGeometry(pxRect(kLabel70));
    CalcText1->setGeometry(pxRect(kCalcText1));
    Label1->setGeometry(pxRect(kLabel1));
    for (QToolButton* b : keypad_) b->setGeometry(pxRect(b->property("designRect").toRect()));
    Command6->setGeometry(pxRect(kCommand6, page));
    Command7->setGeometry(pxRect(kCommand7, page));
    List1->setGeometry(pxRect(kList1, page));
    Command2->setGeometry(pxRect(kCommand2, page));
    CalcPadPrint->setGeometry(pxRect(kCalcPadPrint, page));
    // Words longer in the user's language widen their buttons: "Reset" to the left, as far as
    // the transfer button; the two below the list to the right, one after the other.
    const auto need = [this](QPushButton* b) {
        // The text's width plus 180 twips for the button's edges.
        return b->fontMetrics().horizontalAdvance(b->text()) + px(180);
    };
    // Reset grows to the left with its right edge fixed (5575 twips), stopping 60 twips past the
    // transfer button.
    if (const int w = need(Command7); w > Command7->width()) {
        const int left =
            qMax(Command6->geometry().right() + px(60), Command7->geometry().right() + 1 - w);
        Command7->setGeometry(left, Command7->y(), Command7->geometry().right() + 1 - left,
                              Command7->height());
    }
    // Copy Selection grows to the right; Print Output then starts at least 220 twips past it and
    // widens as its own text needs.
    Command2->resize(qMax(Command2->width(), need(Command2)), Command2->height());
    CalcPadPrint->setGeometry(qMax(CalcPadPrint->x(), Command2->geometry().right() + 1 + px(220)),
                              CalcPadPrint->y(), qMax(CalcPadPrint->width(), need(CalcPadPrint)),
                              CalcPadPrint->height());
    // The tab control's size changed, so the calendars are placed anew.
    layoutCalendars();
}

void CalcPad::layoutCalendars() {
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // Pixels back to twips for calendarLayout: 700 pixels at 96 dpi are 10500 twips.
    auto twips = [dpi](int pixels) { return int(std::lround(pixels * 1440.0 / dpi)); };
    const QSize tab(twips(SSTab1->width()), twips(SSTab1->height()));
    // On the Calculator tab this gives one month, so the others are hidden.
    const CalendarLayout l = calendarLayout(tab, SSTab1->currentIndex() == 1);
    const QPoint page = SSTab1->currentWidget()->mapTo(SSTab1, QPoint(0, 0));
    for (int i = 0; i < 6; ++i) {
        QCalendarWidget* c = calendars_[size_t(i)];
        // Calendar1 is always placed; the others only when shown, and hidden ones keep their last
        // geometry.
        if (i == 0 || i < l.months) c->setGeometry(pxRect(l.calendars[size_t(i)], page));
        c->setVisible(i < l.months);
    }
    int b = 0;
    for (QPushButton* button : {Command3, Command4, Command8, CalendarPrint}) {
        button->setGeometry(
            pxRect(QRect(QPoint(l.buttonsLeft, kCalendarButtonTops[b++]), kCalendarButton), page));
        button->setVisible(SSTab1->currentIndex() == 1);
    }
}

// ---- Print-outs ---------------------------------------------------------------------------

QImage CalcPad::padImage(qreal scale) {
    // The image holds size times scale device pixels; the pixel ratio lets render draw in logical
    // coordinates.
    QImage image(size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Places the widgets leave unpainted come out in the window colour.
    image.fill(palette().color(QPalette::Window));
    QPainter p(&image);
    render(&p);
    return image;
}

QString CalcPad::printBuffer() const {
    // The text of the last history print-out, or what Reset left.
    return CalcPadOut1->toPlainText();
}

void CalcPad::printOutput() {
    // The history is read as it stands: neither the selection nor the transfer value moves.
    const QString text = historyPrintText(shownHistory());
    // The buffer keeps the text; the owner prints it from the signal.
    CalcPadOut1->setPlainText(text);
    emit printOutputRequested(text);
    focusKeyBox();
}

void CalcPad::printCalendar() {
    // The owner produces the calendar print-out; nothing on the pad changes.
    emit printPadRequested();
}

}  // namespace kavrix
