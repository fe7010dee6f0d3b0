#include "codec.h"

#include <cstring>

namespace kavrix {

namespace {
constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr quint64 High = 0x8080808080808080ULL;
constexpr quint64 Repeat = 0x0101010101010101ULL;

// Adds `amount` to each byte, modulo 256, eight bytes at a time (the carry out of each byte's
// low seven bits is kept from the next byte, the top bit is added without carry).
void addToBytes(const char* in, char* out, qsizetype n, unsigned char amount) {
    const quint64 add = Repeat * amount;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 x;
        std::memcpy(&x, in + i, 8);
        x = ((x & Low7) + (add & Low7)) ^ ((x ^ add) & High);
        std::memcpy(out + i, &x, 8);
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
// The part of a stored field that is not fill: [*begin, *end).
void fillBounds(const char* data, int size, int* begin, int* end) {
    const auto isFill = [](char c) { return c == ' ' || c == '\0'; };
    int b = 0, e = size;
    // Most of a field is usually fill: skip it from the end in blocks of 64 bytes (as vectors,
    // which the compiler maps to the processor's). A byte is fill when it is 0x00 or 0x20, the
    // only bytes with no bit but 0x20 set.
    typedef unsigned char Bytes16 __attribute__((vector_size(16)));
    const auto load = [data](int at) {
        Bytes16 v;
        std::memcpy(&v, data + at, 16);
        return v;
    };
    while (e >= 64) {
        const Bytes16 any = (load(e - 64) | load(e - 48) | load(e - 32) | load(e - 16)) & 0xDF;
        quint64 halves[2];
        std::memcpy(halves, &any, 16);
        if (halves[0] | halves[1]) break;
        e -= 64;
    }
    while (e > 0 && isFill(data[e - 1])) --e;
    while (b < e && isFill(data[b])) ++b;
    *begin = b;
    *end = e;
}
}  // namespace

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

void writeTextField(char* field, int width, const QByteArray& plain) {
    fillField(field, width, EncodeText(cutUtf8(trimBlanks(plain), width)));
}

QByteArray readTextField(const char* field, int width) {
    return DecodeText(trimFill(field, width));
}

void writePlainField(char* field, int width, const QByteArray& plain) {
    fillField(field, width, cutUtf8(trimBlanks(plain), width));
}

QByteArray readPlainField(const char* field, int width) {
    return trimFill(field, width);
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
