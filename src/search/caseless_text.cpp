#include "caseless_text.h"

#include <QtEndian>
#include <cstring>

#include "fold_tables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kavrix {

using namespace fold;

namespace {

// No character's caseless form is more than three times as long as the character in UTF-8
// (U+0390, two bytes, folds to three two-byte characters); a table form is written with one
// store of eight bytes.
constexpr qsizetype MaxGrowth = 3;
constexpr qsizetype Slack = 16;

inline char lowerAscii(unsigned char c) {
    return char((c >= 'A' && c <= 'Z') ? c + 0x20 : c);
}

inline bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Lower-cases the ASCII letters of 16 bytes from `in` into `out`, and returns a mask of the
// bytes that are not ASCII (bit k for byte k).
inline unsigned lower16(const unsigned char* in, char* out) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // Bytes >= 0x80 are negative as signed bytes, so they fall outside 'A'..'Z'.
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8('Z' + 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_add_epi8(v, _mm_and_si128(upper, _mm_set1_epi8(0x20))));
    return unsigned(_mm_movemask_epi8(v));
#else
    unsigned high = 0;
    for (int k = 0; k < 16; ++k) {
        out[k] = lowerAscii(in[k]);
        if (in[k] >= 0x80) high |= 1u << k;
    }
    return high;
#endif
}

#if defined(__SSE2__)
// The quick test's bytes, each in all sixteen lanes.
struct QuickVectors {
    explicit QuickVectors(const QuickTest& q)
        : bigLead(_mm_set1_epi8(char(q.bigLead))), end(_mm_set1_epi8(char(q.end))) {}
    __m128i bigLead;
    __m128i end;
};

// Copies 16 bytes from `in` to `out` and adds to `suspect` those that may be part of a
// character with flags (see QuickTest), without a branch.
inline void copy16(const unsigned char* in, char* out, const QuickVectors& q, __m128i& suspect) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    suspect = _mm_or_si128(suspect, _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, q.bigLead), v),
                                                 _mm_cmpeq_epi8(v, q.end)));
}
#endif

// The exact test of asciiStaysApart over p[0..n), which starts with a character.
bool staysApart(const unsigned char* p, qsizetype n) {
    const unsigned char* twoByte = twoByteFlags();
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        if (p[i] >= 0xC2 && p[i] <= 0xDF && i + 1 < n && isContinuation(p[i + 1])) {
            if (twoByte[((p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F)]) return false;
            i += 2;
            continue;
        }
        char32_t c;
        const int length = decodeUtf8(p + i, n - i, c);
        if (length == 0) {
            ++i;  // copied as it is: not ASCII, and joins nothing
            continue;
        }
        if (c < TableEnd && (entry(c) & (CombinesBit | GivesAsciiBit))) return false;
        i += length;
    }
    return true;
}

}  // namespace

char* detail::GrowingBytes::reserve(qsizetype extra) {
    const qsizetype needed = size_ + extra + Slack;
    if (needed > capacity_) {
        const qsizetype capacity = qMax(needed, capacity_ * 2);
        auto grown = std::make_unique_for_overwrite<char[]>(size_t(capacity));
        if (size_) std::memcpy(grown.get(), buf_.get(), size_t(size_));
        buf_ = std::move(grown);
        capacity_ = capacity;
    }
    return buf_.get() + size_;
}

void CaselessText::append(char ascii) {
    *reserve(1) = lowerAscii(static_cast<unsigned char>(ascii));
    ++size_;
}

