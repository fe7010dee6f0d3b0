/*
 * Builds a two-tab pad: a calculator driven by an out-of-sight, read-only key box and on-screen
 * keys, and up to six month calendars that page by month or year. Every key, button and menu
 * action on the calculator goes through act(), the key box's event filter or calc_ directly, and
 * refresh() then copies calc_'s display, memory and history into the labels and the list model.
 * Places are designed in twips and turned into pixels by px() and pxRect() on each resize and
 * show, counted from the tab control's corner and shifted by the page's offset for controls on a
 * page. Copying, printing and closing are handed out as signals.
 */
#include "tools_pane.h"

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
constexpr QRect kCalcFrameRect{120, 480, 2415, 2520};
constexpr QRect kDisplayRect{80, 80, 2265, 270};
// The key box's left edge, 3840, lies past the frame's 2415-twip width, so the frame clips it out
// of sight while it still holds the focus.
constexpr QRect kKeyBoxRect{3840, 480, 105, 315};
constexpr QRect kMemoryLabelRect{630, 2175, 1185, 255};
constexpr QRect kTransferButtonRect{2685, 480, 525, 360};
constexpr QRect kResetHistoryRect{4720, 480, 855, 360};
constexpr QRect kHistoryListRect{2685, 960, 2895, 1500};
constexpr QRect kCopyButtonRect{2685, 2595, 1335, 360};
constexpr QRect kCalcPadPrint{4240, 2595, 1335, 360};
// Each keypad key is a square of this side; at 96 dpi, 360 twips come to 24 pixels.
constexpr int kKeySide = 360;
// Tops of the four calendar buttons, 480 twips apart; their common left edge comes from
// calendarLayout.
constexpr int kCalendarButtonTops[4] = {1080, 1560, 2040, 2520};
constexpr QSize kCalendarButton{1215, 375};

// Starts from the system's fixed font and prefers the named monospace families in order, with the
// system's own family last, so every character takes the same width.
QFont fixedPitchFont(qreal points) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono"), f.family()});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    return f;
}

// The display's proportional font, 9.75 points, with the same kind of fallback chain as
// fixedPitchFont.
QFont displayFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), f.family()});
    f.setPointSizeF(9.75);
    return f;
}

}  // namespace

// calc_ is given the locale's decimal point, the same one shown on the decimal key; today_ is set
// here, before the calendar tab is built, and later changes only through resetMonths.
ToolsPane::ToolsPane(QWidget* parent) : QWidget(parent), calc_(QLocale().decimalPoint()) {
    setObjectName(QStringLiteral("CalcPad"));
    setAutoFillBackground(true);
    today_ = QDate::currentDate();
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // Clicks leave the keys with the calculator; Tab still reaches every control.
    tabs->tabBar()->setFocusPolicy(Qt::TabFocus);
    calcPage_ = new QWidget;
    calendarPage_ = new QWidget;
    tabs->addTab(calcPage_, tr("Calculator"));
    tabs->addTab(calendarPage_, tr("Calendar"));
    buildCalculatorTab(calcPage_);
    buildCalendarTab(calendarPage_);
    buildMenus();
    // The calendar buttons are hidden on every tab change and shown again only for tab 1, which
    // also lays the calendars out anew; coming back to tab 0 gives the key box the focus.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        for (QPushButton* b :
             {nextMonthButton, nextYearButton, resetCalendarButton, printCalendarButton})
            b->hide();
        if (tab == 0) focusKeyBox();
        if (tab == 1) {
            for (QPushButton* b :
                 {nextMonthButton, nextYearButton, resetCalendarButton, printCalendarButton})
                b->show();
            layoutCalendars();
        }
    });
    // 2760 by 3300 twips; at 96 dpi the pad starts 184 by 220 pixels.
    resize(px(2760), px(3300));
    // Fills the display, memory and list before the pad is first shown.
    refresh();
}

// ---- Building -----------------------------------------------------------------------------

