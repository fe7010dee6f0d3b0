#include "codec.h"

#include <cstring>

namespace kavrix {

QByteArray EncodeText(const QByteArray& plain) {
    QByteArray out(plain.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (qsizetype i = 0; i < plain.size(); ++i) dst[i] = static_cast<unsigned char>(in[i] + CodecShift);
    return out;
}

QByteArray DecodeText(const QByteArray& encoded) {
    QByteArray out(encoded.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(encoded.constData());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (qsizetype i = 0; i < encoded.size(); ++i) dst[i] = static_cast<unsigned char>(in[i] - CodecShift);
    return out;
}

QByteArray trimBlanks(const QByteArray& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return (b == 0 && e == text.size()) ? text : text.mid(b, e - b);
}

QByteArray trimFill(const char* data, int size) {
    int b = 0, e = size;
    // Scan from the end first: most fields are mostly fill.
    while (e > 0 && (data[e - 1] == ' ' || data[e - 1] == '\0')) --e;
    while (b < e && (data[b] == ' ' || data[b] == '\0')) ++b;
    return QByteArray(data + b, e - b);
}

int utf8CutLength(const char* text, int size, int maxBytes) {
    if (size <= maxBytes) return size;
    if (maxBytes <= 0) return 0;
    int n = maxBytes;
    // Step back over continuation bytes to the lead byte of the character that straddles the cut.
    int lead = n;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    // text[lead] starts the character that the cut would split (or starts right at n).
    return lead;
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

QByteArray readTextField(const char* field, int width) { return DecodeText(trimFill(field, width)); }

void writePlainField(char* field, int width, const QByteArray& plain) {
    fillField(field, width, cutUtf8(trimBlanks(plain), width));
}

QByteArray readPlainField(const char* field, int width) { return trimFill(field, width); }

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