void CaselessText::append(QByteArrayView text) {
    const qsizetype n = text.size();
    if (n <= 0) return;
    reserve(MaxGrowth * n);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    char* o = buf_.get() + size_;
    qsizetype i = 0;

    // A stretch of valid non-ASCII characters being folded: where it began in the text and
    // in the output, and whether one of them combines with its neighbours.
    qsizetype stretch = 0;
    char* stretchOut = o;
    bool combines = false;
    // Normalises the stretch [stretch, i) as a whole, with the ASCII character before it
    // (already folded at the end of the output), which a combining mark may join.
    const auto normaliseStretch = [&] {
        const char* textAt = reinterpret_cast<const char*>(p + stretch);
        QString span = QString::fromUtf8(textAt, i - stretch);
        char* from = stretchOut;
        if (from > buf_.get() && static_cast<unsigned char>(from[-1]) < 0x80 &&
            (stretch == 0 || p[stretch - 1] < 0x80)) {
            --from;
            span.prepend(QLatin1Char(*from));
        }
        const QByteArray folded = foldSpan(span).toUtf8();
        size_ = from - buf_.get();
        // The rest of the text may grow as much as before.
        std::memcpy(reserve(folded.size() + MaxGrowth * (n - i)), folded.constData(),
                    size_t(folded.size()));
        o = buf_.get() + size_ + folded.size();
        combines = false;
    };

    while (i < n) {
        // ASCII, sixteen bytes at a time while it lasts.
        while (i + 16 <= n) {
            const unsigned high = lower16(p + i, o);
            if (high == 0) {
                i += 16;
                o += 16;
                continue;
            }
            const int ascii = __builtin_ctz(high);
            i += ascii;
            o += ascii;
            break;
        }
        while (i < n && p[i] < 0x80) *o++ = lowerAscii(p[i++]);
        if (i == n) break;

        // Characters beyond ASCII, each through the table.
        stretch = i;
        stretchOut = o;
        while (i < n && p[i] >= 0x80) {
            char32_t c;
            const int length = decodeUtf8(p + i, n - i, c);
            if (length == 0) {
                // Not UTF-8: copied as it is, and it ends the stretch.
                if (combines) normaliseStretch();
                *o++ = char(p[i++]);
                stretch = i;
                stretchOut = o;
                continue;
            }
            if (c >= TableEnd) {
                std::memcpy(o, p + i, 4);
                o += 4;
            } else {
                const Entry e = entry(c);
                combines |= (e & CombinesBit) != 0;
                const Entry form = qToLittleEndian(e >> 8);  // the form's bytes in order
                std::memcpy(o, &form, 8);
                o += e & LengthMask;
            }
            i += length;
        }
        if (combines) normaliseStretch();
    }
    size_ = o - buf_.get();
}

bool PlainText::append(QByteArrayView text) {
    const qsizetype n = text.size();
    if (n <= 0) return true;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    char* o = reserve(n);
    size_ += n;
#if defined(__SSE2__)
    // Copied sixteen bytes at a time while bytes that may belong to a flagged character are
    // noted; only a text with such bytes is looked at character by character.
    static const QuickVectors q(quickTest());
    __m128i suspect = _mm_setzero_si128();
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16) {
        if ((i & 63) == 0) __builtin_prefetch(p + i + 1024);
        copy16(p + i, o + i, q, suspect);
    }
    std::memcpy(o + i, p + i, size_t(n - i));
    const QuickTest& test = quickTest();
    bool clean = _mm_movemask_epi8(suspect) == 0;
    for (; clean && i < n; ++i) clean = p[i] < test.bigLead && p[i] != test.end;
    return clean || staysApart(p, n);
#else
    std::memcpy(o, p, size_t(n));
    return staysApart(p, n);
#endif
}

bool asciiStaysApart(QByteArrayView text) {
    return staysApart(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

bool combinesWithPrevious(QByteArrayView text, qsizetype at) {
    char32_t c;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (at < 0 || at >= text.size() || p[at] < 0x80 ||
        decodeUtf8(p + at, text.size() - at, c) == 0 || c >= TableEnd)
        return false;
    return (entry(c) & CombinesBit) != 0;
}

QByteArray caselessText(QByteArrayView text) {
    CaselessText out;
    out.append(text);
    return out.toByteArray();
}

QByteArray caselessText(const QString& text) {
    return caselessText(QByteArrayView(text.toUtf8()));
}

}  // namespace kavrix