QPushButton* ToolsPane::padButton(QWidget* parent, const char* name, const QString& text,
                                  const QString& tip) {
    // Page buttons get no place here; layoutControls sets their geometry.
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    if (!tip.isEmpty()) b->setToolTip(tip);
    // A click never takes the keys from the calculator; Tab reaches the button all the same.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Keys are parented to calcFrame and kept in keypad_ with their designed square in the
// "designRect" property, which layoutControls reads back on every layout. NoFocus keeps both
// clicks and Tab off the keys, so the focus stays in the key box. A click runs op through act; a
// key made with refocus false leaves the focus where it is.
QToolButton* ToolsPane::keypadButton(const char* name, const QString& text, const QString& tip,
                                     int x, int y, std::function<void(Calculator&)> op,
                                     bool refocus) {
    auto* b = new QToolButton(calcFrame);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    if (!tip.isEmpty()) b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("designRect", QRect(x, y, kKeySide, kKeySide));
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // op is captured by value, so the operation lives as long as the connection does.
    connect(b, &QToolButton::clicked, this, [this, op, refocus] { act(op, refocus); });
    keypad_ << b;
    return b;
}

void ToolsPane::buildCalculatorTab(QWidget* page) {
    calcFrame = new QFrame(page);
    calcFrame->setObjectName(QStringLiteral("CalcFrame1"));
    calcFrame->setFrameShape(QFrame::NoFrame);

    display = new QLabel(calcFrame);
    display->setObjectName(QStringLiteral("Label70"));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFrameShape(QFrame::Panel);
    display->setFrameShadow(QFrame::Sunken);
    display->setAutoFillBackground(true);
    QPalette white = display->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    display->setPalette(white);
    display->setFont(displayFont());

    // The key box: out of sight beyond the frame's edge, it holds the keyboard focus so that
    // typing drives the calculator.
    keyBox = new QLineEdit(calcFrame);
    keyBox->setObjectName(QStringLiteral("CalcText1"));
    keyBox->setAccessibleName(tr("Calculator display"));
    keyBox->setReadOnly(true);
    keyBox->setFrame(false);
    // The filter sees every key press before the line edit does; being read-only, the box's text
    // changes only through refresh.
    keyBox->installEventFilter(this);

    using C = Calculator;
    // Column and row tops of the 5 by 5 key grid, in twips inside the frame; the three digit
    // columns are 390 apart.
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
    // Column and row index for each digit: 7 8 9 on row 0, 4 5 6 on row 1, 1 2 3 on row 2, and 0
    // under the 1 on row 3, next to the decimal point (column 2) and equals (column 3).
    const int digitAt[10][2] = {{1, 3}, {1, 2}, {2, 2}, {3, 2}, {1, 1},
                                {2, 1}, {3, 1}, {1, 0}, {2, 0}, {3, 0}};
    for (int d = 0; d <= 9; ++d) {
        // The name lives only for this pass; keypadButton copies it into the object name at once.
        const QByteArray name = "Calc" + QByteArray::number(d);
        // d is captured by value, so each key keeps its own digit.
        keypadButton(name.constData(), QString::number(d), QString(), xs[digitAt[d][0]],
                     ys[digitAt[d][1]], [d](Calculator& c) { c.digit(d); });
    }
    keypadButton("CalcDecimal", QLocale().decimalPoint(), QString(), xs[2], ys[3],
                 &C::decimalPoint);
    keypadButton("CalcEqual", QStringLiteral("="), tr("Equal"), xs[3], ys[3], &C::equals);
    keypadButton("CalcDivide", QStringLiteral("÷"), tr("Divide"), xs[4], ys[0], &C::divide);
    keypadButton("CalcMultiply", QStringLiteral("×"), tr("Multiply"), xs[4], ys[1], &C::multiply);
    keypadButton("CalcSubstract", QStringLiteral("−"), tr("Subtract"), xs[4], ys[2], &C::subtract);
    keypadButton("CalcAdd", QStringLiteral("+"), tr("Add"), xs[4], ys[3], &C::add);
    keypadButton("Command1", QStringLiteral("CE"), QString(), xs[4], ys[4], &C::clear);

    memoryLabel = new QLabel(calcFrame);
    memoryLabel->setObjectName(QStringLiteral("Label1"));
    memoryLabel->setFrameShape(QFrame::Panel);
    memoryLabel->setFrameShadow(QFrame::Sunken);
    memoryLabel->setToolTip(tr("Memory contents"));

    // Sits on the page, not in the frame, so layoutControls places it with the page offset.
    transferButton = new QToolButton(page);
    transferButton->setObjectName(QStringLiteral("Command6"));
    transferButton->setToolTip(tr("Transfer selection to calculator"));
    transferButton->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    transferButton->setAccessibleName(transferButton->toolTip());
    transferButton->setFocusPolicy(Qt::TabFocus);
    connect(transferButton, &QToolButton::clicked, this, [this] { act(&Calculator::transfer); });

    resetHistoryButton = padButton(page, "Command7", tr("Reset"), tr("Clear calculation list"));
    // The hidden print buffer is cleared too, so printBuffer() no longer holds a print-out of the
    // dropped lines.
    connect(resetHistoryButton, &QPushButton::clicked, this, [this] {
        printBufferBox->clear();
        act(&Calculator::resetHistory);
    });

    historyModel_ = new QStringListModel(this);
    historyList = new QListView(page);
    historyList->setObjectName(QStringLiteral("List1"));
    historyList->setModel(historyModel_);
    historyList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historyList->setSelectionMode(QAbstractItemView::SingleSelection);
    historyList->setFocusPolicy(Qt::TabFocus);
    historyList->setAccessibleName(tr("Calculation list"));
    historyList->setFont(fixedPitchFont(8.25));
    historyList->setUniformItemSizes(true);
    QPalette lp = historyList->palette();
    lp.setColor(QPalette::Base, Qt::white);
    lp.setColor(QPalette::Text, Qt::black);
    historyList->setPalette(lp);
    historyList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The clicked row goes to calc_ as the picked line, then the keys go back to the calculator.
    connect(historyList, &QListView::clicked, this, [this](const QModelIndex& i) {
        calc_.pickLine(i.row());
        focusKeyBox();
    });
    connect(historyList, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        // The click point is in the viewport's coordinates, so it is mapped from there to the
        // screen.
        historyMenu->popup(historyList->viewport()->mapToGlobal(at));
    });

    copyButton = padButton(page, "Command2", tr("Copy Selection"), tr("Copy selected calculation"));
    connect(copyButton, &QPushButton::clicked, this, [this] {
        // With no line selected, selectedLine passes -1.
        emit copyRequested(calc_.copyTextOfLine(selectedLine()));
        focusKeyBox();
    });
    printHistoryButton =
        padButton(page, "CalcPadPrint", tr("Print Output"), tr("Print calculation output"));
    connect(printHistoryButton, &QPushButton::clicked, this, &ToolsPane::printOutput);

    // The print buffer: what the last history print-out held.
    printBufferBox = new QPlainTextEdit(page);
    printBufferBox->setObjectName(QStringLiteral("CalcPadOut1"));
    printBufferBox->setAccessibleName(tr("Calculation history"));
    printBufferBox->setFont(fixedPitchFont(8.5));
    // Never shown: printOutput fills it and printBuffer reads it back.
    printBufferBox->hide();
}

