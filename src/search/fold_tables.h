#pragma once
// The per-character tables behind caseless_text.h: each character's caseless form, and
// whether it combines with the character before it or folds to something holding ASCII.
// Built from Qt's Unicode data, a block of 256 characters the first time one of them is met.

#include <QString>
#include <QtGlobal>

namespace kavrix::fold {

// Characters from here on have no case and no canonical decomposition (planes 3 and up hold
// only ideographs, tags and variation selectors): each is its own caseless form.
constexpr char32_t TableEnd = 0x30000;

// A table entry: the low byte holds in bits 0-3 the length in bytes of the character's
// caseless form, in bit 6 whether that form holds an ASCII byte, and in bit 7 whether the
// character may combine with the one before it (its stretch must be normalised as a whole);
// the seven bytes above it hold the form.
using Entry = quint64;
constexpr Entry CombinesBit = 0x80;
constexpr Entry GivesAsciiBit = 0x40;
constexpr Entry LengthMask = 0x0F;

// The entry of a character below TableEnd.
Entry entry(char32_t c);

// The flags (CombinesBit, GivesAsciiBit) of the two-byte characters, U+0080 to U+07FF, by
// character.
const unsigned char* twoByteFlags();

// What a quick test of sixteen bytes needs to know that none of them is part of a character
// with flags: every flagged character has a lead byte from `bigLead` up or ends in the byte
// `end` (with Unicode's data: ß is the one flagged character below U+0100, and U+0100 starts
// with the lead byte 0xC4; so Western European text passes the test).
struct QuickTest {
    unsigned char bigLead = 0xC2;
    unsigned char end = 0;
};
const QuickTest& quickTest();

// Builds every table now; otherwise each is built the first time a search meets one of its
// characters, which makes the first search of a run slower. Safe while searches run.
void prepareTables();
// Starts prepareTables() once per process on a thread of the global thread pool (which the
// application waits for when it ends), so that the first search finds the tables built.
void prepareTablesInBackground();

// The caseless form of a whole piece of text: canonical decomposition, full case folding of
// each character, canonical composition.
QString foldSpan(const QString& text);

inline bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes the UTF-8 character at p (n > 0 bytes available, p[0] >= 0x80): its length, or 0
// when the bytes are not a valid character (overlong forms and surrogates included).
inline int decodeUtf8(const unsigned char* p, qsizetype n, char32_t& c) {
    const unsigned char b = p[0];
    if (b >= 0xC2 && b <= 0xDF) {
        if (n < 2 || (p[1] & 0xC0) != 0x80) return 0;
        c = (char32_t(b & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (n < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return 0;
        c = (char32_t(b & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        return (c < 0x800 || isSurrogate(c)) ? 0 : 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (n < 4 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80 || (p[3] & 0xC0) != 0x80)
            return 0;
        c = (char32_t(b & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
            (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        return (c < 0x10000 || c > 0x10FFFF) ? 0 : 4;
    }
    return 0;
}

}  // namespace kavrix::fold
