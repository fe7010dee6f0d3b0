#pragma once
// The search's test of a text: does the key occur in it anywhere, as any part of a word,
// whatever the letter case? Both sides are compared in their caseless form (caseless_text.h).
//
// For a key of ASCII characters (most keys), a text is first searched as it is, ASCII letter
// case aside: a place found there is a match unless a combining mark follows it, and a text
// without a match there has none at all unless it holds a character that folds to ASCII or
// combines. Only such a text is folded; so is every text for a key beyond ASCII.

#include <QByteArray>
#include <QString>

namespace kavrix {

class SearchMatcher {
  public:
    // `key` is used as it is given (UTF-8): blanks around it are part of the key.
    explicit SearchMatcher(const QByteArray& key);
    explicit SearchMatcher(const QString& key) : SearchMatcher(key.toUtf8()) {}

    // An empty key matches nothing.
    bool isEmpty() const { return key_.isEmpty(); }
    // The key's caseless form.
    const QByteArray& caselessKey() const { return key_; }
    // Whether the key is all ASCII, so that findInPlain() may be used.
    bool isAscii() const { return ascii_; }

    // Whether the key occurs in a caseless text.
    bool foundIn(const char* caseless, qsizetype size) const;

    // For an ASCII key: where the key stands in a plain text, ASCII letter case aside.
    enum class Plain {
        Found,     // a match in the caseless form too
        NotFound,  // none here (and none in the caseless form if asciiStaysApart(text))
        Unsure,    // only places followed by a combining mark: the caseless form decides
    };
    Plain findInPlain(QByteArrayView text) const;

    // Whether the key occurs in a plain UTF-8 text.
    bool matches(QByteArrayView text) const;

  private:
    QByteArray key_;
    bool ascii_ = false;
    // Two positions in the key whose bytes are rarely seen in text: candidates are the places
    // where both occur at that distance, sixteen places tested at once.
    qsizetype rare1_ = 0, rare2_ = 0;
};

}  // namespace kavrix