void ToolsPane::buildCalendarTab(QWidget* page) {
    // Six calendars are made and only the first is visible at first; layoutCalendars later decides
    // how many fit.
    for (int i = 0; i < 6; ++i) {
        auto* c = new QCalendarWidget(page);
        c->setObjectName(QStringLiteral("Calendar%1").arg(i + 1));
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->setGridVisible(true);
        c->setVisible(i == 0);
        calendars_[size_t(i)] = c;
    }
    nextMonthButton = padButton(page, "Command3", tr("Next Month"), QString());
    nextYearButton = padButton(page, "Command4", tr("Next Year"), QString());
    resetCalendarButton = padButton(page, "Command8", tr("Reset"), QString());
    printCalendarButton = padButton(page, "CalendarPrint", tr("Print"), QString());
    connect(nextMonthButton, &QPushButton::clicked, this, [this] {
        // monthsOn_ counts how far the shown months stand from today_'s month: one more per Next
        // Month, twelve more per Next Year.
        ++monthsOn_;
        showMonths();
    });
    connect(nextYearButton, &QPushButton::clicked, this, [this] {
        monthsOn_ += 12;
        showMonths();
    });
    connect(resetCalendarButton, &QPushButton::clicked, this,
            [this] { resetMonths(QDate::currentDate()); });
    connect(printCalendarButton, &QPushButton::clicked, this, &ToolsPane::printCalendar);
    // Fills all six calendars from today_ and monthsOn_.
    showMonths();
}

