/*
 * Builds and serves the table behind CaselessText: for each character below TableEnd, an Entry
 * packing its caseless form's bytes, their count and two flags (it combines with a neighbour; its
 * form holds ASCII). The single process-wide Tables builds the table one block of 256 characters
 * at a time, on the first lookup that needs each block, and publishes each block through an atomic
 * pointer so threads that look up at the same time see it whole. Built from the entries of
 * U+0080..U+07FF, the two-byte flags and the QuickTest serve PlainText's fast path. foldSpan is
 * the slow path that build also uses for every character that may change, and prepareTables builds
 * everything ahead of use.
 */
#include "fold_tables.h"

#include <QChar>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "caseless_text.h"

namespace kavrix {

namespace {

// A character c is found in block c >> 8 at index c & 255; U+00E9, for example, is entry 0xE9 of
// block 0.
constexpr int BlockBits = 8;
constexpr int BlockSize = 1 << BlockBits;
constexpr int BlockCount = int(fold::TableEnd >> BlockBits);
// The form's bytes start at the Entry's second byte, the first holding the count; seven form bytes
// fill an eight-byte Entry, which caseless_text.cpp copies with one eight-byte store.
constexpr qsizetype MaxTableForm = 7;

using fold::CombinesBit;
using fold::Entry;
using fold::GivesAsciiBit;
using fold::TableEnd;

// Precomposed Hangul syllables keep their own bytes in the table and are never marked as
// combining.
bool isHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}
// Hangul vowel and trailing jamo join the syllable before them.
bool isHangulJoiner(char32_t c) {
    return (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2);
}

QString fromChar(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// Counts code points: a surrogate pair counts once because only its high half is counted.
qsizetype charCount(const QString& s) {
    qsizetype n = 0;
    for (QChar c : s)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

// Gives 0 for an empty string, so callers asking whether it combines get false.
char32_t firstChar(const QString& s) {
    if (s.isEmpty()) return 0;
    if (s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}

// The caller must have room for four bytes; the value is not checked for range or for being a
// surrogate.
int encodeUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// The count goes in the low bits and form byte k in byte k + 1; any byte below 0x80 sets
// GivesAsciiBit, as a form holding ASCII may let an ASCII key match across it.
Entry makeEntry(const char* bytes, qsizetype n, bool combines) {
    Entry e = Entry(n) | (combines ? CombinesBit : 0);
    for (qsizetype k = 0; k < n; ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        e |= Entry(b) << (8 * (k + 1));
        if (b < 0x80) e |= GivesAsciiBit;
    }
    return e;
}

using Block = std::array<Entry, BlockSize>;

class Tables {
  public:
    // Marks the second character of each two-character canonical decomposition: U+00E9 decomposes
    // to "e" and U+0301, so U+0301 is marked. Hangul syllables and surrogates are skipped; the
    // second character starts after one or two UTF-16 units.
    Tables() : second_(size_t(TableEnd), false) {
        // Every character that is the second part of a two-character canonical decomposition
        // may compose with the character before it.
        for (char32_t c = 0xC0; c < TableEnd; ++c) {
            if (isHangulSyllable(c) || fold::isSurrogate(c) ||
                QChar::decompositionTag(c) != QChar::Canonical)
                continue;
            const QString d = QChar::decomposition(c);
            if (charCount(d) != 2) continue;
            const char32_t second = firstChar(d.mid(d[0].isHighSurrogate() ? 2 : 1));
            if (second < TableEnd) second_[size_t(second)] = true;
        }
    }

    // `c` must be below TableEnd. The acquire load makes a lookup in a built block lock-free;
    // otherwise call_once builds the block once, owned_ keeps it alive, and the reload sees the
    // pointer stored with release.
    Entry entry(char32_t c) {
        const int b = int(c >> BlockBits);
        const Block* block = blocks_[size_t(b)].load(std::memory_order_acquire);
        if (Q_UNLIKELY(!block)) {
            std::call_once(once_[size_t(b)], [this, b] {
                owned_[size_t(b)] = build(char32_t(b) << BlockBits);
                blocks_[size_t(b)].store(owned_[size_t(b)].get(), std::memory_order_release);
            });
            block = blocks_[size_t(b)].load(std::memory_order_acquire);
        }
        return (*block)[c & (BlockSize - 1)];
    }

    // Shares twoByteOnce_ with quickTest, so whichever is asked first builds both.
    const unsigned char* twoByteFlags() {
        std::call_once(twoByteOnce_, [this] { buildTwoByte(); });
        return twoByteFlags_.data();
    }

    const fold::QuickTest& quickTest() {
        std::call_once(twoByteOnce_, [this] { buildTwoByte(); });
        return quickTest_;
    }

  private:
    // True for a mark of nonzero combining class, a Hangul vowel or trailing jamo, or a character
    // marked by the constructor.
    bool combinesWithPrevious(char32_t c) const {
        return QChar::combiningClass(c) != 0 || isHangulJoiner(c) ||
               (c < TableEnd && second_[size_t(c)]);
    }

    // Other characters can neither fold nor decompose, so build gives them their own bytes without
    // running foldSpan.
    static bool mayChange(char32_t c) {
        switch (QChar::category(c)) {
            case QChar::Letter_Uppercase:
            case QChar::Letter_Lowercase:
            case QChar::Letter_Titlecase:
                return true;
            default:
                break;
        }
        return QChar::decompositionTag(c) == QChar::Canonical || QChar::toCaseFolded(c) != c ||
               QChar::toLower(c) != c || QChar::toUpper(c) != c;
    }

    std::unique_ptr<Block> build(char32_t first) const {
        auto block = std::make_unique<Block>();
        for (char32_t c = first; c < first + BlockSize; ++c) {
            char own[4];
            const int ownLength = encodeUtf8(c, own);
            Entry& e = (*block)[c - first];
            if (c < 0x80 || fold::isSurrogate(c) || isHangulSyllable(c)) {
                e = makeEntry(own, ownLength, false);
                continue;
            }
            bool combines = combinesWithPrevious(c);
            if (!combines && !mayChange(c)) {
                e = makeEntry(own, ownLength, false);
                continue;
            }
            const QString original = fromChar(c);
            const QString folded = fold::foldSpan(original);
            // A character that decomposes into, or folds to, a combining one joins its
            // neighbour too.
            combines = combines ||
                       combinesWithPrevious(
                           firstChar(original.normalized(QString::NormalizationForm_D))) ||
                       combinesWithPrevious(firstChar(folded));
            const QByteArray bytes = folded.toUtf8();
            // An empty form or one longer than seven bytes stays as the character's own bytes with
            // both flags set, so CaselessText normalises its stretch and PlainText reports the
            // text as not staying apart.
            if (bytes.isEmpty() || bytes.size() > MaxTableForm)
                // Normalised as a stretch (which may give anything, ASCII too).
                e = makeEntry(own, ownLength, true) | GivesAsciiBit;
            else
                e = makeEntry(bytes.constData(), bytes.size(), combines);
        }
        return block;
    }

    // Filling the flags looks up U+0080..U+07FF, building blocks 0 to 7; `flagged` comes out in
    // ascending order.
    void buildTwoByte() {
        std::vector<char32_t> flagged;
        for (char32_t c = 0x80; c < 0x800; ++c) {
            twoByteFlags_[c] = static_cast<unsigned char>(entry(c) & (CombinesBit | GivesAsciiBit));
            if (twoByteFlags_[c]) flagged.push_back(c);
        }
        // The lowest lead byte from which on every character is tested, so that the flagged
        // characters below it all end in the same byte.
        quickTest_.bigLead = 0xE0;
        bool haveEnd = false;
        // The first flagged character's end byte becomes `end`; at the first flagged one with
        // another end byte, its lead becomes bigLead. If the first two were U+0100 (C4 80) and
        // U+0141 (C5 81), end is 0x80 and bigLead 0xC5; if all share one end byte, bigLead stays
        // 0xE0.
        for (char32_t c : flagged) {
            const auto lead = static_cast<unsigned char>(0xC0 | (c >> 6));
            const auto end = static_cast<unsigned char>(0x80 | (c & 0x3F));
            if (haveEnd && end != quickTest_.end) {
                quickTest_.bigLead = lead;
                break;
            }
            quickTest_.end = end;
            haveEnd = true;
        }
        // Without flagged characters below the big lead bytes, the end tests a byte that no
        // character ends in.
        if (!haveEnd) quickTest_.end = 0xFF;
    }

    std::vector<bool> second_;
    std::array<unsigned char, 0x800> twoByteFlags_{};
    fold::QuickTest quickTest_;
    std::once_flag twoByteOnce_;
    std::array<std::atomic<const Block*>, BlockCount> blocks_{};
    std::array<std::unique_ptr<Block>, BlockCount> owned_;
    std::array<std::once_flag, BlockCount> once_;
};

Tables& tables() {
    // Never destroyed: a thread building them in the background (prepareTablesInBackground)
    // may still be at it while a short process ends.
    static Tables* t = new Tables;
    return *t;
}

}  // namespace

namespace fold {

Entry entry(char32_t c) {
    return tables().entry(c);
}
const unsigned char* twoByteFlags() {
    return tables().twoByteFlags();
}
const QuickTest& quickTest() {
    return tables().quickTest();
}

// Looking up the first character of each block builds every block, after the two-byte flags.
void prepareTables() {
    Tables& t = tables();
    t.twoByteFlags();
    for (int b = 0; b < BlockCount; ++b) t.entry(char32_t(b) << BlockBits);
}

// The call_once starts at most one background build per process, however often this is called.
void prepareTablesInBackground() {
    static std::once_flag started;
    std::call_once(started, [] { QThreadPool::globalInstance()->start([] { prepareTables(); }); });
}

// Decomposes (NFD), folds each code point with fullCaseFolding, joining surrogate pairs first (a
// lone surrogate passes as its own unit), then recomposes (NFC).
QString foldSpan(const QString& text) {
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(d.size() + 4);
    for (qsizetype i = 0; i < d.size(); ++i) {
        char32_t c = d[i].unicode();
        if (d[i].isHighSurrogate() && i + 1 < d.size() && d[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(d[i], d[i + 1]);
            ++i;
        }
        folded += fullCaseFolding(c);
    }
    return folded.normalized(QString::NormalizationForm_C);
}

}  // namespace fold

// From the simple folding: for "ß" the upper case is "SS", two characters, giving "ss"; for "İ"
// the lower case is "i" and a combining dot above, two characters, so that is folded and returned.
QString fullCaseFolding(char32_t c) {
    const QString simple = fromChar(QChar::toCaseFolded(c));
    // Where the full upper or lower case of a letter is several characters (ß, ŉ, the
    // ligatures, Greek letters with iota subscript, İ), the full folding is their lower case.
    const QString upper = simple.toUpper();
    if (charCount(upper) > 1) return upper.toLower().toCaseFolded();
    const QString lower = simple.toLower();
    if (charCount(lower) > 1) return lower.toCaseFolded();
    return simple;
}

}  // namespace kavrix
