// The tools pad through its real widgets in the main window: shown and hidden by the menu and
// the toolbar, driven from the keyboard and its buttons, its menus in the menu bar, the
// calendar tab's months and layout, and its print-outs read back from PDF files.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/commands/tools_commands.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/layout_rules.h"
#include "attachment_fixture.h"
#include "categories/ui/category_pane.h"
#include "pdf_reader.h"
#include "tools/ui/tools_pane.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {
// Whether the tools pad is shown in the window's right-hand slot.
bool padShown(const MainWindow& w) {
    // Looks up the pad by its type, so a pad that was never built counts as not shown, the same as
    // a hidden one.
    const ToolsPane* pad = w.findChild<ToolsPane*>();
    return pad && !pad->isHidden();
}
// Gives the menu-bar titles in order with their ampersand mnemonics, so a test can tell which menu
// set the window shows.
QStringList menuTitles(MainWindow& w) {
    QStringList out;
    for (QAction* a : w.menuBar()->actions()) out << a->text();
    return out;
}

// A control of the window's tools pad, by its object name.
template <typename T>
T* control(MainWindow& w, const char* name) {
    // Looks up the control by object name under the window's tools pad, not the whole window.
    return child<T>(w.toolsPad(), QLatin1String(name));
}

// The display label's text has trailing spaces after the number, two after a result and more after
// a message, and the tests compare it exactly.
QString display(MainWindow& w) {
    return control<QLabel>(w, "Label70")->text();
}

// Fails unless focus is on the entry box CalcText1 before each character, which catches a key that
// moves focus away in the middle of a sum. A newline is sent as the Return key; any other
// character is sent as typed text.
void typeKeys(const QString& keys) {
    for (QChar k : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->objectName() == QLatin1String("CalcText1"),
                 focus ? qPrintable(focus->objectName()) : "no focus");
        if (k == QLatin1Char('\n'))
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClicks(focus, QString(k));
    }
}

// The pad's own menu actions are children of the pad, so they are searched there and not in the
// main window.
QAction* padAction(MainWindow& w, const char* name) {
    return w.toolsPad()->findChild<QAction*>(QLatin1String(name));
}
}  // namespace

// Drives the tools pad inside a loaded main window, using the fixture's recorded prompts and
// scripted print dialogs.
class TestCalcPad : public QObject {
    Q_OBJECT
  private:
    // These are the main window's menu titles while the pad is closed; while it is shown, only
    // Edit and Close remain.
    const QStringList mainMenus{"&File", "&Edit", "&Security", "&Options", "&Help"};

    // Loads the fixture's notes, sizes the window to 9000 by 6000 twips and waits until it is
    // shown and active. Every test calls this before it opens the pad.
    void showWindow(AttachmentFixture& f) {
        f.load();
        f.w.resizeTwips(9000, 6000);
        QVERIFY(f.showActive());
    }

  private slots:

    // Options, Tools puts the pad in the editor's slot, swaps the menu bar for the pad's two menus
    // and gives focus to the entry box.
    void optionsToolsShowsThePadInTheSlot() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        QCOMPARE(menuTitles(f.w), mainMenus);
        f.w.menuAction("MnuOptionsTools")->trigger();
        ToolsPane* pad = f.w.toolsPad();
        QVERIFY(pad && pad->isVisible());
        QVERIFY(editorPane(f.w)->isHidden());
        QCOMPARE(menuTitles(f.w), (QStringList{"&Edit", "&Close"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CalcText1"));
        // Beside F1 and F2, 220 twips short of the window's outer width.
        const QRect f1 = listPane(f.w)->geometry();
        // The pad starts one pixel right of the list pane at the top and spans the list pane's
        // height plus the category pane's.
        QCOMPARE(pad->geometry().topLeft(), QPoint(f1.right() + 1, 0));
        QCOMPARE(pad->height(), f1.height() + categoryPane(f.w)->height());
        // Width is compared in twips with 30 twips of tolerance, since converting between pixels
        // and twips rounds.
        QVERIFY(qAbs(pxToTwips(f.w.width() - f1.width()) - 220 - pxToTwips(pad->width())) <= 30);
        // The slot follows the window.
        f.w.resizeTwips(12000, 8000);
        // The short wait lets the layout pass triggered by the resize run before the geometry is
        // read.
        QTest::qWait(10);
        QCOMPARE(pad->geometry().left(), listPane(f.w)->geometry().right() + 1);
        QVERIFY(qAbs(pxToTwips(f.w.width() - listPane(f.w)->width()) - 220 -
                     pxToTwips(pad->width())) <= 30);
        QCOMPARE(pad->height(), listPane(f.w)->height() + categoryPane(f.w)->height());
    }

    // The toolbar's tools key toggles the pad. A second trigger hides it, brings back the editor
    // and the main menus, and shows no message.
    void toolbarKeyToggles() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.toolbarAction("tools")->trigger();
        QVERIFY(padShown(f.w));
        QVERIFY(editorPane(f.w)->isHidden());
        f.w.toolbarAction("tools")->trigger();
        QVERIFY(!padShown(f.w));
        QVERIFY(editorPane(f.w)->isVisible());
        QCOMPARE(menuTitles(f.w), mainMenus);
        QVERIFY(f.prompt.messages.isEmpty());
    }

    // The pad's Close menu item hides the pad and brings back the editor and the main menus.
    void closeCalculatorAndPickingANote() {
        AttachmentFixture f({{"Alpha", "body"}, {"Beta", "more"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        padAction(f.w, "MnuCloseClose")->trigger();
        QVERIFY(!padShown(f.w));
        QVERIFY(editorPane(f.w)->isVisible());
        QCOMPARE(menuTitles(f.w), mainMenus);
        // Picking a note takes the slot back for the editor; the pad keeps its state.
        f.w.menuAction("MnuOptionsTools")->trigger();
        // A result is computed before a note is picked, so the later display check proves the
        // hidden pad kept its state.
        typeKeys("7*6\n");
        f.pick(1);
        QVERIFY(!padShown(f.w));
        QVERIFY(editorPane(f.w)->isVisible());
        QCOMPARE(menuTitles(f.w), mainMenus);
        f.w.menuAction("MnuOptionsTools")->trigger();
        QCOMPARE(display(f.w), QStringLiteral("42  "));
        // The appearance pane takes the slot too.
        f.w.menuAction("MnuOptionsView")->trigger();
        QVERIFY(!padShown(f.w));
        QCOMPARE(menuTitles(f.w), mainMenus);
    }

    // Closing the window while the pad is shown still reaches the window's exit path, which sets
    // the exiting flag.
    void closeBoxWhileThePadIsShown() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        f.w.close();
        QVERIFY(f.w.exiting);
    }

    // Keys are applied left to right with no operator precedence, so 2+3*4 is (2+3)*4 = 20.
    // Results show up to 15 significant digits and switch to exponent form at 1E+15. A leading
    // zero is dropped from 0.5, and letters, spaces and % are ignored.
    void keyboard_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left to right") << "2+3*4\n"
                                       << "20";
        QTest::newRow("one third") << "1/3\n"
                                   << "0.333333333333333";
        QTest::newRow("exponent form") << "100000000*10000000\n"
                                       << "1E+15";
        QTest::newRow("point") << "0.5"
                               << ".5";
        QTest::newRow("other keys do nothing") << "4a b%"
                                               << "4";
    }
    // The display label adds two trailing spaces and the entry box adds one, while Copy Result
    // puts the bare number on the clipboard.
    void keyboard() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        QCOMPARE(display(f.w), QStringLiteral("0  "));
        typeKeys(keys);
        QCOMPARE(display(f.w), shown + "  ");
        QCOMPARE(control<QLineEdit>(f.w, "CalcText1")->text(), shown + " ");
        padAction(f.w, "MnuCopyResult")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    }

    // On a desktop whose numbers take a decimal comma the comma key types it, the point key
    // too, and results are shown with it and without trailing zeros.
    void keyboardInTheLocale_data() {
        // Each row pairs a locale with keys and the expected result. Under en_US the comma key is
        // ignored, so 12,5*2 is read as 125*2 = 250.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de comma") << "de_DE"
                                  << "12,5*2\n"
                                  << "25";
        QTest::newRow("de point") << "de_DE"
                                  << "12.5*4\n"
                                  << "50";
        QTest::newRow("fr fraction") << "fr_FR"
                                     << "1/4\n"
                                     << "0,25";
        QTest::newRow("es sum") << "es_ES"
                                << "0,1+0,2\n"
                                << "0,3";
        QTest::newRow("pt_BR entry") << "pt_BR"
                                     << "3,75"
                                     << "3,75";
        QTest::newRow("en comma ignored") << "en_US"
                                          << "12,5*2\n"
                                          << "250";
    }
    void keyboardInTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        AttachmentFixture f({{"Alpha", "body"}});
        // The default locale is set before the window is shown and the pad opened, and the pad's
        // decimal handling follows it.
        QLocale::setDefault(QLocale(locale));
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        // The decimal button's label is the locale's decimal separator.
        QCOMPARE(control<QToolButton>(f.w, "CalcDecimal")->text(), QLocale(locale).decimalPoint());
        typeKeys(keys);
        QCOMPARE(display(f.w), shown + "  ");
        padAction(f.w, "MnuCopyResult")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    }