// The Edit menu is handed out by menus() and also pops up over the history list; its copy actions
// trim the blanks refresh pads the texts with.
void ToolsPane::buildMenus() {
    historyMenu = new QMenu(tr("&Edit"), this);
    historyMenu->setObjectName(QStringLiteral("MnuEdit"));
    QAction* result = historyMenu->addAction(tr("Copy &Result"));
    result->setObjectName(QStringLiteral("MnuCopyResult"));
    QAction* memory = historyMenu->addAction(tr("Copy &Memory"));
    memory->setObjectName(QStringLiteral("MnuEditCopyMemory"));
    QAction* list = historyMenu->addAction(tr("Copy &List Selection"));
    list->setObjectName(QStringLiteral("MnuCopyList"));
    closeMenu = new QMenu(tr("&Close"), this);
    closeMenu->setObjectName(QStringLiteral("MnuClose"));
    QAction* close = closeMenu->addAction(tr("&Close Calculator"));
    close->setObjectName(QStringLiteral("MnuCloseClose"));
    connect(result, &QAction::triggered, this,
            [this] { emit copyRequested(display->text().trimmed()); });
    connect(memory, &QAction::triggered, this,
            [this] { emit copyRequested(memoryLabel->text().trimmed()); });
    connect(list, &QAction::triggered, this,
            [this] { emit copyRequested(calc_.copyTextOfLine(selectedLine())); });
    connect(close, &QAction::triggered, this, &ToolsPane::closeRequested);
}

QList<QMenu*> ToolsPane::menus() const {
    // Edit first, then Close.
    return {historyMenu, closeMenu};
}

// ---- Calculator ---------------------------------------------------------------------------

void ToolsPane::act(const std::function<void(Calculator&)>& op, bool refocus) {
    // Each operation is followed by a full refresh; the focus check below compares calc_'s
    // untranslated display with LimitMessage.
    op(calc_);
    refresh();
    // A square or root that failed leaves the focus where it was.
    if (refocus && calc_.display() != Calculator::LimitMessage) focusKeyBox();
}

int ToolsPane::selectedLine() const {
    const QModelIndexList sel = historyList->selectionModel()->selectedIndexes();
    // The list allows a single selection, so the first selected row is the only one; -1 means
    // none.
    return sel.isEmpty() ? -1 : sel.first().row();
}

// The calculator speaks English; its fixed texts are shown in the user's language.
QStringList ToolsPane::shownHistory() const {
    QStringList lines = calc_.history();
    // Only a first line equal to HistoryHeading is replaced, indented by four blanks; any other
    // line is shown as calc_ gives it.
    if (!lines.isEmpty() && lines.first() == Calculator::HistoryHeading)
        lines.first() = QStringLiteral("    ") + tr("Calculation History");
    return lines;
}

