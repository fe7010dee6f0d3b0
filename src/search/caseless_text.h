#pragma once
// Caseless text for the search: UTF-8 text brought to a form in which two texts that differ
// only in letter case (or in how accented letters are composed) are the same bytes, so that a
// plain byte search finds a key whatever its case.
//
// The form is the canonical composition (NFC) of the full Unicode case folding of the text's
// canonical decomposition: "Straße", "STRASSE" and "strasse" all become "strasse"; "É" and
// "é" (also when written as "e" and a combining acute) become "é"; "Ω", "ω" and the ohm sign
// become "ω".
//
// ASCII, most of any text, is folded sixteen bytes at a time; every other character is looked
// up in a table of its folded form (fold_tables.h). Only a stretch of characters holding one
// that combines with its neighbours (a combining mark, a Hangul jamo) is normalised as a
// whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace kavrix {

namespace detail {
// Bytes that grow at the end, never initialised before they are written.
class GrowingBytes {
  public:
    void clear() { size_ = 0; }
    const char* data() const { return buf_.get(); }
    qsizetype size() const { return size_; }
    QByteArrayView view() const { return QByteArrayView(data(), size_); }
    QByteArray toByteArray() const { return QByteArray(data(), size_); }

  protected:
    // Room for `extra` more bytes after the end, and some slack for wide stores.
    char* reserve(qsizetype extra);
    std::unique_ptr<char[]> buf_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};
}  // namespace detail

// A growing caseless text.
class CaselessText : public detail::GrowingBytes {
  public:
    // Appends the caseless form of `text` (UTF-8). Bytes that are not UTF-8 are copied as they
    // are. Appending texts one after another gives the caseless form of the joined text
    // whenever the earlier text ends in an ASCII character or the later one begins with one
    // (as the search's texts, joined by blanks, do).
    void append(QByteArrayView text);
    // Appends one ASCII character (lower-cased).
    void append(char ascii);
};

// A growing plain text that tells, as texts are appended, whether asciiStaysApart holds for
// all of them (without looking at them twice).
class PlainText : public detail::GrowingBytes {
  public:
    // Appends `text` as it is; returns asciiStaysApart(text).
    bool append(QByteArrayView text);
    void append(char c) {
        *reserve(1) = c;
        ++size_;
    }
};

// For a search that skips the folding: true when the caseless form of `text` holds exactly
// its ASCII characters, lower-cased and in the same order with nothing between them, that is
// when no character beyond ASCII folds to something holding ASCII (as "ß" or the Kelvin sign
// do) and none combines with the character before it. An ASCII key is then found in the
// caseless form exactly where it is found in the text, letter case aside.
bool asciiStaysApart(QByteArrayView text);
// True when the character that begins at text[at] (not ASCII) combines with the one before
// it, as a combining mark does.
bool combinesWithPrevious(QByteArrayView text, qsizetype at);

// The caseless form of `text` as a new array.
QByteArray caselessText(QByteArrayView text);
QByteArray caselessText(const QString& text);

// The full case folding of one character (Unicode's CaseFolding.txt, statuses C and F,
// without the Turkic special cases): "ß" gives "ss", "İ" gives "i" and a combining dot above.
QString fullCaseFolding(char32_t c);

}  // namespace kavrix
