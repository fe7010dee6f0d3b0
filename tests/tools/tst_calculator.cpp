// The calculator engine driven by key sequences, and its number text.

#include <QtTest>
#include <clocale>

#include "tools/calc_number.h"
#include "tools/calculator.h"

using namespace kavrix;

namespace {
// Keys as typed, plus letters for the buttons without a key: q square, r square root,
// M "M+", m "M-", R "MR", C "CE" (Esc), < Backspace, = Enter.
void press(Calculator& c, const QString& keys) {
    // Each character is one press, in order.
    for (QChar k : keys) {
        switch (k.unicode()) {
            case u'q':
                c.square();
                break;
            case u'r':
                c.squareRoot();
                break;
            case u'M':
                c.memoryPlus();
                break;
            // 'm' calls memoryClear; memory() relies on it to bring MemoryValue to 0 and show
            // EmptyMemory.
            case u'm':
                c.memoryClear();
                break;
            case u'R':
                c.memoryRecall();
                break;
            case u'C':
                c.key(QChar(27));
                break;
            case u'<':
                c.key(QChar(8));
                break;
            case u'=':
                // '=' is sent as carriage return, the Enter key.
                c.key(QChar(u'\r'));
                break;
            default:
                // A rejected key fails the test, naming the key, and leaves press() so that the
                // rest of the keys are not pressed.
                QVERIFY2(c.key(k), qPrintable(QStringLiteral("key %1").arg(k)));
        }
    }
}

QString line(const char* marker, const char* number) {
    // For example, line("   +", "2") gives "   +                   2", 24 columns wide.
    return Calculator::historyLine(QLatin1String(marker), QLatin1String(number));
}
}  // namespace

// Each _data function feeds rows to the test of the same name; QFETCH reads a column by name and
// needs the type given to addColumn.
class TestCalculator : public QObject {
    Q_OBJECT
  private slots:
    void keySequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("accumulator");
        QTest::addColumn<QStringList>("lines");  // history after the heading and its empty line