void ToolsPane::refresh() {
    QString shown = calc_.display();
    // The limit message is shown translated and padded with three blanks.
    if (shown == Calculator::LimitMessage)
        shown = tr("System limit exceeded") + QStringLiteral("   ");
    // The key box gets the text plus one blank and the display that plus one more, so the display
    // ends in two blanks.
    keyBox->setText(shown + QLatin1Char(' '));
    display->setText(keyBox->text() + QLatin1Char(' '));
    // A message longer than the display (another language's words) is told whole on hover.
    const bool fits = display->fontMetrics().horizontalAdvance(display->text()) <=
                      display->contentsRect().width();
    display->setToolTip(fits ? QString() : display->text());
    // An empty memory shows the word "Empty" after the same blanks as the calculator's text.
    const bool empty = calc_.memoryDisplay() == Calculator::EmptyMemory;
    memoryLabel->setText(empty ? QStringLiteral("        ") + tr("Empty") : calc_.memoryDisplay());
    // The tooltip shows the memory text itself once there is one.
    memoryLabel->setToolTip(empty ? tr("Memory contents") : calc_.memoryDisplay());
    const QStringList lines = shownHistory();
    const QStringList old = historyModel_->stringList();
    // An unchanged list returns here, leaving the selection and the scroll position alone.
    if (lines == old) return;
    if (lines.size() > old.size() && lines.mid(0, old.size()) == old) {
        // New lines at the end: the selection stays where it is.
        const int at = int(old.size());
        // For example, three old lines and five new ones that begin with the same three: two rows
        // are inserted at 3 and rows 3 and 4 are set.
        historyModel_->insertRows(at, int(lines.size()) - at);
        for (int i = at; i < lines.size(); ++i)
            historyModel_->setData(historyModel_->index(i), lines[i]);
    } else {
        // Any other change, such as a reset or an edited line, replaces the whole list and drops
        // the selection.
        historyModel_->setStringList(lines);
    }
    historyList->scrollToBottom();
}

void ToolsPane::focusKeyBox() {
    // Only on the calculator tab: clicks on the calendar tab, such as Reset, leave the focus
    // alone.
    if (tabs->currentIndex() != 0) return;
    keyBox->setFocus(Qt::OtherFocusReason);
    // The cursor goes to the end without selecting anything.
    keyBox->end(false);
}

bool ToolsPane::eventFilter(QObject* o, QEvent* e) {
    // Return and Enter become a carriage return, Escape character 27 and Backspace character 8;
    // any other key gives the first character of its text, and keys with no text give nothing to
    // calc_.
    if (o == keyBox && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Menu mnemonics and shortcuts are the menu bar's.
        if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        QChar c;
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
                if (!k->text().isEmpty()) c = k->text().at(0);
        }
        if (!c.isNull()) {
            // calc_.key reports whether it took the key; only then is the pad repainted.
            if (calc_.key(c)) {
                refresh();
                keyBox->end(false);
            }
        }
        // The key box is locked: no key edits it or moves the focus away.
        return k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
    }
    // Events for other objects, and non-key events, take the usual path.
    return QWidget::eventFilter(o, e);
}

// A release that reaches the pad itself, as on its background, hands the keys back to the
// calculator.
void ToolsPane::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    focusKeyBox();
}

// ---- Calendar -----------------------------------------------------------------------------

void ToolsPane::resetMonths(const QDate& today) {
    // monthsOn_ goes back to zero, so the first calendar shows the given date's month again.
    today_ = today;
    monthsOn_ = 0;
    showMonths();
    focusKeyBox();
}

namespace {
// A calendar palette in which the selected day looks like every other day.
QPalette unmarkedPalette(QPalette p) {
    // Highlight takes the Base colour and highlighted text the Text colour in all three colour
    // groups.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Highlight, p.color(g, QPalette::Base));
        p.setColor(g, QPalette::HighlightedText, p.color(g, QPalette::Text));
    }
    return p;
}
}  // namespace

