/*
 * Holds the calculator's whole state and turns each key into a change of it. Digits build
 * EntryText, an operator folds it into Accumulator through the one PendingOp, and each step
 * appends right-aligned lines to the history tape. Texts are kept with "." as the decimal point,
 * read by calcNumber and written by calcNumberText; the accessors put in the locale's point only
 * as the text leaves. ResultShown tells whether the display holds a result rather than typed
 * digits, which decides whether the next digit starts a fresh calculation. In equals a failed step
 * shows "0"; in square and root it shows LimitMessage.
 */
#include "calculator.h"

#include <cmath>
#include <optional>

#include "tools/calc_number.h"

namespace kavrix {

const QString Calculator::LimitMessage = QStringLiteral("System limit exceeded   ");
const QString Calculator::EmptyMemory = QStringLiteral("        Empty");
// 24 characters, the width of a history line: a four-character marker followed by 20 characters
// for the number.
const QString Calculator::RuleLine = QStringLiteral("   ") + QString(21, QLatin1Char('-'));
const QString Calculator::HistoryHeading = QStringLiteral("    Calculation History");

namespace {
// The marker of a first operand before * or /: four blanks keep its number in the same column as
// the operator lines.
const QString kBlankMarker = QStringLiteral("    ");

QString text(double v) {
    return calcNumberText(v);
}

// Keeps a result a number: infinity and NaN count as a failed step.
std::optional<double> finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

// An empty decimal point falls back to ".", so key() and localCalcText always have a character to
// match; resetHistory puts the heading on the tape.
Calculator::Calculator(const QString& decimalPoint)
    : decimalPoint_(decimalPoint.isEmpty() ? QStringLiteral(".") : decimalPoint),
      memoryDisplay_(EmptyMemory) {
    resetHistory();
}

QString Calculator::display() const {
    return localCalcText(display_, decimalPoint_);
}

QString Calculator::memoryDisplay() const {
    return localCalcText(memoryDisplay_, decimalPoint_);
}

QStringList Calculator::history() const {
    // The stored lines already use ".", so they go out as they are; any other point needs each
    // line converted.
    if (decimalPoint_ == QLatin1String(".")) return history_;
    QStringList lines;
    lines.reserve(history_.size());
    for (const QString& l : history_) lines << localCalcText(l, decimalPoint_);
    return lines;
}

QString Calculator::historyLine(const QString& marker, const QString& number) {
    // Callers treat the empty line as a failed step. Example: marker "   +" and number "12.5" (4
    // characters) give the marker, 16 blanks and "12.5", 24 characters in all.
    if (number.size() > 20) return QString();
    return marker + QString(20 - number.size(), QLatin1Char(' ')) + number;
}

QString Calculator::withoutMarkers(QString line) {
    // "sqrt" goes before "sq" so that no "rt" is left. The subtract marker is taken as "- " with
    // its blank, so a minus sign right before a digit stays: "   -", blanks and "-5" leave "-5".
    for (const char* m : {"sqrt", "sq", "+", "- ", "/", "*", "="}) line.remove(QLatin1String(m));
    return line;
}

// ---- Entry --------------------------------------------------------------------------------

// A number typed while a result is shown, with no operator after it, starts a new calculation:
// the result is not carried into it.
void Calculator::startEntry() {
    // A result with no pending operator is what equals, square and root leave; typing then drops
    // the running result.
    if (PendingOp == NoOp && ResultShown == 1) {
        Accumulator = 0;
        ResultShown = 0;
    }
}

void Calculator::digit(int d) {
    // Digits outside 0..9 are ignored.
    if (d < 0 || d > 9) return;
    const QChar c = QChar(u'0' + d);
    // An entry of "0" means nothing typed yet, so the digit replaces it rather than adding a
    // leading zero.
    if (EntryText == QLatin1String("0")) {
        startEntry();
        EntryText = c;
    } else {
        // Only digits count toward the limit, so "-1.5" counts 2 of MaxEntryDigits; a digit past
        // the limit is dropped.
        int digits = 0;
        for (QChar ch : EntryText) digits += ch.isDigit();
        if (digits >= MaxEntryDigits) return;
        EntryText += c;
    }
    show(EntryText);
}

void Calculator::decimalPoint() {
    // From an empty entry the point starts the text "."; an entry that already has a point ignores
    // a second one.
    if (EntryText == QLatin1String("0")) {
        startEntry();
        EntryText = QStringLiteral(".");
    } else if (!EntryText.contains(QLatin1Char('.')))
        EntryText += QLatin1Char('.');
    show(EntryText);
}

void Calculator::backspace() {
    // A one-character entry ("7" or "-") goes back to "0", the empty entry; "-5" chops to "-".
    if (EntryText.size() <= 1)
        EntryText = QStringLiteral("0");
    else
        EntryText.chop(1);
    show(EntryText);
}

void Calculator::clear() {
    // Clears the calculation only; the memory and the history stay.
    Accumulator = 0;
    EntryText = QStringLiteral("0");
    PendingOp = NoOp;
    ResultShown = 0;
    show(QStringLiteral("0"));
}

// ---- Operators ----------------------------------------------------------------------------

bool Calculator::applyPending() {
    // A lone "-" or "." fails without any change. Accumulator is written only when the step
    // succeeds; dividing by zero or a result that is not finite leaves it as it was.
    const std::optional<double> operand = calcNumber(EntryText);
    if (!operand) return false;
    std::optional<double> r;
    switch (PendingOp) {
        case AddOp:
            r = finite(Accumulator + *operand);
            break;
        case SubtractOp:
            r = finite(Accumulator - *operand);
            break;
        case MultiplyOp:
            r = finite(Accumulator * *operand);
            break;
        case DivideOp:
            if (*operand == 0) return false;
            r = finite(Accumulator / *operand);
            break;
        default:
            return false;
    }
    if (!r) return false;
    // Turns a negative zero into plain 0, so that -1 * 0 is stored as 0, not -0.
    Accumulator = *r == 0.0 ? 0.0 : *r;
    return true;
}

void Calculator::addOrSubtract(Op op, const QString& marker) {
    if (PendingOp >= AddOp && PendingOp <= DivideOp) {
        // A pending operator is folded in first; when it fails, the running result stays as it was
        // and the new operator still takes over.
        applyPending();
    } else if (ResultShown != 1) {
        if (const std::optional<double> n = calcNumber(EntryText)) Accumulator = *n;
    }
    // After equals the result carries into the new operator, so its line shows the result;
    // otherwise it shows the typed operand. Example: 2 + 3 + writes a "+" line for 2 and one for 3
    // and shows 5.
    const QString operand = (PendingOp == NoOp && ResultShown == 1) ? text(Accumulator) : EntryText;
    history_ << historyLine(marker, operand);
    show(text(Accumulator));
    ResultShown = 1;
    PendingOp = op;
    EntryText = QStringLiteral("0");
}

void Calculator::add() {
    addOrSubtract(AddOp, QStringLiteral("   +"));
}

// After 5 * or with an empty calculation, the key starts a negative operand instead of
// subtracting; "2 + -" types a minus sign.
void Calculator::subtract() {
    // At the start of an operand the key types a minus sign.
    if (EntryText == QLatin1String("0") && (Accumulator == 0 || PendingOp != NoOp)) {
        startEntry();
        EntryText = QStringLiteral("-");
        show(EntryText);
        return;
    }
    addOrSubtract(SubtractOp, QStringLiteral("   -"));
}

void Calculator::multiplyOrDivide(Op op) {
    // "2 + 3 *" folds the addition, shows 5 and makes * the pending operator.
    if (PendingOp >= AddOp && PendingOp <= DivideOp) {
        applyPending();
        show(text(Accumulator));
        EntryText = QStringLiteral("0");
        PendingOp = NoOp;
        ResultShown = 1;
    }
    if (EntryText != QLatin1String("0")) {
        // A first operand: its line, and it becomes the running result. One that is not a
        // number (a lone "-" or ".") leaves the running result as it was.
        history_ << historyLine(kBlankMarker, EntryText);
        if (const std::optional<double> n = calcNumber(EntryText)) Accumulator = *n;
        PendingOp = op;
        EntryText = QStringLiteral("0");
        return;
    }
    // With nothing typed, the operator only replaces the pending one. A result shown stays on the
    // display: 5 * 3 = then * 2 = uses 15 and gives 30. Clearing ResultShown keeps that result
    // from being dropped when a digit follows.
    if (ResultShown == 0) show(QStringLiteral("0"));
    PendingOp = op;
    EntryText = QStringLiteral("0");
    ResultShown = 0;
}

void Calculator::multiply() {
    multiplyOrDivide(MultiplyOp);
}
void Calculator::divide() {
    multiplyOrDivide(DivideOp);
}

void Calculator::equals() {
    // ResultShown is set before the early return, so a digit typed after a lone "=" starts afresh.
    ResultShown = 1;
    if (PendingOp == NoOp) return;
    // Indexed by the Op value: AddOp 1 to DivideOp 4; NoOp never reaches this line.
    static const char* const markers[] = {"", "   +", "   -", "   *", "   /"};
    const QString marker = QLatin1String(markers[PendingOp]);
    // A failed step shows "0", clears the entry and drops the operator; the tape gets no lines
    // from applyPending's failure.
    auto fail = [this] {
        show(QStringLiteral("0"));
        EntryText = QStringLiteral("0");
        PendingOp = NoOp;
    };
    if (!applyPending()) return fail();
    const QString operandLine = historyLine(marker, EntryText);
    if (operandLine.isEmpty()) return fail();
    // The rule goes under the last operand and above the result, as on an adding machine's tape.
    history_ << operandLine << RuleLine;
    const QString resultLine = historyLine(QStringLiteral("   ="), text(Accumulator));
    if (resultLine.isEmpty()) return fail();
    // The empty line separates one calculation from the next on the tape.
    history_ << resultLine << QString();
    show(text(Accumulator));
    EntryText = QStringLiteral("0");
    PendingOp = NoOp;
}

void Calculator::squareOrRoot(bool root) {
    // Square and root act on the running result; only when it is 0 is the typed entry read, so 9
    // then √ from a cleared calculator gives 3.
    if (Accumulator == 0) {
        const std::optional<double> n = calcNumber(EntryText);
        if (!n) return show(LimitMessage);
        Accumulator = *n;
    }
    // "sqrt" and "  sq" are both four characters, the marker width.
    const QString first =
        historyLine(root ? QStringLiteral("sqrt") : QStringLiteral("  sq"), text(Accumulator));
    if (first.isEmpty()) return show(LimitMessage);
    history_ << first;
    if (root) {
        // For a root the rule is written before the sign check, so a negative number leaves its
        // line and the rule on the tape beside the limit message.
        history_ << RuleLine;
        if (Accumulator < 0) return show(LimitMessage);
        Accumulator = std::sqrt(Accumulator);
    } else {
        // Squaring 1E+200 gives infinity, which shows the limit message and leaves Accumulator as
        // it was.
        const std::optional<double> sq = finite(Accumulator * Accumulator);
        if (!sq) return show(LimitMessage);
        Accumulator = *sq;
        history_ << RuleLine;
    }
    const QString result = historyLine(QStringLiteral("   ="), text(Accumulator));
    if (result.isEmpty()) return show(LimitMessage);
    history_ << result << QString();
    show(text(Accumulator));
    EntryText = QStringLiteral("0");
    PendingOp = NoOp;
    // A shown result with no operator, so the next digit starts a new calculation.
    ResultShown = 1;
}

void Calculator::square() {
    squareOrRoot(false);
}
void Calculator::squareRoot() {
    squareOrRoot(true);
}

// ---- Memory -------------------------------------------------------------------------------

void Calculator::memoryPlus() {
    // A display without a number (a lone sign, the limit message) keeps the memory as it was.
    const std::optional<double> n = calcNumber(display_ + QLatin1Char(' '));
    // The memory then takes the displayed value, and memoryDisplay_ is rebuilt from it in
    // calcNumberText form.
    if (!n) return;
    MemoryValue = *n;
    memoryDisplay_ = text(MemoryValue);
}

void Calculator::memoryClear() {
    MemoryValue = 0;
    // refresh in the pad compares against EmptyMemory to show the translated word.
    memoryDisplay_ = EmptyMemory;
}

void Calculator::memoryRecall() {
    show(text(MemoryValue));
    // With digits already typed, the memory's value goes to the running result and the typed entry
    // stays; otherwise it becomes the entry, as though typed, after startEntry decides whether a
    // shown result is dropped.
    if (EntryText != QLatin1String("0")) {
        Accumulator = MemoryValue;
    } else {
        startEntry();
        EntryText = text(MemoryValue);
    }
}

bool Calculator::key(QChar c) {
    // The locale's point maps to "." only when it is one character; "." itself works in every
    // locale.
    if (decimalPoint_.size() == 1 && c == decimalPoint_.at(0)) c = QLatin1Char('.');
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        digit(u - u'0');
        return true;
    }
    switch (u) {
        case u'.':
            decimalPoint();
            return true;
        case u'+':
            add();
            return true;
        case u'-':
            subtract();
            return true;
        case u'*':
            multiply();
            return true;
        case u'/':
            divide();
            return true;
        case u'\r':
        case u'\n':
        case u'=':  // "=" computes as Enter does
            equals();
            return true;
        case 27:
            clear();
            return true;
        case 8:
            backspace();
            return true;
        default:
            return false;
    }
}

// ---- History ------------------------------------------------------------------------------

void Calculator::resetHistory() {
    // The heading and an empty line; the transfer value goes back to 0 with the lines it could
    // have come from.
    history_ = {HistoryHeading, QString()};
    TransferValue = 0;
}

void Calculator::pickLine(int index) {
    // An index off the tape is ignored; a line without a number (the heading, a rule, an empty
    // line) leaves the transfer value as it was.
    if (index < 0 || index >= history_.size()) return;
    if (const std::optional<double> n = calcNumber(withoutMarkers(history_.at(index))))
        TransferValue = *n;
}

void Calculator::transfer() {
    // Works as memoryRecall does, with the picked value in place of the memory's.
    show(text(TransferValue));
    if (EntryText != QLatin1String("0")) {
        Accumulator = TransferValue;
    } else {
        startEntry();
        EntryText = text(TransferValue);
    }
}

QString Calculator::copyTextOfLine(int index) const {
    if (index < 0 || index >= history_.size()) return QStringLiteral("0");
    // leadingNumber gives 0 for a line without a number, so the heading or a rule copies "0". The
    // number is written anew by calcNumberText, so a typed "2.50" copies as "2.5", with the
    // locale's point.
    return localCalcText(text(leadingNumber(withoutMarkers(history_.at(index)))), decimalPoint_);
}

}  // namespace kavrix
