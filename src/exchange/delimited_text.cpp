#include "delimited_text.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "store/codec.h"

namespace kavrix {

namespace {

// Finds the next CR or LF of a text from a position that only moves forward: one memchr per
// byte value, each run again only once its last find has been passed, so the text is scanned
// in bulk however its line ends are mixed.
class LineBreaks {
  public:
    LineBreaks(const char* begin, const char* end)
        : end_(end), cr_(find(begin, '\r')), lf_(find(begin, '\n')) {}
    // The first CR or LF at or after p (never before the last p asked), or the end.
    const char* next(const char* p) {
        if (cr_ < p) cr_ = find(p, '\r');
        if (lf_ < p) lf_ = find(p, '\n');
        return cr_ < lf_ ? cr_ : lf_;
    }

  private:
    const char* find(const char* p, char c) const {
        const void* hit = std::memchr(p, c, size_t(end_ - p));
        return hit ? static_cast<const char*>(hit) : end_;
    }
    const char* end_;
    const char* cr_;
    const char* lf_;
};

// The first CR or LF in [p, end), or the end: eight bytes at a time while none of them is one.
// For the short runs between the line breaks of a note's body, where a memchr call per run
// would cost more than the run.
const char* nextBreak(const char* p, const char* end) {
    constexpr quint64 Ones = 0x0101010101010101ULL, Highs = 0x8080808080808080ULL;
    // Whether a byte of w is zero (exact as a yes or no).
    const auto anyZero = [](quint64 w) { return (w - Ones) & ~w & Highs; };
    for (quint64 w; end - p >= 8; p += 8) {
        std::memcpy(&w, p, 8);
        if (anyZero(w ^ (Ones * '\r')) | anyZero(w ^ (Ones * '\n'))) break;
    }
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

// The end of the line break that starts at b (a CR LF is one).
const char* pastBreak(const char* b, const char* end) {
    return b + 1 + (*b == '\r' && b + 1 < end && b[1] == '\n');
}

}  // namespace

// ---- Export -------------------------------------------------------------------------------

namespace {
// Copies n bytes from `from` to `to` with every CR and LF, and every TAB when `tabs`, made a
// blank; returns how many CR and LF there were. One pass without branches, which the compiler
// turns into vector code.
qsizetype copyBlankingBreaks(const char* from, char* to, qsizetype n, bool tabs) {
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = from[i];
        const bool lineBreak = (c == '\r') | (c == '\n');
        breaks += lineBreak;
        to[i] = (lineBreak | (tabs & (c == '\t'))) ? ' ' : c;
    }
    return breaks;
}

// Whether every CR and LF of the n bytes at p is part of a CR LF, given how many there are.
bool onlyCrLfPairs(const char* p, qsizetype n, qsizetype breaks) {
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) pairs += (p[i] == '\r') & (p[i + 1] == '\n');
    return 2 * pairs == breaks;
}
}  // namespace

void appendDelimitedLine(QByteArray& line, const QByteArray& title, const QByteArray& body) {
    const qsizetype at = line.size();
    const qsizetype bodyAt = at + title.size() + 1;
    line.resize(bodyAt + body.size() + 2);
    char* const out = line.data();
    copyBlankingBreaks(title.constData(), out + at, title.size(), true);
    out[bodyAt - 1] = '\t';
    // A CR LF becomes two blanks, as each of its bytes does: a body whose line breaks are all
    // CR LF (as the editor stores them) is copied with its breaks blanked, in one pass.
    const qsizetype breaks = copyBlankingBreaks(body.constData(), out + bodyAt, body.size(), false);
    if (breaks == 0 || onlyCrLfPairs(body.constData(), body.size(), breaks)) {
        out[bodyAt + body.size()] = '\r';
        out[bodyAt + body.size() + 1] = '\n';
        return;
    }
    // A lone CR or LF grows into two blanks: the body in runs between its line breaks.
    line.resize(bodyAt);
    const char* p = body.constData();
    const char* const end = p + body.size();
    while (p < end) {
        const char* b = nextBreak(p, end);
        line.append(p, b - p);
        if (b == end) break;
        line.append("  ", 2);
        p = pastBreak(b, end);
    }
    line.append("\r\n", 2);
}