void ToolsPane::showMonths() {
    for (int i = 0; i < 6; ++i) {
        QCalendarWidget* c = calendars_[size_t(i)];
        // Month i of the six, counted from today_ and monthsOn_.
        const QDate d = calendarMonth(today_, monthsOn_, i);
        // Each calendar shows its own month only; paging is done by the pad's buttons.
        c->setDateRange(QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth()));
        c->setSelectedDate(d);
        c->setCurrentPage(d.year(), d.month());
        // Only the month that holds today marks a day: the calendar widget always paints its
        // selected day, so the others' day grids paint it as any other day and take no clicks.
        const bool holdsToday = d == today_;
        c->setSelectionMode(holdsToday ? QCalendarWidget::SingleSelection
                                       : QCalendarWidget::NoSelection);
        // The day grid is the calendar's item view; when none is found, only the palette and
        // selection steps are skipped.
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
        // The calendar's year spin box gets a translated name.
        if (auto* year = c->findChild<QSpinBox*>()) year->setAccessibleName(tr("Year"));
    }
}

QList<QDate> ToolsPane::shownMonths() const {
    QList<QDate> out;
    // The selected dates of all six calendars, hidden ones included.
    for (QCalendarWidget* c : calendars_) out << c->selectedDate();
    return out;
}

int ToolsPane::monthsShown() const {
    int n = 0;
    // isHidden counts only calendars hidden on purpose, so the count holds even while the pad
    // itself is not on screen.
    for (QCalendarWidget* c : calendars_) n += !c->isHidden();
    return n;
}

int ToolsPane::currentTab() const {
    return tabs->currentIndex();
}
void ToolsPane::setCurrentTab(int tab) {
    // A change of index runs the currentChanged handler set up in the constructor.
    tabs->setCurrentIndex(tab);
}

// ---- Layout -------------------------------------------------------------------------------

int ToolsPane::px(int twips) const {
    // A non-positive dpi falls back to 96.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // Rounded to the nearest pixel: 100 twips at 96 dpi are 6.67, so 7 pixels.
    return int(std::lround(twips * dpi / 1440.0));
}

// Both edges are converted before the width is taken, so rectangles that touch in twips also touch
// in pixels. For example, kCalcFrameRect at 96 dpi: left 120 gives 8, right edge 2535 gives 169,
// so the width is 161.
QRect ToolsPane::pxRect(const QRect& t, QPoint offset) const {
    const int left = px(t.left()), top = px(t.top());
    return QRect(left - offset.x(), top - offset.y(), px(t.left() + t.width()) - left,
                 px(t.top() + t.height()) - top);
}

void ToolsPane::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutControls();
}

void ToolsPane::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Layout also runs on show, so a pad shown without a resize is still placed.
    layoutControls();
}

