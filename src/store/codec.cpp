#include "codec.h"

#include <cstring>

namespace kavrix {

QByteArray EncodeText(const QByteArray& plain) {
    QByteArray out(plain.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (qsizetype i = 0; i < plain.size(); ++i)
        dst[i] = static_cast<unsigned char>(in[i] + CodecShift);
    return out;
}

QByteArray DecodeText(const QByteArray& encoded) {
    QByteArray out(encoded.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(encoded.constData());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (qsizetype i = 0; i < encoded.size(); ++i)
        dst[i] = static_cast<unsigned char>(in[i] - CodecShift);
    return out;
}

QByteArray trimBlanks(const QByteArray& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return (b == 0 && e == text.size()) ? text : text.mid(b, e - b);
}

QByteArray trimFill(const char* data, int size) {
    const auto isFill = [](char c) { return c == ' ' || c == '\0'; };
    int b = 0, e = size;
    // Most of a field is usually fill: skip it from the end a word at a time. A word is all
    // fill when every byte is 0x00 or 0x20, the only bytes that OR with 0x20 to 0x20.
    constexpr quint64 blanks = 0x2020202020202020ULL;
    while (e >= 8) {
        quint64 w;
        std::memcpy(&w, data + e - 8, 8);
        if ((w | blanks) != blanks) break;
        e -= 8;
    }
    while (e > 0 && isFill(data[e - 1])) --e;
    while (b < e && isFill(data[b])) ++b;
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
