/*
 * Converts between the UTF-8 texts held in memory and the bytes of a file in UTF-8 or
 * Windows-1252. Reading a single-byte file maps each byte through windows1252Char, and the output
 * is sized first so that it is filled in one pass. Writing goes the other way through
 * windows1252ByteOf, with charactersNotHeld listing what has no byte. storedSizeOf and cutToField
 * count a single-byte file in characters, since each takes one byte there. The ASCII checks test
 * eight bytes per step.
 */
#include "text_encoding.h"

#include <QList>
#include <cstring>

#include "codec.h"

namespace kavrix {

namespace {
// Windows-1252 0x80..0x9F; the undefined bytes map to the C1 control of the same number.
constexpr char16_t HighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t windows1252Char(unsigned char b) {
    // Bytes below 0x80 and from 0xA0 up are their own code point (0xE9 gives U+00E9); only 0x80 to
    // 0x9F go through the table.
    return (b >= 0x80 && b < 0xA0) ? char32_t(HighTable[b - 0x80]) : char32_t(b);
}

int utf8Length(char32_t c) {
    // U+00E9 takes 2 bytes, U+0800 takes 3.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9; the return is the position
// after the last byte written.
char* putUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// The character at `i` of valid UTF-8 text and its length; a stray byte counts as U+FFFD of
// length 1 (texts in memory are valid, this only keeps a bad one from running off).
char32_t nextChar(const unsigned char* p, qsizetype n, qsizetype i, int* len) {
    const unsigned char b = p[i];
    // Length from the lead byte: 0xxxxxxx gives one, 110xxxxx two, 1110xxxx three, 0xF0 and above
    // four; a continuation byte 10xxxxxx gives 0.
    int l = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    // A stray continuation byte, or a sequence cut by the end of the text, moves ahead one byte.
    if (l == 0 || i + l > n) {
        *len = 1;
        return b < 0x80 ? b : 0xFFFD;
    }
    char32_t c = l == 1 ? b : l == 2 ? (b & 0x1F) : l == 3 ? (b & 0x0F) : (b & 0x07);
    // Six bits come from each following byte: C3 A9 gives (0x03<<6)|0x29 = 0xE9.
    for (int k = 1; k < l; ++k) c = (c << 6) | (p[i + k] & 0x3F);
    *len = l;
    return c;
}
}  // namespace

bool isAscii(const char* p, qsizetype n) {
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        // Any byte with its top bit set makes the masked word nonzero; memcpy allows the read to
        // be unaligned.
        if (w & 0x8080808080808080ULL) return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) & 0x80) return false;
    return true;
}

bool isValidUtf8(const char* text, qsizetype n) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    qsizetype i = 0;
    while (i < n) {
        // ASCII runs go eight bytes at a time.
        if (i + 8 <= n) {
            quint64 w;
            std::memcpy(&w, p + i, 8);
            if (!(w & 0x8080808080808080ULL)) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int len;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        // 0xC0 and 0xC1 could only start overlong two-byte forms, so two-byte leads begin at 0xC2;
        // leads 0x80 to 0xC1 and 0xF5 to 0xFF fail.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) lo = 0xA0;  // overlong
            if (b == 0xED) hi = 0x9F;  // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) lo = 0x90;  // overlong
            if (b == 0xF4) hi = 0x8F;  // past U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails.
        if (i + len > n) return false;
        // Only the second byte has a narrowed range; later bytes just need the 10xxxxxx form.
        if (p[i + 1] < lo || p[i + 1] > hi) return false;
        for (int k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

qsizetype utf8SizeOfWindows1252(const char* p, qsizetype n) {
    // Starts at one byte per input byte and adds the extra bytes of each high byte: 0xE9 adds 1,
    // and a table entry that takes three UTF-8 bytes adds 2.
    qsizetype size = n;
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b >= 0x80) size += utf8Length(windows1252Char(b)) - 1;
    }
    return size;
}

void writeUtf8FromWindows1252(const char* p, qsizetype n, char* out) {
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b < 0x80)
            *out++ = char(b);
        else
            out = putUtf8(windows1252Char(b), out);
    }
}

QByteArray utf8FromWindows1252(const char* p, qsizetype n) {
    // All-ASCII text is the same in both encodings, so it is copied as it is.
    if (isAscii(p, n)) return QByteArray(p, n);
    // Sized exactly by utf8SizeOfWindows1252, so writeUtf8FromWindows1252 fills it with no growth.
    QByteArray out(utf8SizeOfWindows1252(p, n), Qt::Uninitialized);
    writeUtf8FromWindows1252(p, n, out.data());
    return out;
}

int windows1252ByteOf(char32_t c) {
    // ASCII and 0xA0 to 0xFF are the byte itself; other characters are looked up in the table, so
    // every entry, the C1 controls included, writes back its own byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int k = 0; k < 32; ++k)
        if (HighTable[k] == c) return 0x80 + k;
    return -1;
}

QString charactersNotHeld(const QByteArray& text, TextEncoding encoding) {
    QString missing;
    // UTF-8 holds every character, and both encodings hold ASCII.
    if (encoding == TextEncoding::Utf8 || isAscii(text.constData(), text.size())) return missing;
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    for (qsizetype i = 0; i < text.size();) {
        int len;
        const char32_t c = nextChar(p, text.size(), i, &len);
        i += len;
        if (windows1252ByteOf(c) >= 0) continue;
        const QString s = QString::fromUcs4(&c, 1);
        if (!missing.contains(s)) missing += s;
    }
    return missing;
}

void addCharactersNotHeld(QString& missing, const QString& more) {
    // Compared as code points, so a character stored as a surrogate pair counts as one.
    for (const uint c : more.toUcs4())
        if (!missing.toUcs4().contains(c)) {
            const char32_t ch = c;
            missing += QString::fromUcs4(&ch, 1);
        }
}

QByteArray fileBytesOf(const QByteArray& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 || isAscii(text.constData(), text.size())) return text;
    QByteArray out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    for (qsizetype i = 0; i < text.size();) {
        int len;
        const int b = windows1252ByteOf(nextChar(p, text.size(), i, &len));
        i += len;
        // A character with no byte becomes '?', so the output has one byte per character either
        // way.
        out.append(char(b >= 0 ? b : '?'));
    }
    return out;
}

QByteArray textOfFileBytes(const char* p, qsizetype n, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QByteArray(p, n) : utf8FromWindows1252(p, n);
}

qsizetype storedSizeOf(const QByteArray& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return text.size();
    // One byte per character: count the bytes that start one.
    qsizetype n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

QByteArray cutToField(const QByteArray& text, int width, TextEncoding encoding) {
    if (width <= 0) return QByteArray();
    if (encoding == TextEncoding::Utf8) return cutUtf8(text, width);
    // A text of at most `width` bytes has at most `width` characters, so it fits whole.
    if (text.size() <= width) return text;
    // A single-byte field of `width` bytes holds `width` characters.
    qsizetype chars = 0;
    // The cut falls at the lead byte of character width+1: with width 2, "aéb" (61 C3 A9 62) is
    // cut before 62, keeping 3 bytes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == width) return text.left(i);
        ++chars;
    }
    return text;
}

}  // namespace kavrix