    // Two sums one after the other: the second does not carry the first's result.
    void numberAfterAResultStartsANewSum() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        typeKeys("7+8\n");
        QCOMPARE(display(f.w), QStringLiteral("15  "));
        typeKeys("5+5\n");
        QCOMPARE(display(f.w), QStringLiteral("10  "));
        // A digit typed after a result starts a new sum. Reset then clears the calculation list,
        // and the same sum gives 15 again.
        control<QPushButton>(f.w, "Command7")->click();  // "Reset"
        typeKeys("7+8\n");
        QCOMPARE(display(f.w), QStringLiteral("15  "));
    }

    // "=" (on the main keys or the numeric keypad) computes exactly as Enter does.
    void equalsKeyComputesAsEnter_data() {
        // Each row gives a key code, the event's text and whether the keypad modifier is set; both
        // Enter keys carry a carriage return as their text.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << true;
        QTest::newRow("=") << int(Qt::Key_Equal) << "=" << false;
        QTest::newRow("keypad =") << int(Qt::Key_Equal) << "=" << true;
    }
    void equalsKeyComputesAsEnter() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        typeKeys("7*6");
        QWidget* box = QApplication::focusWidget();
        const Qt::KeyboardModifiers mods = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        // The press and release are built by hand so the keypad modifier and the text are exactly
        // the row's, then sent straight to the entry box.
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        QCOMPARE(display(f.w), QStringLiteral("42  "));
        // The history holds the same lines as after Enter.
        Calculator byEnter;
        for (QChar c : QStringLiteral("7*6\r")) byEnter.key(c);
        QCOMPARE(f.w.toolsPad()->calculator().history(), byEnter.history());
        // Focus stays on the entry box after the equals key.
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Backspace drops the last digit and Escape clears the display to 0. Enter with nothing
    // entered then leaves the display at 0.
    void escapeAndBackspace() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        typeKeys("123");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(display(f.w), QStringLiteral("12  "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(display(f.w), QStringLiteral("0  "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // the keypad's Enter
        QCOMPARE(display(f.w), QStringLiteral("0  "));
    }

    // Each row names a pad control by object name and gives the tooltip it must carry.
    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("square") << "CalcSquare"
                                << "Square";
        QTest::newRow("root") << "CalcRoot"
                              << "Square Root";
        QTest::newRow("M-") << "CalcMemClear"
                            << "Clear memory";
        QTest::newRow("M+") << "CalcMemPlus"
                            << "Add to memory";
        QTest::newRow("MR") << "CalcPasteMemory"
                            << "Paste memory";
        QTest::newRow("divide") << "CalcDivide"
                                << "Divide";
        QTest::newRow("multiply") << "CalcMultiply"
                                  << "Multiply";
        QTest::newRow("subtract") << "CalcSubstract"
                                  << "Subtract";
        QTest::newRow("add") << "CalcAdd"
                             << "Add";
        QTest::newRow("equal") << "CalcEqual"
                               << "Equal";
        QTest::newRow("transfer") << "Command6"
                                  << "Transfer selection to calculator";
        QTest::newRow("reset") << "Command7"
                               << "Clear calculation list";
        QTest::newRow("copy") << "Command2"
                              << "Copy selected calculation";
        QTest::newRow("print") << "CalcPadPrint"
                               << "Print calculation output";
        QTest::newRow("memory") << "Label1"
                                << "Memory contents";
    }
    // Each control must exist under the pad, carry its tooltip and be visible while the calculator
    // tab is current.
    void buttons() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        QWidget* w = f.w.toolsPad()->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), tip);
        QVERIFY(w->isVisible());
    }

    void keypadButtonsAndMemory() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        // The lambda clicks a keypad button through its QToolButton.
        auto click = [&f](const char* name) { control<QToolButton>(f.w, name)->click(); };
        for (const char* b : {"Calc1", "Calc2", "CalcAdd", "Calc3", "CalcEqual"}) click(b);
        QCOMPARE(display(f.w), QStringLiteral("15  "));
        // After a button the keys still drive the calculator.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CalcText1"));
        // Until something is stored, the memory label shows Empty after eight spaces. After M+ it
        // shows the bare value, both as its text and as its tooltip.
        QCOMPARE(control<QLabel>(f.w, "Label1")->text(), QStringLiteral("        Empty"));
        click("CalcMemPlus");
        QCOMPARE(control<QLabel>(f.w, "Label1")->text(), QStringLiteral("15"));
        QCOMPARE(control<QLabel>(f.w, "Label1")->toolTip(), QStringLiteral("15"));
        padAction(f.w, "MnuEditCopyMemory")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15"));
        click("CalcMemClear");
        padAction(f.w, "MnuEditCopyMemory")->trigger();
        // Once memory is cleared, Copy Memory puts the word Empty on the clipboard instead of a
        // number.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Empty"));
        click("Command1");
        // The square root of -4 fills the display with an error message padded with five spaces,
        // not a number.
        for (const char* b : {"CalcSubstract", "Calc4", "CalcRoot"}) click(b);
        QCOMPARE(display(f.w), QStringLiteral("System limit exceeded     "));
    }

    // The history lists the title, a blank line, each operand right-aligned after its operator, a
    // dashed rule, the result and a closing blank line.
    void historyLines() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        typeKeys("-5+2\n");
        auto* list = control<QListView>(f.w, "List1");
        const QStringList lines = [&] {
            QStringList out;
            for (int i = 0; i < list->model()->rowCount(); ++i)
                out << list->model()->index(i, 0).data().toString();
            return out;
        }();
        QCOMPARE(lines, (QStringList{"    Calculation History", "", "   +                  -5",
                                     "   +                   2", "   ---------------------",
                                     "   =                  -3", ""}));
        // Copy Selection with nothing chosen copies 0.
        control<QPushButton>(f.w, "Command2")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0"));
        // A click on the result line, then copy and transfer.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(5, 0)).center());
        control<QPushButton>(f.w, "Command2")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-3"));
        // Row 4 is the dashed rule, which holds no number.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(4, 0)).center());
        // Copying the rule line copies 0 and leaves TransferValue at -3, the last number read from
        // a line.
        padAction(f.w, "MnuCopyList")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0"));  // the rule line
        QCOMPARE(f.w.toolsPad()->calculator().TransferValue,
                 -3.0);  // the rule holds no number
        // Transfer puts TransferValue in the display and returns focus to the entry box.
        control<QToolButton>(f.w, "Command6")->click();
        QCOMPARE(display(f.w), QStringLiteral("-3  "));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CalcText1"));
        // Reset leaves only the title and its blank line, and sets TransferValue back to zero.
        control<QPushButton>(f.w, "Command7")->click();
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(f.w.toolsPad()->calculator().TransferValue, 0.0);
    }

    // The calendar's buttons stay hidden on the calculator tab and appear once tab 1 is current.
    void calendarTab() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        ToolsPane* pad = f.w.toolsPad();
        auto* next = control<QPushButton>(f.w, "Command3");
        QVERIFY(next->isHidden());
        pad->setCurrentTab(1);
        for (const char* b : {"Command3", "Command4", "Command8", "CalendarPrint"})
            QVERIFY2(control<QPushButton>(f.w, b)->isVisible(), b);
        QCOMPARE(control<QPushButton>(f.w, "Command3")->text(), QStringLiteral("Next Month"));
        QCOMPARE(control<QPushButton>(f.w, "Command4")->text(), QStringLiteral("Next Year"));
        QCOMPARE(control<QPushButton>(f.w, "Command8")->text(), QStringLiteral("Reset"));
        QCOMPARE(control<QPushButton>(f.w, "CalendarPrint")->text(), QStringLiteral("Print"));
        QCOMPARE(control<QTabWidget>(f.w, "SSTab1")->tabText(0), QStringLiteral("Calculator"));
        QCOMPARE(control<QTabWidget>(f.w, "SSTab1")->tabText(1), QStringLiteral("Calendar"));

        // Six months are shown from the given date, each keeping the 31st where its month has it
        // and taking the month's last day otherwise.
        pad->resetMonths(QDate(2027, 1, 31));
        QCOMPARE(pad->shownMonths(),
                 (QList<QDate>{QDate(2027, 1, 31), QDate(2027, 2, 28), QDate(2027, 3, 31),
                               QDate(2027, 4, 30), QDate(2027, 5, 31), QDate(2027, 6, 30)}));
        next->click();
        next->click();
        // Two months on from 31 January is 31 March: February's short month does not stick.
        QCOMPARE(pad->shownMonths().first(), QDate(2027, 3, 31));
        // Next Year moves every shown month on by a year, so the first is 31 March 2028 and the
        // second calendar selects 30 April 2028.
        control<QPushButton>(f.w, "Command4")->click();
        QCOMPARE(pad->shownMonths().first(), QDate(2028, 3, 31));
        QCOMPARE(control<QCalendarWidget>(f.w, "Calendar2")->selectedDate(), QDate(2028, 4, 30));
        control<QPushButton>(f.w, "Command8")->click();
        // Reset goes back to today's date.
        QCOMPARE(pad->shownMonths().first(), QDate::currentDate());

        // Back on the calculator tab the buttons go and the keys return to the calculator.
        pad->setCurrentTab(0);
        QVERIFY(next->isHidden());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CalcText1"));
    }

    // Today's day is marked in the month that holds today, and no day in the other months.
    void onlyTodaysMonthMarksADay() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        ToolsPane* pad = f.w.toolsPad();
        pad->setCurrentTab(1);
        // Room for six months (the tab control is 100 twips smaller than the pad each way).
        auto* tab = control<QTabWidget>(f.w, "SSTab1");
        // The pad is resized so the tab control gets 11010 by 8250 twips. The pad's current margin
        // around the tab is added on top.
        pad->resize(twipsToPx(11010) + (pad->width() - tab->width()),
                    twipsToPx(8250) + (pad->height() - tab->height()));
        QCOMPARE(pad->monthsShown(), 6);
        pad->resetMonths(QDate::currentDate());
        // The marked day is painted in the highlight colour of the window's own palette.
        const QColor mark = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
        // Counts the pixels of exactly the highlight colour in a grab of a calendar's day grid.
        // More than 20 counts as a marked day and fewer than 20 as none.
        const auto markedPixels = [&](const char* name) {
            auto* days = control<QCalendarWidget>(f.w, name)->findChild<QAbstractItemView*>();
            const QImage image = days->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == mark;
            return n;
        };
        QVERIFY(markedPixels("Calendar1") > 20);
        for (const char* name : {"Calendar2", "Calendar3", "Calendar4", "Calendar5", "Calendar6"})
            QVERIFY2(markedPixels(name) < 20, name);
        // Paged a month on, no calendar holds today, so none marks a day.
        control<QPushButton>(f.w, "Command3")->click();
        QVERIFY(markedPixels("Calendar1") < 20);
        control<QPushButton>(f.w, "Command8")->click();  // "Reset": today again
        QVERIFY(markedPixels("Calendar1") > 20);
    }

    // Each row gives a tab size in twips and the months expected. A height of 3990 fits one month,
    // 6000 two and 8250 three, and a width of 11010 adds a second column.
    void calendarLayoutBySize_data() {
        QTest::addColumn<QSize>("tabTwips");
        QTest::addColumn<int>("months");
        QTest::newRow("short: one") << QSize(9000, 3990) << 1;
        QTest::newRow("6000 high: two") << QSize(9000, 6000) << 2;
        QTest::newRow("8250 high: three") << QSize(9000, 8250) << 3;
        QTest::newRow("8250 high, 11000 wide: six") << QSize(11010, 8250) << 6;
    }
    void calendarLayoutBySize() {
        QFETCH(QSize, tabTwips);
        QFETCH(int, months);
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        ToolsPane* pad = f.w.toolsPad();
        pad->setCurrentTab(1);
        // The tab control is 100 twips smaller than the pad each way.
        auto* tab = control<QTabWidget>(f.w, "SSTab1");
        pad->resize(twipsToPx(tabTwips.width()) + (pad->width() - tab->width()),
                    twipsToPx(tabTwips.height()) + (pad->height() - tab->height()));
        // This confirms the tab got exactly the row's height, so the month count is tested at the
        // intended size.
        QCOMPARE(pxToTwips(tab->height()), tabTwips.height());
        QCOMPARE(pad->monthsShown(), months);
        // The Next Month button must sit right of the rightmost calendar. Calendar4 starts the
        // second column when six months show; otherwise Calendar1 is in the only column.
        const int right = control<QCalendarWidget>(f.w, months == 6 ? "Calendar4" : "Calendar1")
                              ->geometry()
                              .right();
        QVERIFY(control<QPushButton>(f.w, "Command3")->geometry().left() > right);
    }

    void historyPrintOut() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        typeKeys("12/3\n");
        auto* list = control<QListView>(f.w, "List1");
        // Row 2 is the line that holds the first operand, 12. Clicking it sets the selection and
        // TransferValue that are checked after printing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(2, 0)).center());
        const QString pdf = f.env.path("history.pdf");
        // The fixture's print dialog takes the next queued path, so the history prints to this
        // PDF, which is read back below.
        f.prompt.printFiles << pdf;
        control<QPushButton>(f.w, "CalcPadPrint")->click();
        QCOMPARE(f.prompt.printDialogs, 1);
        QVERIFY(f.prompt.messages.isEmpty());
        const QString text = pdfText(pdf);
        for (const char* s : {"Calculation History", "12", "/", "3", "=", "4", "Notes"})
            QVERIFY2(text.contains(QLatin1String(s)), s);
        // The Notes rule is the text's longest run of underscores: 95.
        QCOMPARE(longestUnderscoreRun(text), 95);
        // The buffer starts with two newlines and joins the history lines with a newline and five
        // spaces. Four blank lines come before the indented Notes heading and its rule.
        QCOMPARE(f.w.toolsPad()->printBuffer(),
                 QStringLiteral("\n\n     ") +
                     f.w.toolsPad()->calculator().history().join("\n     ") +
                     QStringLiteral("\n\n\n\n\n     Notes\n     ") + QString(95, '_'));
        // Reading the history for the print-out moved neither the selection nor the transfer.
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(f.w.toolsPad()->calculator().TransferValue, 12.0);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CalcText1"));
        // In the fixed-pitch font the numbers line up at the right.
        const QList<PdfWord> words = pdfWords(pdf);
        double right12 = 0, right4 = 0;
        for (const PdfWord& w : words) {
            if (w.text == "12") right12 = w.box.right();
            if (w.text == "4") right4 = w.box.right();
        }
        QVERIFY(right12 > 0 && qAbs(right12 - right4) < 0.5);
        // Reset empties the print buffer.
        control<QPushButton>(f.w, "Command7")->click();
        QCOMPARE(f.w.toolsPad()->printBuffer(), QString());
    }

    void padPrintsByTab() {
        AttachmentFixture f({{"Alpha", "note body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        const QString history = f.env.path("tab0.pdf");
        const QString calendar = f.env.path("tab1.pdf");
        const QString note = f.env.path("note.pdf");
        // The paths are queued in order, and each print dialog takes the next one: the history,
        // then the calendar, then the note.
        f.prompt.printFiles << history << calendar << note;
        // The toolbar's "print" prints the shown tab.
        f.w.toolbarAction("print")->trigger();
        QVERIFY(pdfText(history).contains("Calculation History"));
        f.w.toolsPad()->setCurrentTab(1);
        f.w.toolbarAction("print")->trigger();
        // The calendar tab prints as one page holding one image.
        QCOMPARE(pdfPages(calendar), 1);
        QCOMPARE(pdfImageCount(calendar), 1);
        // The calendar page holds the pad as shown: its tabs and month calendars.
        const QImage page = pdfPageImage(calendar, 1);
        QVERIFY(!page.isNull());
        // The main window's "Print Current Record" always prints the note; its menu comes back
        // once the pad closes.
        f.w.toolsPad()->setCurrentTab(0);
        padAction(f.w, "MnuCloseClose")->trigger();
        f.w.menuAction("MnuFilePrint")->trigger();
        QVERIFY(pdfText(note).contains("note body"));
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void padPrintFailuresAreReported() {
        AttachmentFixture f({{"Alpha", "body"}});
        showWindow(f);
        f.w.menuAction("MnuOptionsTools")->trigger();
        // The paths point into a directory named none, which the test does not create, so each
        // print fails and reports a Printer Error message.
        f.prompt.printFiles << f.env.path("none/a.pdf") << f.env.path("none/b.pdf");
        control<QPushButton>(f.w, "CalcPadPrint")->click();
        QCOMPARE(f.prompt.lastTitle(), QStringLiteral("Printer Error"));
        f.w.toolsPad()->setCurrentTab(1);
        control<QPushButton>(f.w, "CalendarPrint")->click();
        QCOMPARE(f.prompt.messages.size(), 2);
        // A cancelled dialog prints nothing and says nothing.
        const QString pdf = f.env.path("cancelled.pdf");
        // A false answer makes the next print dialog cancel, so its path is never written.
        f.prompt.printAnswers << false;
        f.prompt.printFiles << pdf;
        control<QPushButton>(f.w, "CalendarPrint")->click();
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(f.prompt.messages.size(), 2);
    }
};

QTEST_MAIN(TestCalcPad)
#include "tst_tools_pane.moc"