QByteArray delimitedLine(const QByteArray& title, const QByteArray& body) {
    QByteArray line;
    line.reserve(title.size() + body.size() + 4);
    appendDelimitedLine(line, title, body);
    return line;
}

// ---- Import -------------------------------------------------------------------------------

namespace {

// The length of the valid UTF-8 character at p (1 to 4), or 0 when none starts there.
int utf8CharAt(const unsigned char* p, qsizetype left) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    int n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (left < n || p[1] < lo || p[1] > hi) return 0;
    for (int i = 2; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return n;
}

// The end of the run of ASCII bytes from i: eight bytes at a time while none has its high bit.
qsizetype asciiRunEnd(const unsigned char* p, qsizetype i, qsizetype size) {
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    for (quint64 word; i + 8 <= size; i += 8) {
        std::memcpy(&word, p + i, 8);
        if (word & HighBits) break;
    }
    while (i < size && p[i] < 0x80) ++i;
    return i;
}

bool isValidUtf8(const QByteArray& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            i = asciiRunEnd(p, i, size);
            continue;
        }
        const int n = utf8CharAt(p + i, size - i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Windows-1252 bytes 0x80..0x9F; the five it leaves undefined keep their C1 code.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes of the UTF-8 form of a character of the Basic Multilingual Plane.
int utf8Length(char16_t u) {
    return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

// Writes the UTF-8 form of u at `out`; returns where it ends.
char* putUtf8(char* out, char16_t u) {
    if (u < 0x80) {
        *out++ = char(u);
    } else if (u < 0x800) {
        *out++ = char(0xC0 | (u >> 6));
        *out++ = char(0x80 | (u & 0x3F));
    } else {
        *out++ = char(0xE0 | (u >> 12));
        *out++ = char(0x80 | ((u >> 6) & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
    }
    return out;
}

}  // namespace

char16_t windows1252Char(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? Cp1252High[c - 0x80] : char16_t(c);
}

namespace {
// The UTF-8 form of each Windows-1252 byte.
struct Utf8Form {
    char bytes[3];
    unsigned char length;
};

QByteArray fromWindows1252(const QByteArray& text) {
    static const std::array<Utf8Form, 256> forms = [] {
        std::array<Utf8Form, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const char16_t u = windows1252Char(static_cast<unsigned char>(c));
            putUtf8(t[size_t(c)].bytes, u);
            t[size_t(c)].length = static_cast<unsigned char>(utf8Length(u));
        }
        return t;
    }();
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    const qsizetype size = text.size();
    // A byte past 0x7F takes two bytes or three: the buffer is made for three each (and three
    // bytes more, which every character may write whole), cut to the length at the end.
    qsizetype high = 0;
    for (qsizetype i = 0; i < size; ++i) high += p[i] >> 7;
    QByteArray out(size + 2 * high + 3, Qt::Uninitialized);
    char* o = out.data();
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    for (qsizetype i = 0; i < size;) {
        quint64 word;
        if (i + 8 <= size && (std::memcpy(&word, p + i, 8), (word & HighBits) == 0)) {
            std::memcpy(o, &word, 8);  // eight ASCII bytes as they are
            o += 8;
            i += 8;
            continue;
        }
        const Utf8Form& f = forms[p[i++]];
        std::memcpy(o, f.bytes, 3);
        o += f.length;
    }
    out.resize(o - out.constData());
    return out;
}

}  // namespace

QByteArray importTextAsUtf8(const QByteArray& raw) {
    // A byte-order mark tells UTF-16 and UTF-32 (Notepad's "Unicode" files) from bytes.
    if (const std::optional<QStringConverter::Encoding> wide =
            QStringConverter::encodingForData(raw);
        wide && *wide != QStringConverter::Utf8) {
        QStringDecoder decode(*wide);  // drops the byte-order mark
        QString text = decode(raw);
        // Half a surrogate pair is no character.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        return text.toUtf8();
    }
    QByteArray text = raw.startsWith("\xEF\xBB\xBF") ? raw.mid(3) : raw;
    return isValidUtf8(text) ? text : fromWindows1252(text);
}

QByteArray crlfLineEnds(const QByteArray& text) {
    const char* const begin = text.constData();
    const char* const end = begin + text.size();
    LineBreaks breaks(begin, end);
    // Up to the first line end that is not CR LF the text stays as it is; a text with none is
    // returned itself.
    const char* b = breaks.next(begin);
    while (b != end && *b == '\r' && b + 1 < end && b[1] == '\n') b = breaks.next(b + 2);
    if (b == end) return text;
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    out.append(begin, b - begin);
    for (const char* p = b; p < end;) {
        b = breaks.next(p);
        out.append(p, b - p);
        if (b == end) break;
        out.append("\r\n", 2);
        p = pastBreak(b, end);
    }
    return out;
}

namespace {
// Where the next CR LF CR LF starts at or after `from`, or -1: found by its CR, whose every
// occurrence memchr reaches in bulk.
qsizetype indexOfTwoBreaks(const QByteArray& text, qsizetype from) {
    const char* const data = text.constData();
    const qsizetype size = text.size();
    while (from + 4 <= size) {
        const void* hit = std::memchr(data + from, '\r', size_t(size - 3 - from));
        if (!hit) return -1;
        const qsizetype at = static_cast<const char*>(hit) - data;
        if (std::memcmp(data + at, "\r\n\r\n", 4) == 0) return at;
        from = at + 1;
    }
    return -1;
}
}  // namespace

QByteArray collapseBlankLines(const QByteArray& textIn) {
    QByteArray text = textIn;
    for (int pass = 0; pass < 5; ++pass) {
        qsizetype at = indexOfTwoBreaks(text, 0);
        if (at < 0) break;
        QByteArray out;
        out.reserve(text.size());
        qsizetype from = 0;
        while (at >= 0) {
            out.append(text.constData() + from, at - from);
            out += "\r\n";
            from = at + 4;  // the replacement is not scanned again within the pass
            at = indexOfTwoBreaks(text, from);
        }
        out.append(text.constData() + from, text.size() - from);
        text = std::move(out);
    }
    return text;
}

namespace {
// The text [b, e) trimmed of blanks and cut to `width` (as trimBlanks and cutUtf8 do), copied
// out of the text once; `cuts` counts a text that did not fit.
QByteArray fitted(const char* b, const char* e, int width, qint64& cuts) {
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    const qsizetype trimmed = e - b;
    const qsizetype kept = std::clamp<qsizetype>(utf8CutLength(b, int(trimmed), width), 0, trimmed);
    if (kept < trimmed) ++cuts;
    return QByteArray(b, kept);
}

ImportedNote noteOfLine(const char* line, qsizetype length, char separator, DelimitedNotes& out) {
    const char* const end = line + length;
    const auto* sep = static_cast<const char*>(std::memchr(line, separator, size_t(length)));
    ImportedNote note;
    if (!sep) {
        note.Title = fitted(line, end, TitleWidth, out.titlesCut);
    } else {
        note.Title = fitted(line, sep, TitleWidth, out.titlesCut);
        note.Body = fitted(sep + 1, end, BodyWidth, out.bodiesCut);
    }
    return note;
}

// Where the next CR LF starts at or after `from`, or -1.
qsizetype indexOfLineEnd(const QByteArray& text, qsizetype from) {
    const char* const data = text.constData();
    const qsizetype size = text.size();
    while (from + 2 <= size) {
        const void* hit = std::memchr(data + from, '\r', size_t(size - 1 - from));
        if (!hit) return -1;
        const qsizetype at = static_cast<const char*>(hit) - data;
        if (data[at + 1] == '\n') return at;
        from = at + 1;
    }
    return -1;
}

bool onlyBlanks(const char* p, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] != ' ') return false;
    return true;
}
}  // namespace

DelimitedNotes parseDelimitedText(const QByteArray& raw, char separator) {
    const QByteArray text = collapseBlankLines(crlfLineEnds(importTextAsUtf8(raw)));
    DelimitedNotes out;
    const char* data = text.constData();
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = indexOfLineEnd(text, from);
        const bool last = end < 0;
        const qsizetype length = (last ? text.size() : end) - from;
        // A last line without its line break counts when it holds more than blanks.
        if (!last || !onlyBlanks(data + from, length)) {
            if (qsizetype(out.notes.size()) < MaxImportedLines)
                out.notes.push_back(noteOfLine(data + from, length, separator, out));
            else
                ++out.linesLeftOut;
        }
        if (last) break;
        from = end + 2;
    }
    return out;
}

}  // namespace kavrix
