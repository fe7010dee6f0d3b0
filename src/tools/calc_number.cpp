/*
 * Turns calculator numbers into text and back without depending on the C library's locale.
 * calcNumberText shows up to 15 significant digits, in fixed form for exponents from -4 to 14 and
 * in E notation outside that range. localCalcText then swaps in a local decimal point. calcNumber
 * accepts only a plain decimal form, and leadingNumber leniently extracts the number at the start
 * of a text before handing it to calcNumber.
 */
#include "calc_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kavrix {

QString calcNumberText(double value) {
    // NaN, infinities and both zeros print as "0", so a negative zero never shows as "-0".
    if (!std::isfinite(value) || value == 0.0) return QStringLiteral("0");
    // std::to_chars, not printf: printf writes the decimal point of the C library's locale,
    // which a desktop in German or French sets to a comma.
    char buf[64];
    // 15 significant digits, rounded once; the exponent is read after rounding so that
    // 999999999999999.9 counts as 1E+15.
    const std::to_chars_result sciEnd =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const QString sci = QString::fromLatin1(buf, sciEnd.ptr - buf);
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    // 1234.5 gives "1.23450000000000e+03": exponent 3, mantissa "1.23450000000000".
    const int exponent = sci.mid(e + 1).toInt();
    QString mantissa = sci.left(e);
    auto dropZeros = [](QString s) {
        if (!s.contains(QLatin1Char('.'))) return s;
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        return s;
    };
    // 1.5e-5 gives "1.5E-05": trailing zeros are dropped and the exponent has at least two digits.
    if (exponent < -4 || exponent >= 15) {
        const QString sign = exponent < 0 ? QStringLiteral("-") : QStringLiteral("+");
        return dropZeros(mantissa) + QLatin1Char('E') + sign +
               QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    const std::to_chars_result fixedEnd =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 14 - exponent);
    return dropZeros(QString::fromLatin1(buf, fixedEnd.ptr - buf));
}

QString localCalcText(const QString& text, const QString& decimalPoint) {
    // Only the point is replaced; the text has no grouping separators, and E notation keeps its
    // sign and digits.
    if (decimalPoint == QLatin1String(".")) return text;
    QString out = text;
    return out.replace(QLatin1Char('.'), decimalPoint);
}

std::optional<double> calcNumber(const QString& text) {
    // Characters outside Latin-1 become '?' and fail the checks below.
    const QByteArray t = text.trimmed().toLatin1();
    if (t.isEmpty()) return std::nullopt;
    // Only the plain decimal forms: sign, digits with at most one point, an exponent.
    qsizetype i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    int digits = 0, points = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.')
            ++points;
        else
            break;
    }
    // "." alone and "1.2.3" fail, while "5." and ".5" pass.
    if (digits == 0 || points > 1) return std::nullopt;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return std::nullopt;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const qsizetype expStart = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        // An 'e' with no digits after it, or anything after the exponent, fails.
        if (i == expStart || i != t.size()) return std::nullopt;
    }
    const char* begin = t.constData();
    // from_chars rejects a leading '+', so it is skipped; a minus sign stays.
    if (*begin == '+') ++begin;
    double v = 0;
    const auto [end, ec] = std::from_chars(begin, t.constData() + t.size(), v);
    if (ec != std::errc() || end != t.constData() + t.size() || !std::isfinite(v))
        return std::nullopt;
    // A negative zero comes back as plain 0.
    return v == 0.0 ? 0.0 : v;
}

double leadingNumber(const QString& text) {
    QByteArray s;
    // Whitespace anywhere is dropped, so "1 2" reads as 12; a non-ASCII character becomes 0x7f,
    // which ends the number.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    qsizetype i = 0;
    QByteArray num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    int digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') num += s[i++], ++digits;
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') num += s[i++], ++digits;
    }
    // A text with no digit at its start, such as "abc" or "-.", gives 0.
    if (digits == 0) return 0;
    // 'd' and 'D' count as exponent letters and are written as 'e'; an exponent with no digits is
    // left out, so "3e+" reads as 3.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        QByteArray exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        const qsizetype start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp += s[j++];
        if (j > start) num += exp;
    }
    const std::optional<double> v = calcNumber(QString::fromLatin1(num));
    // A number calcNumber rejects, such as one out of range, gives 0.
    return v ? *v : 0;
}

}  // namespace kavrix
