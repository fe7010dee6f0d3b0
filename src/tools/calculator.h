#pragma once
// The tools pad's calculator: four functions evaluated from left to right as they come (no
// precedence), square and square root, one memory and a history in the style of an adding
// machine's tape. Pure state and rules; the pad shows what this holds.

#include <QString>
#include <QStringList>

namespace kavrix {

class Calculator {
  public:
    enum Op : qint16 { NoOp = 0, AddOp = 1, SubtractOp = 2, MultiplyOp = 3, DivideOp = 4 };

    // The longest entry accepted: 15 digits, a sign and a point. Longer numbers could not be
    // read back exactly nor fit a history line.
    static constexpr int MaxEntryDigits = 15;
    static const QString LimitMessage;  // "System limit exceeded   "
    static const QString EmptyMemory;   // "        Empty"
    static const QString RuleLine;      // three blanks and 21 hyphens
    static const QString HistoryHeading;

    // `decimalPoint` is the locale's: the key that types it (besides ".") and the one shown.
    explicit Calculator(const QString& decimalPoint = QStringLiteral("."));

    // Keys and buttons.
    void digit(int d);
    void decimalPoint();
    void backspace();
    void clear();  // "CE", Esc
    void add();
    void subtract();
    void multiply();
    void divide();
    void equals();
    void square();
    void squareRoot();
    void memoryPlus();
    void memoryClear();
    void memoryRecall();
    // A typed character: digits, "." or the locale's decimal point, + - * /, Enter ('\r' or '\n')
    // or "=", Esc (27), Backspace (8). False for any other key, which does nothing.
    bool key(QChar c);

    // History.
    void resetHistory();
    // A click on history line `index`: its number becomes the transfer value when it has one.
    void pickLine(int index);
    void transfer();
    // The number that "Copy Selection" puts on the clipboard for line `index` ("0" for none).
    QString copyTextOfLine(int index) const;

    // What is shown, with the locale's decimal point. The display (the key box adds one blank,
    // the label two):
    QString display() const;
    // The memory display: "        Empty" or the memory's number.
    QString memoryDisplay() const;
    QStringList history() const;

    double Accumulator = 0;
    QString EntryText = QStringLiteral("0");
    qint16 PendingOp = NoOp;
    qint16 ResultShown = 0;
    double MemoryValue = 0;
    double TransferValue = 0;

    // A history line: the four-character marker and the number right-aligned in 20
    // characters; empty when the number is longer than 20 characters.
    static QString historyLine(const QString& marker, const QString& number);
    // A line's text with every marker taken out, as a click and the copy commands read it.
    static QString withoutMarkers(QString line);

  private:
    void startEntry();
    bool applyPending();
    void addOrSubtract(Op op, const QString& marker);
    void multiplyOrDivide(Op op);
    void squareOrRoot(bool root);
    void show(const QString& text) { display_ = text; }
    QString decimalPoint_;
    // Kept with "." as the decimal point; the accessors show the locale's.
    QString display_ = QStringLiteral("0");
    QString memoryDisplay_;
    QStringList history_;
};

}  // namespace kavrix
