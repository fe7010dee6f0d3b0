#include "codec.h"

#include <cstring>

namespace kavrix {

namespace {
typedef unsigned char Bytes16 __attribute__((vector_size(16)));

// Adds `amount` to each byte, modulo 256, sixteen bytes at a time.
void addToBytes(const char* in, char* out, qsizetype n, unsigned char amount) {
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16) {
        Bytes16 v;
        std::memcpy(&v, in + i, 16);
        v += amount;
        std::memcpy(out + i, &v, 16);
    }
    for (; i < n; ++i) out[i] = char(static_cast<unsigned char>(in[i]) + amount);
}
}  // namespace

QByteArray EncodeText(const QByteArray& plain) {
    QByteArray out(plain.size(), Qt::Uninitialized);
    addToBytes(plain.constData(), out.data(), plain.size(), CodecShift);
    return out;
}

QByteArray DecodeText(const QByteArray& encoded) {
    QByteArray out(encoded.size(), Qt::Uninitialized);
    addToBytes(encoded.constData(), out.data(), encoded.size(), (256 - CodecShift) & 0xFF);
    return out;
}

QByteArray trimBlanks(const QByteArray& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return (b == 0 && e == text.size()) ? text : text.mid(b, e - b);
}

namespace {
// x86-64 processors with AVX2 scan the fill twice as wide; the others take the default build.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define KAVRIX_WIDE_SCAN __attribute__((target_clones("avx2", "default")))
#else
#define KAVRIX_WIDE_SCAN
#endif

// The end of the run of zero bytes that starts at `at`.
int zeroRunEnd(const char* data, int at, int size) {
    while (at + 8 <= size) {
        quint64 w;
        std::memcpy(&w, data + at, 8);
        if (w) break;
        at += 8;
    }
    while (at < size && data[at] == '\0') ++at;
    return at;
}

// The part of a stored field that is not fill: [*begin, *end).
KAVRIX_WIDE_SCAN void fillBounds(const char* data, int size, int* begin, int* end) {
    const auto isFill = [](char c) { return c == ' ' || c == '\0'; };
    int b = 0, e = size;
    // Most of a field is usually fill: skip it from the end in blocks of 128 bytes (as vectors,
    // which the compiler maps to the processor's). A byte is fill when it is 0x00 or 0x20, the
    // only bytes with no bit but 0x20 set.
    typedef unsigned char Bytes32 __attribute__((vector_size(32)));
    while (e >= 128) {
        Bytes32 v0, v1, v2, v3;
        std::memcpy(&v0, data + e - 128, 32);
        std::memcpy(&v1, data + e - 96, 32);
        std::memcpy(&v2, data + e - 64, 32);
        std::memcpy(&v3, data + e - 32, 32);
        const Bytes32 any = (v0 | v1 | v2 | v3) & 0xDF;
        quint64 words[4];
        std::memcpy(words, &any, 32);
        if (words[0] | words[1] | words[2] | words[3]) break;
        e -= 128;
    }
    // Then narrower steps up to the text's last byte.
    constexpr quint64 notFill = ~0x2020202020202020ULL;
    const auto word = [data](int at) {
        quint64 w;
        std::memcpy(&w, data + at, 8);
        return w;
    };
    while (e >= 32 && !((word(e - 32) | word(e - 24) | word(e - 16) | word(e - 8)) & notFill))
        e -= 32;
    while (e >= 8 && !(word(e - 8) & notFill)) e -= 8;
    while (e > 0 && isFill(data[e - 1])) --e;
    while (b < e && isFill(data[b])) ++b;
    // A stored 0x00 is a shifted 0xF9: "ù" in a single-byte file. It is fill only where no one
    // writes text: in the zeros that end a field never written. Before blank fill and at the
    // text's start (only blanks fill there) it is the letter.
    if (b == e) {
        // All fill by the first reading: letters only where zeros after the leading blanks are
        // followed by blank fill.
        b = e = 0;
        if (const void* zero = std::memchr(data, 0, size_t(size))) {
            const int at = int(static_cast<const char*>(zero) - data);
            const int zeros = zeroRunEnd(data, at, size);
            if (zeros < size) {
                b = at;
                e = zeros;
            }
        }
    } else {
        int lead = 0;
        while (lead < b && data[lead] == ' ') ++lead;
        b = lead;
        if (e < size && data[e] == '\0') {
            const int zeros = zeroRunEnd(data, e, size);
            if (zeros < size) e = zeros;
        }
    }
    *begin = b;
    *end = e;
}
}  // namespace

