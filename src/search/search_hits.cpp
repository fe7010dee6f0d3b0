#include "search_hits.h"

#include <QByteArray>
#include <vector>

#include "caseless_text.h"

namespace kavrix {

namespace {

// A character with the characters that combine with it: where it stands in the text (UTF-16)
// and where its caseless form ends in the caseless text of all units.
struct Unit {
    int start = 0;
    int end = 0;
    qsizetype foldEnd = 0;
};

// The length in bytes of the UTF-8 character that begins with `lead`. QString::toUtf8 writes
// one character for each code point (and one replacement for each lone surrogate).
int utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

inline char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 0x20) : c;
}

}  // namespace

QList<TextHit> textHits(const QString& text, const QString& key) {
    const QByteArray caselessKey = caselessText(key);
    if (caselessKey.isEmpty() || text.isEmpty()) return {};
    const QByteArray utf8 = text.toUtf8();

    // The units, each folded on its own: a unit never combines with its neighbours, so the
    // folded units, one after another, are the caseless form of the whole text.
    std::vector<Unit> units;
    QByteArray folded;
    folded.reserve(utf8.size());
    std::vector<int> unitOfByte;  // for each byte of `folded`, the unit it belongs to
    unitOfByte.reserve(size_t(utf8.size()));
    CaselessText unitFold;
    const qsizetype n16 = text.size();
    qsizetype at8 = 0;
    for (qsizetype at16 = 0; at16 < n16;) {
        const qsizetype start8 = at8;
        const qsizetype start16 = at16;
        // The character, then every character that combines with the one before it.
        do {
            const bool pair = text.at(at16).isHighSurrogate() && at16 + 1 < n16 &&
                              text.at(at16 + 1).isLowSurrogate();
            at16 += pair ? 2 : 1;
            at8 += utf8Length(static_cast<unsigned char>(utf8.at(at8)));
        } while (at16 < n16 && static_cast<unsigned char>(utf8.at(at8)) >= 0x80 &&
                 combinesWithPrevious(utf8, at8));
        const auto index = int(units.size());
        if (at8 - start8 == 1) {
            folded.append(lowerAscii(utf8.at(start8)));
        } else {
            unitFold.clear();
            unitFold.append(QByteArrayView(utf8).sliced(start8, at8 - start8));
            folded.append(unitFold.data(), unitFold.size());
        }
        unitOfByte.resize(size_t(folded.size()), index);
        units.push_back({int(start16), int(at16), folded.size()});
    }

    QList<TextHit> hits;
    const qsizetype k = caselessKey.size();
    for (qsizetype from = 0, found; (found = folded.indexOf(caselessKey, from)) >= 0;) {
        const Unit& first = units[size_t(unitOfByte[size_t(found)])];
        const Unit& last = units[size_t(unitOfByte[size_t(found + k - 1)])];
        hits.append({first.start, last.end - first.start});
        from = last.foldEnd;
    }
    return hits;
}

HitStep stepHits(int notes, int note, int hits, int current, bool forward) {
    if (notes <= 0) return {};
    if (note < 0 || note >= notes) return {forward ? 0 : notes - 1, forward ? 0 : HitStep::LastHit};
    if (forward) {
        if (current + 1 < hits) return {note, qMax(current + 1, 0)};
        const bool wrapped = note + 1 == notes;
        return {wrapped ? 0 : note + 1, 0, wrapped};
    }
    if (current > 0 && hits > 0) return {note, qMin(current, hits) - 1};
    const bool wrapped = note == 0;
    return {wrapped ? notes - 1 : note - 1, HitStep::LastHit, wrapped};
}

}  // namespace kavrix
