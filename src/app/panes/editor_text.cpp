// What the editor's boxes may hold; see editor_text.h.

#include "app/panes/editor_text.h"

namespace kavrix {

int titleLength(QStringView text) {
    return int(text.toUtf8().size());
}

int bodyLength(QStringView text) {
    return int(text.toUtf8().size() + text.count(QLatin1Char('\n')));
}

QString titleOnOneLine(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
            case u'\r':
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
                out += QLatin1Char(' ');
                break;
            case u'\n':
            case u'\v':
            case u'\f':
            case u'\u0085':
            case u'\u2028':
            case u'\u2029':
                out += QLatin1Char(' ');
                break;
            default:
                out += QChar(c);
        }
    }
    return out;
}

TextChange changeBetween(const QString& before, const QString& now) {
    const qsizetype shorter = qMin(before.size(), now.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == now[head]) ++head;
    // A surrogate pair stays whole on one side of the change.
    if (head > 0 && now[head - 1].isHighSurrogate()) --head;
    qsizetype rest = 0;
    while (rest < shorter - head && before[before.size() - 1 - rest] == now[now.size() - 1 - rest])
        ++rest;
    if (rest > 0 && now[now.size() - rest].isLowSurrogate()) --rest;
    TextChange c;
    c.head = int(head);
    c.removed = int(before.size() - head - rest);
    c.inserted = int(now.size() - head - rest);
    return c;
}

QString fittingStart(const QString& text, int room, TextLength length) {
    const QStringView view(text);
    qsizetype end = 0;
    int used = 0;
    while (end < view.size()) {
        const qsizetype step =
            view[end].isHighSurrogate() && end + 1 < view.size() && view[end + 1].isLowSurrogate()
                ? 2
                : 1;
        const int cost = length(view.mid(end, step));
        if (used + cost > room) break;
        used += cost;
        end += step;
    }
    return text.left(end);
}

namespace {
// `now` held to `limit`: what the change inserted is cut from its end until the whole fits.
HeldText cutInserted(const QString& before, const QString& now, int limit, TextLength length) {
    HeldText held;
    held.text = now;
    const int total = length(now);
    if (total <= limit) return held;
    const TextChange c = changeBetween(before, now);
    held.from = c.head;
    held.to = c.head + c.inserted;
    const QString inserted = now.mid(held.from, c.inserted);
    // The rest of the text keeps its room; the inserted characters get what is left.
    const int room = limit - (total - length(inserted));
    held.kept = fittingStart(inserted, room, length);
    held.cut = held.kept.size() < inserted.size();
    held.text = now.left(held.from) + held.kept + now.mid(held.to);
    return held;
}
}  // namespace

HeldText holdToLimit(const QString& before, const QString& now, int limit, TextLength length) {
    if (length(now) <= length(before)) {
        HeldText held;
        held.text = now;
        return held;
    }
    return cutInserted(before, now, limit, length);
}

HeldText holdTitle(const QString& before, const QString& now, int limit) {
    const HeldText held = cutInserted(before, now, limit, titleLength);
    if (!held.cut || !now.endsWith(QLatin1Char(' '))) return held;
    // The blank a shown title ends with is not stored, so it takes no room: a character typed
    // before it may still fill the last byte. A blank added at the end gains nothing.
    const HeldText withBlank = cutInserted(before, now, limit + 1, titleLength);
    auto words = [](const QString& t) {
        qsizetype n = t.size();
        while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
        return n;
    };
    return withBlank.text.endsWith(QLatin1Char(' ')) && words(withBlank.text) > words(held.text)
               ? withBlank
               : held;
}

}  // namespace kavrix