void fillBoundsOf(const char* field, int width, int* begin, int* end) {
    fillBounds(field, width, begin, end);
}

void shiftBytes(const char* in, char* out, qsizetype n, unsigned char amount) {
    addToBytes(in, out, n, amount);
}

QByteArray trimFill(const char* data, int size) {
    int b, e;
    fillBounds(data, size, &b, &e);
    return QByteArray(data + b, e - b);
}

int utf8CutLength(const char* text, int size, int maxBytes) {
    if (size <= maxBytes) return size;
    if (maxBytes <= 0) return 0;
    const auto at = [text](int i) { return static_cast<unsigned char>(text[i]); };
    // A character is at most 4 bytes, so the lead byte of one that straddles the cut lies at
    // most 3 bytes back.
    int lead = maxBytes;
    while (lead > maxBytes - 3 && lead > 0 && (at(lead) & 0xC0) == 0x80) --lead;
    if (lead == maxBytes) return maxBytes;
    const unsigned char b = at(lead);
    const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // Only a character that really runs past the cut is dropped; stray continuation bytes
    // (text that is not UTF-8) are cut at the width like single bytes.
    return lead + length > maxBytes ? lead : maxBytes;
}

QByteArray cutUtf8(const QByteArray& text, int maxBytes) {
    return text.left(utf8CutLength(text.constData(), int(text.size()), maxBytes));
}

static void fillField(char* field, int width, const QByteArray& bytes) {
    const int n = int(bytes.size()) < width ? int(bytes.size()) : width;
    std::memcpy(field, bytes.constData(), size_t(n));
    std::memset(field + n, ' ', size_t(width - n));
}

void writeTextField(char* field, int width, const QByteArray& plain, TextEncoding encoding) {
    fillField(field, width,
              EncodeText(fileBytesOf(cutToField(trimBlanks(plain), width, encoding), encoding)));
}

QByteArray readTextField(const char* field, int width, TextEncoding encoding) {
    QByteArray out;
    readTextFieldInto(out, field, width);
    if (encoding == TextEncoding::Windows1252 && !isAscii(out.constData(), out.size()))
        return utf8FromWindows1252(out.constData(), out.size());
    return out;
}

bool textFieldIsUtf8(const char* field, int width) {
    int b, e;
    fillBounds(field, width, &b, &e);
    // Decoded in small pieces on the stack: no allocation for a check.
    char buf[256];
    // A character may straddle two pieces: each piece ends before an incomplete one, which
    // starts the next.
    int at = b;
    while (at < e) {
        const int n = qMin(e - at, int(sizeof buf));
        addToBytes(field + at, buf, n, (256 - CodecShift) & 0xFF);
        int whole = n;
        if (at + n < e) {
            // Step back over a character the piece cuts (at most 3 bytes).
            int k = n;
            while (k > n - 3 && k > 0 && (static_cast<unsigned char>(buf[k - 1]) & 0xC0) == 0x80)
                --k;
            if (k > 0 && static_cast<unsigned char>(buf[k - 1]) >= 0xC0) whole = k - 1;
        }
        if (whole <= 0) whole = n;  // no character is that long: the check fails on it anyway
        if (!isValidUtf8(buf, whole)) return false;
        at += whole;
    }
    return true;
}

void readTextFieldInto(QByteArray& out, const char* field, int width) {
    int b, e;
    fillBounds(field, width, &b, &e);
    const int n = e - b;
    if (n == 0) {
        out = QByteArray();
        return;
    }
    // A buffer much larger than the text would hold memory for nothing.
    if (out.isDetached() && out.capacity() >= n && out.capacity() <= 2 * n + 64)
        out.resize(n);
    else
        out = QByteArray(n, Qt::Uninitialized);
    addToBytes(field + b, out.data(), n, (256 - CodecShift) & 0xFF);
}

void writePlainField(char* field, int width, const QByteArray& plain) {
    fillField(field, width, cutUtf8(trimBlanks(plain), width));
}

QByteArray readPlainField(const char* field, int width) {
    return trimFill(field, width);
}

QByteArray storedFromEditor(const QString& editorText) {
    QString t = editorText;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toUtf8();
}

QString editorFromStored(const QByteArray& stored) {
    QString t = QString::fromUtf8(stored);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

qint16 readInt16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<qint16>(static_cast<quint16>(u[0] | (u[1] << 8)));
}

void writeInt16(char* p, qint16 value) {
    const auto v = static_cast<quint16>(value);
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

}  // namespace kavrix