        // The rule line separates a block's operands from its "=" line.
        const QString rule = Calculator::RuleLine;
        // Evaluated left to right without precedence: (2+3)*4 = 20. In these rows a first operand
        // followed by + or - carries that sign as its marker, and one followed by * or / carries a
        // blank marker.
        QTest::newRow("left to right") << "2+3*4="
                                       << "20" << 20.0
                                       << QStringList{line("   +", "2"), line("   *", "4"), rule,
                                                      line("   =", "20"), QString()};
        QTest::newRow("divide") << "12/3="
                                << "4" << 4.0
                                << QStringList{line("    ", "12"), line("   /", "3"), rule,
                                               line("   =", "4"), QString()};
        QTest::newRow("chained divide") << "6+3/2="
                                        << "4.5" << 4.5
                                        << QStringList{line("   +", "6"), line("   /", "2"), rule,
                                                       line("   =", "4.5"), QString()};
        // A number typed after a result starts a new calculation; an operator continues it.
        QTest::newRow("number after a result starts anew")
            << "5+3=7+"
            << "7" << 7.0 << QStringList{line("   +", "5"), line("   +", "3"), rule,
                                         line("   =", "8"), QString(),         line("   +", "7")};
        // Each "=" closes a block with the rule, the result and an empty line; the 5 typed next
        // opens a new block.
        QTest::newRow("two sums one after the other")
            << "7+8=5+5="
            << "10" << 10.0
            << QStringList{
                   line("   +", "7"), line("   +", "8"), rule, line("   =", "15"), QString(),
                   line("   +", "5"), line("   +", "5"), rule, line("   =", "10"), QString()};
        // The result 15 becomes the first operand of the next block, logged as "+ 15", and 15+5
        // gives 20.
        QTest::newRow("operator after a result continues")
            << "7+8=+5="
            << "20" << 20.0
            << QStringList{
                   line("   +", "7"),  line("   +", "8"), rule, line("   =", "15"), QString(),
                   line("   +", "15"), line("   +", "5"), rule, line("   =", "20"), QString()};
        // A point typed after a result starts a new entry, kept as typed (".5"), so .5+1 gives
        // 1.5.
        QTest::newRow("point after a result starts anew")
            << "2*3=.5+1="
            << "1.5" << 1.5
            << QStringList{
                   line("    ", "2"),  line("   *", "3"), rule, line("   =", "6"),   QString(),
                   line("   +", ".5"), line("   +", "1"), rule, line("   =", "1.5"), QString()};
        // After the result 0, "-" starts a negative number, not a subtraction: -3+1 gives -2.
        QTest::newRow("minus sign after a zero result starts anew")
            << "2-2=-3+1="
            << "-2" << -2.0
            << QStringList{
                   line("   -", "2"),  line("   -", "2"), rule, line("   =", "0"),  QString(),
                   line("   +", "-3"), line("   +", "1"), rule, line("   =", "-2"), QString()};
        // "4M C" stores 4 and clears the entry; R after the result 2 brings 4 in as a new first
        // operand, and 4+1 gives 5.
        QTest::newRow("memory recalled after a result starts anew")
            << "4M C 1+1= R+1="
            << "5" << 5.0
            << QStringList{
                   line("   +", "1"), line("   +", "1"), rule, line("   =", "2"), QString(),
                   line("   +", "4"), line("   +", "1"), rule, line("   =", "5"), QString()};
        QTest::newRow("multiply after equals starts anew")
            << "5+3=7*"
            << "7" << 7.0 << QStringList{line("   +", "5"), line("   +", "3"), rule,
                                         line("   =", "8"), QString(),         line("    ", "7")};
        // Dividing by zero shows 0, keeps 5 as the accumulator and writes neither rule nor result
        // line.
        QTest::newRow("divide by zero") << "5/0="
                                        << "0" << 5.0 << QStringList{line("    ", "5")};
        // After the failed division, '+' logs the 0 with a '+' marker and shows the unchanged 5.
        QTest::newRow("divide by zero then add")
            << "5/0+"
            << "5" << 5.0 << QStringList{line("    ", "5"), line("   +", "0")};
        // The second operator applies the empty entry, 0: 6*0 gives 0, while 6/0 fails as above
        // and leaves 6.
        QTest::newRow("multiply twice") << "6**"
                                        << "0" << 0.0 << QStringList{line("    ", "6")};
        QTest::newRow("divide twice") << "6//"
                                      << "6" << 6.0 << QStringList{line("    ", "6")};
        QTest::newRow("leading minus") << "-5+2="
                                       << "-3" << -3.0
                                       << QStringList{line("   +", "-5"), line("   +", "2"), rule,
                                                      line("   =", "-3"), QString()};
        // The root of a negative shows LimitMessage, keeps -4 and writes the sqrt line and the
        // rule but no result line.
        QTest::newRow("root of negative")
            << "-4r" << Calculator::LimitMessage << -4.0 << QStringList{line("sqrt", "-4"), rule};
        // Square root and square close their block at once, without "=".
        QTest::newRow("root") << "16r"
                              << "4" << 4.0
                              << QStringList{line("sqrt", "16"), rule, line("   =", "4"),
                                             QString()};
        QTest::newRow("square") << "12q"
                                << "144" << 144.0
                                << QStringList{line("  sq", "12"), rule, line("   =", "144"),
                                               QString()};
        // 99999999999999 squared is 9999999999999800000000000001; 15 significant digits give
        // 9.99999999999980E+27, shown without the trailing zero.
        QTest::newRow("square in exponent form")
            << "99999999999999q"
            << "9.9999999999998E+27" << 9.9999999999998e27
            << QStringList{line("  sq", "99999999999999"), rule,
                           line("   =", "9.9999999999998E+27"), QString()};
        QTest::newRow("one third") << "1/3="
                                   << "0.333333333333333" << 1.0 / 3
                                   << QStringList{line("    ", "1"), line("   /", "3"), rule,
                                                  line("   =", "0.333333333333333"), QString()};
        // 1e14 has 15 digits and stays in fixed form; 1e15 has 16 and switches to exponent form.
        QTest::newRow("fourteen digits")
            << "10000000*10000000="
            << "100000000000000" << 1e14
            << QStringList{line("    ", "10000000"), line("   *", "10000000"), rule,
                           line("   =", "100000000000000"), QString()};
        QTest::newRow("exponent form")
            << "100000000*10000000="
            << "1E+15" << 1e15
            << QStringList{line("    ", "100000000"), line("   *", "10000000"), rule,
                           line("   =", "1E+15"), QString()};
        // The point replaces the lone zero; with no operator pressed the accumulator stays 0 and
        // no history line is written.
        QTest::newRow("point replaces zero") << "0.5"
                                             << ".5" << 0.0 << QStringList{};
        // A second point is ignored, so the keys 1.2.3 give 1.23.
        QTest::newRow("one point only") << "1.2.3"
                                        << "1.23" << 0.0 << QStringList{};
        // The entry takes at most 15 characters: of 17 digits the first 15 stay.
        QTest::newRow("entry length bounded") << "12345678901234567"
                                              << "123456789012345" << 0.0 << QStringList{};
        QTest::newRow("backspace") << "123<<"
                                   << "1" << 0.0 << QStringList{};
        QTest::newRow("backspace to zero") << "1<"
                                           << "0" << 0.0 << QStringList{};
        // Esc sets the display and the accumulator back to 0, while the history keeps "+ 2".
        QTest::newRow("clear") << "2+3C"
                               << "0" << 0.0 << QStringList{line("   +", "2")};
        QTest::newRow("equals without operator") << "7="
                                                 << "7" << 0.0 << QStringList{};
        // The "-" after "+" starts an entry with no digit; "=" on it shows 0, keeps 5 and writes
        // no rule.
        QTest::newRow("lone minus operand fails equals")
            << "5+-="
            << "0" << 5.0 << QStringList{line("   +", "5")};
        // R puts the stored 7 into the entry, and '+' then logs it as the first operand.
        QTest::newRow("memory recall into entry") << "7M C R+"
                                                  << "7" << 7.0 << QStringList{line("   +", "7")};
    }
    void keySequences() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(double, accumulator);
        QFETCH(QStringList, lines);
        Calculator c;
        // Spaces in the rows only group keys for reading.
        keys.remove(QLatin1Char(' '));
        press(c, keys);
        QCOMPARE(c.display(), display);
        QCOMPARE(c.Accumulator, accumulator);
        // In every row the history opens with the heading and an empty line; the rows list only
        // what follows.
        QCOMPARE(c.history().mid(0, 2), (QStringList{Calculator::HistoryHeading, QString()}));
        QCOMPARE(c.history().mid(2), lines);
    }

    void historyLinesAre24Wide() {
        QCOMPARE(line("   +", "2"), QStringLiteral("   +                   2"));
        QCOMPARE(line("   +", "2").size(), 24);
        // A 4-character marker with 21 digits needs 25 columns, one more than fits, so the line
        // comes back empty.
        QCOMPARE(Calculator::historyLine(QStringLiteral("   ="), QString(21, QLatin1Char('1'))),
                 QString());
        QCOMPARE(Calculator::RuleLine, QStringLiteral("   ---------------------"));
    }

    void memory() {
        Calculator c;
        QCOMPARE(c.memoryDisplay(), QStringLiteral("        Empty"));
        press(c, QStringLiteral("2+3=M"));
        QCOMPARE(c.MemoryValue, 5.0);
        QCOMPARE(c.memoryDisplay(), QStringLiteral("5"));
        press(c, QStringLiteral("4*2=M"));
        // M stores the shown value rather than adding to memory: 8 replaces 5.
        QCOMPARE(c.MemoryValue, 8.0);  // replaced, not added
        // A display without a number leaves the memory as it was.
        press(c, QStringLiteral("C-M"));
        // "-" alone is no number, so M leaves the memory at 8.
        QCOMPARE(c.display(), QStringLiteral("-"));
        QCOMPARE(c.MemoryValue, 8.0);
        press(c, QStringLiteral("C-4rM"));
        QCOMPARE(c.display(), Calculator::LimitMessage);
        QCOMPARE(c.MemoryValue, 8.0);
        press(c, QStringLiteral("m"));
        QCOMPARE(c.MemoryValue, 0.0);
        QCOMPARE(c.memoryDisplay(), Calculator::EmptyMemory);
        // MR with a number typed: the typed entry stays, the running result is the memory.
        press(c, QStringLiteral("C6M3R"));
        QCOMPARE(c.display(), QStringLiteral("6"));
        QCOMPARE(c.EntryText, QStringLiteral("63"));
        QCOMPARE(c.Accumulator, 6.0);
    }

    void pickTransferAndCopy_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<double>("transfer");  // after a click on the line, starting from 42
        // History of "-5+2=": heading, empty, "   +  -5", "   +  2", rule, "   =  -3", empty.
        QTest::newRow("heading") << 0 << "0" << 42.0;
        QTest::newRow("empty line") << 1 << "0" << 42.0;
        QTest::newRow("negative operand") << 2 << "-5" << -5.0;
        QTest::newRow("operand") << 3 << "2" << 2.0;
        QTest::newRow("rule line") << 4 << "0" << 42.0;
        QTest::newRow("result") << 5 << "-3" << -3.0;
        QTest::newRow("no line") << -1 << "0" << 42.0;
        QTest::newRow("past the end") << 99 << "0" << 42.0;
    }
    void pickTransferAndCopy() {
        QFETCH(int, index);
        QFETCH(QString, copied);
        QFETCH(double, transfer);
        Calculator c;
        press(c, QStringLiteral("-5+2="));
        // Starting from 42 shows whether pickLine changed the value at all.
        c.TransferValue = 42;
        QCOMPARE(c.copyTextOfLine(index), copied);
        c.pickLine(index);
        QCOMPARE(c.TransferValue, transfer);
    }

    void transfer() {
        Calculator c;
        press(c, QStringLiteral("1/3="));
        // size - 2 is the "=" line, since each block ends with an empty line.
        c.pickLine(c.history().size() - 2);
        QCOMPARE(c.TransferValue, 1.0 / 3);
        c.transfer();
        QCOMPARE(c.display(), QStringLiteral("0.333333333333333"));
        QCOMPARE(c.EntryText, QStringLiteral("0.333333333333333"));
        press(c, QStringLiteral("*3="));
        // The entry holds only the 15 shown digits, so 0.333333333333333 * 3 gives
        // 0.999999999999999, not 1.
        QCOMPARE(c.display(), QStringLiteral("0.999999999999999"));
        // With a number typed the transfer becomes the running result.
        c.pickLine(2);  // "    1"
        press(c, QStringLiteral("7"));
        c.transfer();
        QCOMPARE(c.Accumulator, 1.0);
        QCOMPARE(c.EntryText, QStringLiteral("7"));
        // resetHistory zeroes the transfer value and leaves only the heading and the empty line.
        c.resetHistory();
        QCOMPARE(c.TransferValue, 0.0);
        QCOMPARE(c.history(), (QStringList{QStringLiteral("    Calculation History"), QString()}));
    }

    void otherKeysDoNothing() {
        Calculator c;
        // With the default decimal point, ',' is rejected like the letters and signs.
        for (QChar k : QStringLiteral("aZ ,x%^()")) QVERIFY(!c.key(k));
        QCOMPARE(c.display(), QStringLiteral("0"));
    }

    // The locale's decimal point is typed (the "." key types it too) and shown; the numbers
    // keep no trailing zeros in any locale.
    void localeKeySequences_data() {
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("resultLine");  // the last "=" line, empty for none
        // The decimal point handed to the constructor is the only locale input.
        QTest::newRow("en point") << "."
                                  << "12.5*4="
                                  << "50"
                                  << "50";
        // With '.', the ',' key does nothing, so the keys give 125*2 = 250.
        QTest::newRow("en comma does nothing") << "."
                                               << "12,5*2="
                                               << "250"
                                               << "250";
        // Under ',' the '.' key types the comma too, so 12.5*4 still gives 50.
        QTest::newRow("de point key") << ","
                                      << "12.5*4="
                                      << "50"
                                      << "50";
        QTest::newRow("de comma key") << ","
                                      << "12,5*2="
                                      << "25"
                                      << "25";
        QTest::newRow("de fraction") << ","
                                     << "1/4="
                                     << "0,25"
                                     << "0,25";
        QTest::newRow("fr one third") << ","
                                      << "1/3="
                                      << "0,333333333333333"
                                      << "0,333333333333333";
        // An entry with no operator writes no history, so there is no result line to check.
        QTest::newRow("es entry") << ","
                                  << "0,5"
                                  << ",5"
                                  << "";
        QTest::newRow("pt_BR square") << ","
                                      << "2,5q"
                                      << "6,25"
                                      << "6,25";
        // 0.00001/4 is 2.5e-6, below 0.0001, so it shows in exponent form with the comma.
        QTest::newRow("de exponent") << ","
                                     << "0,00001/4="
                                     << "2,5E-06"
                                     << "2,5E-06";
    }
    void localeKeySequences() {
        QFETCH(QString, decimalPoint);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, resultLine);
        Calculator c(decimalPoint);
        for (QChar k : keys) {
            // Here keys go to key() unchecked, since the point rows rely on some keys being
            // ignored.
            if (k == QLatin1Char('q'))
                c.square();
            else
                c.key(k == QLatin1Char('=') ? QChar(u'\r') : k);
        }
        QCOMPARE(c.display(), display);
        const QStringList h = c.history();
        // The last "=" line sits second from the end, before the block's empty line.
        const QString last = h.size() >= 2 ? h.at(h.size() - 2) : QString();
        if (!resultLine.isEmpty()) {
            QCOMPARE(last, line("   =", qPrintable(resultLine)));
            // Copy and transfer use the locale's decimal point, so the result text comes back
            // unchanged.
            QCOMPARE(c.copyTextOfLine(int(h.size()) - 2), resultLine);
            c.pickLine(int(h.size()) - 2);
            c.transfer();
            QCOMPARE(c.display(), resultLine);
        }
    }

    // The C library's number locale (a German or French desktop sets a comma) does not leak
    // into the calculator's numbers.
    void numberTextUnderACommaLocale() {
        // The old name is kept so the locale is reset before the QCOMPAREs; a failing QCOMPARE
        // returns early and would leave the comma locale set for later tests.
        const QByteArray before = setlocale(LC_NUMERIC, nullptr);
        // Either comma locale will do; with neither installed the test is skipped.
        if (!setlocale(LC_NUMERIC, "de_DE.UTF-8") && !setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
            QSKIP("no locale with a decimal comma is installed");
        const QString fifty = calcNumberText(50.0), half = calcNumberText(12.5),
                      tiny = calcNumberText(0.0000025);
        setlocale(LC_NUMERIC, before.constData());
        QCOMPARE(fifty, QStringLiteral("50"));
        QCOMPARE(half, QStringLiteral("12.5"));
        QCOMPARE(tiny, QStringLiteral("2.5E-06"));
    }

    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Numbers keep 15 significant digits with trailing zeros dropped; the tiny exponent form
        // needs two digits after the sign, as in "E-05". Negative zero, infinity and NaN all show
        // "0".
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("integer") << 20.0 << "20";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("fraction") << 4.5 << "4.5";
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("two thirds") << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("14 digits") << 1e14 << "100000000000000";
        QTest::newRow("1E+15") << 1e15 << "1E+15";
        // 999999999999999.9 rounds to 1e15 at 15 digits and so takes exponent form.
        QTest::newRow("rounds up to 1E+15") << 999999999999999.9 << "1E+15";
        QTest::newRow("largest fixed") << 999999999999999.0 << "999999999999999";
        QTest::newRow("1.5E-07") << 1.5e-7 << "1.5E-07";
        // 0.0001 stays in fixed form; 0.00001 switches to exponent form.
        QTest::newRow("0.0001") << 0.0001 << "0.0001";
        QTest::newRow("0.00001") << 0.00001 << "1E-05";
        QTest::newRow("large") << 1.23456789e300 << "1.23456789E+300";
        QTest::newRow("negative exponent form") << -2.5e20 << "-2.5E+20";
        // 15 significant digits keep four before the point and eleven after: 1234.56789012346.
        QTest::newRow("15 significant") << 1234.56789012345678 << "1234.56789012346";
        QTest::newRow("infinity") << qInf() << "0";
        QTest::newRow("nan") << qQNaN() << "0";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(calcNumberText(value), text);
    }

    void number_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // calcNumber accepts blanks around the number, a leading or trailing point and an
        // exponent, and rejects empty text, a lone sign or point, a comma, inner blanks, text,
        // infinity, NaN and values that overflow, such as 1E+999.
        QTest::newRow("plain") << "12" << true << 12.0;
        QTest::newRow("blanks around") << "  -3  " << true << -3.0;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("minus point") << "-.5" << true << -0.5;
        QTest::newRow("point last") << "5." << true << 5.0;
        QTest::newRow("exponent") << "1E+15" << true << 1e15;
        QTest::newRow("small exponent") << "1.5E-07" << true << 1.5e-7;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("limit message") << "System limit exceeded   " << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1E+999" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
    }
    void number() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const std::optional<double> n = calcNumber(text);
        QCOMPARE(n.has_value(), ok);
        if (ok) QCOMPARE(*n, value);
    }

    void leading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // leadingNumber skips blanks even inside the number, stops at the first other character
        // and gives 0 when no number starts the text.
        QTest::newRow("blanks skipped anywhere") << "  - 1 2 . 5 x" << -12.5;
        QTest::newRow("stops at letter") << "42abc" << 42.0;
        QTest::newRow("no number") << "Calculation History" << 0.0;
        QTest::newRow("hyphens") << "   ------" << 0.0;
        QTest::newRow("exponent") << "1E+15" << 1e15;
        QTest::newRow("empty") << "" << 0.0;
    }
    void leading() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }
};

// No QApplication is created; these tests use the calculator alone.
QTEST_APPLESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
