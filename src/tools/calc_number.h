#pragma once
// The calculator's numbers as text and back. Inside the calculator "." is the decimal point
// whatever the locale; what it shows uses the locale's (localCalcText).

#include <QString>
#include <optional>

namespace kavrix {

// At most 15 significant digits, no trailing zeros; a decimal exponent below -4 or from 15 up
// is written in exponent form with a sign and at least two digits: 0.333333333333333, 1E+15,
// 1.5E-07. Infinity and NaN have no text and give "0" (the calculator never holds them).
QString calcNumberText(double value);

// `text` (a number text, a history line) with its decimal points written as `decimalPoint`.
QString localCalcText(const QString& text, const QString& decimalPoint);

// The text with the blanks around it ignored, read as a finite number; nullopt for a text that
// is not one (empty, a lone "-" or ".", two decimal points, any other character).
std::optional<double> calcNumber(const QString& text);

// Reads a number from the start of a text as the copy commands do: blanks anywhere are
// skipped, reading stops at the first character that can not continue the number, and a text
// without a number gives 0.
double leadingNumber(const QString& text);

}  // namespace kavrix
