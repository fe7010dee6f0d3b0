#include "terminal_text.h"

namespace kavrix::cli {

namespace {

constexpr char Replacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at text[i] (1 to 4), or 0 when the bytes there
// are not one: a stray continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF or a cut sequence.
int sequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char b = p[0];
    if (b < 0x80) return 1;
    int length;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;   // overlong
        if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;   // overlong
        if (b == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (int k = 2; k < length; ++k)
        if (p[k] < 0x80 || p[k] > 0xBF) return 0;
    return length;
}

}  // namespace

QByteArray terminalSafe(const QByteArray& text, LineBreaks lineBreaks) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    const qsizetype n = text.size();
    QByteArray out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        const int length = sequenceLength(p + i, n - i);
        bool control;
        if (length == 1)
            control = (b < 0x20 || b == 0x7F) &&
                      !(lineBreaks == LineBreaks::Keep && (b == '\n' || b == '\t'));
        else
            control = length == 0 || (b == 0xC2 && p[i + 1] <= 0x9F);  // C1: U+0080..U+009F
        if (control)
            out += Replacement;
        else
            out.append(text.constData() + i, length);
        i += length == 0 ? 1 : length;
    }
    return out;
}

}  // namespace kavrix::cli
