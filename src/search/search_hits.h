#pragma once
// Where a search key stands in a shown text, for marking the hits in the editor, and where
// "find next" and "find previous" go among the hits of the notes a search listed.
//
// A hit is found exactly as the search finds a note (search_matcher.h): the key and the text
// are compared in their caseless form. The text is taken in units of a character and the
// characters that combine with it (a letter and its accents); a unit is hit, or not, as a
// whole, so that a hit that begins or ends inside what one unit folds to ("ß" folds to "ss")
// covers the whole unit, and a letter that carries a combining mark is never hit without it.

#include <QList>
#include <QString>

namespace kavrix {

// A hit in a text, in the text's UTF-16 positions.
struct TextHit {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
    friend bool operator==(const TextHit&, const TextHit&) = default;
};

// Every hit of `key` in `text`, from left to right. Hits do not overlap: after a hit the next
// one is looked for past its last unit ("aa" in "aaaa" hits twice, in "aaa" once). An empty
// key hits nothing; blanks in the key are part of it. `text` holds a hit exactly when
// SearchMatcher(key).matches(text.toUtf8()).
QList<TextHit> textHits(const QString& text, const QString& key);

// Where "find next" (`forward`) or "find previous" goes from hit `current` (-1: none) of the
// `hits` hits of the shown note, which is at list position `note` (-1: not listed) of the
// `notes` notes the search listed. Within the note it goes to the next or the previous hit;
// past the note's last hit to the next note's first hit, before its first hit to the previous
// note's last hit; past the list's end it goes on at its other end, as a text editor's find
// does.
struct HitStep {
    // The hit index meaning "the note's last hit", for a note whose hits are not counted yet.
    static constexpr int LastHit = -1;
    int note = -1;         // the list position to go to; -1 when there is nowhere to go
    int hit = 0;           // the hit to go to in that note, or LastHit
    bool wrapped = false;  // the step went past one end of the list to the other
    friend bool operator==(const HitStep&, const HitStep&) = default;
};
HitStep stepHits(int notes, int note, int hits, int current, bool forward);

}  // namespace kavrix
