#pragma once
// Random texts for checking the search's rules against a reference: pieces that fold in every
// awkward way (to several characters, to ASCII, with combining marks, Hangul jamo, characters
// beyond the first plane), and keys that are often taken from the text in other letter case.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace kavrix::test {

// The code points of `s` ("U+00DF U+0301"), for a failure's message.
inline QString codePoints(const QString& s) {
    QStringList out;
    for (char32_t c : s.toUcs4())
        out << QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper();
    return out.join(' ');
}

class RandomTexts {
  public:
    explicit RandomTexts(quint32 seed) : rng_(seed) {}

    // Up to `maxPieces` pieces.
    QString text(int maxPieces) {
        QString t;
        const int n = int(rng_.bounded(maxPieces + 1));
        for (int i = 0; i < n; ++i) t += pieces()[int(rng_.bounded(int(pieces().size())))];
        return t;
    }
    // A key for `text`: up to three random pieces; in odd rounds up to six UTF-16 units of the
    // text instead (never half a surrogate pair), in capitals, or in small letters when `lower`.
    QString key(const QString& text, int round, bool lower = false) {
        QString key = this->text(3);
        if (round % 2 == 0 || text.isEmpty()) return key;
        const int at = int(rng_.bounded(int(text.size())));
        key = text.mid(at, 1 + int(rng_.bounded(6)));
        key = lower ? key.toLower() : key.toUpper();
        if (key.size() && key.back().isHighSurrogate()) key.chop(1);
        if (key.size() && key.front().isLowSurrogate()) key.remove(0, 1);
        return key;
    }

    static const QStringList& pieces() {
        static const QStringList all = {"a",
                                        "B",
                                        "k",
                                        "K",
                                        "s",
                                        "S",
                                        "e",
                                        "E",
                                        "i",
                                        "I",
                                        " ",
                                        "1",
                                        "ss",
                                        "fi",
                                        "\u00DF",
                                        "\u1E9E",
                                        "\u212A",
                                        "\u017F",
                                        "\u00E9",
                                        "\u00C9",
                                        "\u0301",
                                        "\u0323",
                                        "\u0307",
                                        "\u0130",
                                        "\u0131",
                                        "\uFB01",
                                        "\u03A3",
                                        "\u03C2",
                                        "\u0390",
                                        "\u1F88",
                                        "\u0345",
                                        "\u1100",
                                        "\u1161",
                                        "\u11A8",
                                        "\uAC00",
                                        "\u037E",
                                        "\u2126",
                                        "\u00C5",
                                        "\u212B",
                                        "\u0149",
                                        "\u01F0",
                                        "\u0F73",
                                        "\u0CCA",
                                        "\u0CD5",
                                        "\u65E5",
                                        QString::fromUcs4(U"\U00010400"),
                                        QString::fromUcs4(U"\U0001F600")};
        return all;
    }

  private:
    QRandomGenerator rng_;
};

}  // namespace kavrix::test
