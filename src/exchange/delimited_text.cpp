#include "delimited_text.h"

#include <QStringDecoder>
#include <optional>

#include "store/codec.h"

namespace kavrix {

// ---- Export -------------------------------------------------------------------------------

QByteArray delimitedLine(const QByteArray& title, const QByteArray& body) {
    QByteArray line;
    line.reserve(title.size() + body.size() + 4);
    for (char c : title) line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    line += '\t';
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\r' || c == '\n') {
            line += "  ";
            if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    line += "\r\n";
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

bool isValidUtf8(const QByteArray& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            ++i;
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

void appendUtf8(QByteArray& out, char16_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

}  // namespace

char16_t windows1252Char(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? Cp1252High[c - 0x80] : char16_t(c);
}

namespace {
QByteArray fromWindows1252(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else
            appendUtf8(out, windows1252Char(c));
    }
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
    if (!text.contains('\r') && !text.contains('\n')) return text;
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray collapseBlankLines(const QByteArray& textIn) {
    static const QByteArray twoBreaks = QByteArrayLiteral("\r\n\r\n");
    QByteArray text = textIn;
    for (int pass = 0; pass < 5; ++pass) {
        qsizetype at = text.indexOf(twoBreaks);
        if (at < 0) break;
        QByteArray out;
        out.reserve(text.size());
        qsizetype from = 0;
        while (at >= 0) {
            out.append(text.constData() + from, at - from);
            out += "\r\n";
            from = at + 4;  // the replacement is not scanned again within the pass
            at = text.indexOf(twoBreaks, from);
        }
        out.append(text.constData() + from, text.size() - from);
        text = std::move(out);
    }
    return text;
}

namespace {
// The text cut to `width`; `cuts` counts a text that did not fit.
QByteArray fitted(const QByteArray& text, int width, qint64& cuts) {
    const QByteArray trimmed = trimBlanks(text);
    QByteArray kept = cutUtf8(trimmed, width);
    if (kept.size() < trimmed.size()) ++cuts;
    return kept;
}

ImportedNote noteOfLine(const char* line, qsizetype length, char separator, DelimitedNotes& out) {
    const QByteArray whole = QByteArray::fromRawData(line, length);
    const qsizetype sep = whole.indexOf(separator);
    ImportedNote note;
    if (sep < 0) {
        note.Title = fitted(whole, TitleWidth, out.titlesCut);
    } else {
        note.Title = fitted(whole.left(sep), TitleWidth, out.titlesCut);
        note.Body = fitted(whole.mid(sep + 1), BodyWidth, out.bodiesCut);
    }
    // Detach from the text, which goes away.
    note.Title = QByteArray(note.Title.constData(), note.Title.size());
    note.Body = QByteArray(note.Body.constData(), note.Body.size());
    return note;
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
        const qsizetype end = text.indexOf("\r\n", from);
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
