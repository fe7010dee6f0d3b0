/*
 * Finds a caseless key by first picking its two rarest bytes, then scanning for places where both
 * stand at their offsets, and only there comparing the whole key. foundIn scans text that is
 * already caseless. findInPlain scans unfolded text, comparing ASCII case-insensitively. It
 * answers Unsure when a match is followed by a character that combines with its last letter. For
 * an ASCII key, matches tries the plain scan first and folds the whole text only when that scan
 * cannot decide.
 */
#include "search_matcher.h"

#include <cstring>

#include "caseless_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kavrix {

namespace {

// How often a byte is roughly met in (caseless) text, to pick the key's rarest bytes.
int commonness(unsigned char c) {
    // A byte's place in this string sets its score: ' ' scores 100, 'e' 97, 'z' 100 - 26*3 = 22.
    // The `c ?` test is needed because strchr would find the string's terminator for byte 0.
    static const char* const ByFrequency = " etaoinshrdlcumwfgypbvkjxqz";
    if (const char* at = c ? std::strchr(ByFrequency, c) : nullptr)
        return 100 - int(at - ByFrequency) * 3;
    if (c >= 0x80) return 50;  // parts of characters beyond ASCII: common in many languages
    return 10;                 // digits, punctuation
}

inline unsigned char lowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
}
inline unsigned char upperAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
}

// The places i in text[0..n) (i + k <= n) where text[i + a] is b1 (or B1) and text[i + b] is
// b2 (or B2): calls place(i) for each until it returns true.
template <typename Place>
bool forEachCandidate(const char* text, qsizetype n, qsizetype k, qsizetype a, unsigned char b1,
                      unsigned char B1, qsizetype b, unsigned char b2, unsigned char B2,
                      Place place) {
    qsizetype i = 0;
#if defined(__SSE2__)
    // Each key byte is broadcast in both of its cases; foundIn passes the same byte twice, since
    // caseless text holds one case.
    const __m128i l1 = _mm_set1_epi8(char(b1)), u1 = _mm_set1_epi8(char(B1));
    const __m128i l2 = _mm_set1_epi8(char(b2)), u2 = _mm_set1_epi8(char(B2));
    // Sixteen places at a time, while the key fits after each of them.
    for (; i + k + 15 <= n; i += 16) {
        const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + a));
        const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + b));
        const __m128i m1 = _mm_or_si128(_mm_cmpeq_epi8(at1, l1), _mm_cmpeq_epi8(at1, u1));
        const __m128i m2 = _mm_or_si128(_mm_cmpeq_epi8(at2, l2), _mm_cmpeq_epi8(at2, u2));
        // Bit j is set when place i + j has both bytes. Clearing the lowest bit after each call
        // visits the places left to right.
        unsigned both = unsigned(_mm_movemask_epi8(_mm_and_si128(m1, m2)));
        while (both) {
            if (place(i + __builtin_ctz(both))) return true;
            both &= both - 1;
        }
    }
#endif
    // Takes the places the sixteen-byte loop left over, or every place without SSE2.
    for (; i + k <= n; ++i) {
        const auto c1 = static_cast<unsigned char>(text[i + a]);
        const auto c2 = static_cast<unsigned char>(text[i + b]);
        if ((c1 == b1 || c1 == B1) && (c2 == b2 || c2 == B2) && place(i)) return true;
    }
    return false;
}

}  // namespace

SearchMatcher::SearchMatcher(const QByteArray& key) : key_(caselessText(QByteArrayView(key))) {
    ascii_ = std::none_of(key_.begin(), key_.end(), [](char c) { return c & 0x80; });
    if (key_.size() < 2) return;
    const auto* k = reinterpret_cast<const unsigned char*>(key_.constData());
    // `first` is the lowest-scoring byte, the earliest on ties, and `second` the lowest of the
    // rest. For "the" (t 94, h 76, e 97) first = 1 and second = 0, giving rare1_ = 0 and rare2_ =
    // 1.
    qsizetype first = 0;
    for (qsizetype i = 1; i < key_.size(); ++i)
        if (commonness(k[i]) < commonness(k[first])) first = i;
    qsizetype second = first == 0 ? 1 : 0;
    for (qsizetype i = 0; i < key_.size(); ++i)
        if (i != first && commonness(k[i]) < commonness(k[second])) second = i;
    rare1_ = qMin(first, second);
    rare2_ = qMax(first, second);
}

bool SearchMatcher::foundIn(const char* caseless, qsizetype size) const {
    const qsizetype k = key_.size();
    if (k == 0 || size < k) return false;
    const auto b1 = static_cast<unsigned char>(key_[rare1_]);
    const auto b2 = static_cast<unsigned char>(key_[rare2_]);
    return forEachCandidate(caseless, size, k, rare1_, b1, b1, rare2_, b2, b2, [&](qsizetype i) {
        return std::memcmp(caseless + i, key_.constData(), size_t(k)) == 0;
    });
}

SearchMatcher::Plain SearchMatcher::findInPlain(QByteArrayView text) const {
    const qsizetype k = key_.size();
    if (k == 0 || text.size() < k) return Plain::NotFound;
    const char* t = text.data();
    const auto* key = reinterpret_cast<const unsigned char*>(key_.constData());
    const auto b1 = key[rare1_], b2 = key[rare2_];
    bool unsure = false;
    const bool found =
        forEachCandidate(t, text.size(), k, rare1_, b1, upperAscii(b1), rare2_, b2, upperAscii(b2),
                         [&](qsizetype i) {
                             // The text's ASCII letters are lowered before comparing, because the
                             // key is already caseless.
                             for (qsizetype j = 0; j < k; ++j)
                                 if (lowerAscii(static_cast<unsigned char>(t[i + j])) != key[j])
                                     return false;
                             // A combining mark after the place would fold together with its last
                             // letter.
                             if (!combinesWithPrevious(text, i + k)) return true;
                             // An unsure place does not end the scan, so a later sure match still
                             // yields Found.
                             unsure = true;
                             return false;
                         });
    return found ? Plain::Found : unsure ? Plain::Unsure : Plain::NotFound;
}

bool SearchMatcher::matches(QByteArrayView text) const {
    if (key_.isEmpty()) return false;
    if (ascii_) {
        const Plain p = findInPlain(text);
        if (p == Plain::Found) return true;
        // Unsure, or text whose ASCII is not kept apart, needs the full caseless comparison below.
        if (p == Plain::NotFound && asciiStaysApart(text)) return false;
    }
    CaselessText caseless;
    caseless.append(text);
    return foundIn(caseless.data(), caseless.size());
}

}  // namespace kavrix