void ToolsPane::layoutControls() {
    // The tab control stands at 60,60 and is 100 narrower and lower than the pad.
    const int margin = px(kTabControlPos.x());
    tabs->setGeometry(margin, px(kTabControlPos.y()), std::max(0, width() - px(100)),
                      std::max(0, height() - px(100)));
    // Designed places count from the tab control's corner; the pages start below the tabs.
    const QPoint page = tabs->currentWidget()->mapTo(tabs, QPoint(0, 0));
    calcFrame->setGeometry(pxRect(kCalcFrameRect, page));
    // The frame's children count from the frame's own corner, so they get no offset.
    display->setGeometry(pxRect(kDisplayRect));
    keyBox->setGeometry(pxRect(kKeyBoxRect));
    memoryLabel->setGeometry(pxRect(kMemoryLabelRect));
    for (QToolButton* b : keypad_) b->setGeometry(pxRect(b->property("designRect").toRect()));
    transferButton->setGeometry(pxRect(kTransferButtonRect, page));
    resetHistoryButton->setGeometry(pxRect(kResetHistoryRect, page));
    historyList->setGeometry(pxRect(kHistoryListRect, page));
    copyButton->setGeometry(pxRect(kCopyButtonRect, page));
    printHistoryButton->setGeometry(pxRect(kCalcPadPrint, page));
    // Words longer in the user's language widen their buttons: "Reset" to the left, as far as
    // the transfer button; the two below the list to the right, one after the other.
    const auto need = [this](QPushButton* b) {
        // The text's width plus 180 twips of room.
        return b->fontMetrics().horizontalAdvance(b->text()) + px(180);
    };
    if (const int w = need(resetHistoryButton); w > resetHistoryButton->width()) {
        // The Reset button grows leftward and keeps its right edge, but its left edge stays at
        // least 60 twips right of the transfer button.
        const int left = qMax(transferButton->geometry().right() + px(60),
                              resetHistoryButton->geometry().right() + 1 - w);
        resetHistoryButton->setGeometry(left, resetHistoryButton->y(),
                                        resetHistoryButton->geometry().right() + 1 - left,
                                        resetHistoryButton->height());
    }
    // Copy grows to the right, never shrinking below its designed width.
    copyButton->resize(qMax(copyButton->width(), need(copyButton)), copyButton->height());
    // Print keeps at least 220 twips after Copy's right edge and grows to fit its own text.
    printHistoryButton->setGeometry(
        qMax(printHistoryButton->x(), copyButton->geometry().right() + 1 + px(220)),
        printHistoryButton->y(), qMax(printHistoryButton->width(), need(printHistoryButton)),
        printHistoryButton->height());
    layoutCalendars();
}

void ToolsPane::layoutCalendars() {
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // The reverse of px: pixels back to twips at the same dpi, so calendarLayout works in the
    // designed unit.
    auto twips = [dpi](int pixels) { return int(std::lround(pixels * 1440.0 / dpi)); };
    const QSize tab(twips(tabs->width()), twips(tabs->height()));
    // The second argument tells calendarLayout whether the calendar tab is the current one.
    const CalendarLayout l = calendarLayout(tab, tabs->currentIndex() == 1);
    const QPoint page = tabs->currentWidget()->mapTo(tabs, QPoint(0, 0));
    for (int i = 0; i < 6; ++i) {
        QCalendarWidget* c = calendars_[size_t(i)];
        // The first calendar is always placed; the others only when they are to be shown.
        if (i == 0 || i < l.months) c->setGeometry(pxRect(l.calendars[size_t(i)], page));
        c->setVisible(i < l.months);
    }
    int b = 0;
    for (QPushButton* button :
         {nextMonthButton, nextYearButton, resetCalendarButton, printCalendarButton}) {
        button->setGeometry(
            pxRect(QRect(QPoint(l.buttonsLeft, kCalendarButtonTops[b++]), kCalendarButton), page));
        // The buttons are visible only on the calendar tab, matching the constructor's tab-change
        // handler.
        button->setVisible(tabs->currentIndex() == 1);
    }
}

// ---- Print-outs ---------------------------------------------------------------------------

QImage ToolsPane::padImage(qreal scale) {
    // The image has scale times the pad's pixels, and its device pixel ratio lets render paint at
    // the pad's own size: at scale 2 a 184 by 220 pad gives a 368 by 440 image.
    QImage image(size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // The window colour is filled first, as the image's contents are not set before painting.
    image.fill(palette().color(QPalette::Window));
    QPainter p(&image);
    render(&p);
    return image;
}

QString ToolsPane::printBuffer() const {
    return printBufferBox->toPlainText();
}

void ToolsPane::printOutput() {
    // The history is read as it stands: neither the selection nor the transfer value moves.
    const QString text = historyPrintText(shownHistory());
    // The print-out is kept in the hidden buffer before the signal goes out, so printBuffer()
    // returns it.
    printBufferBox->setPlainText(text);
    emit printOutputRequested(text);
    focusKeyBox();
}

void ToolsPane::printCalendar() {
    // The calendar print is left wholly to whoever handles the signal.
    emit printPadRequested();
}

}  // namespace kavrix
