#pragma once
// What the editor's title and body boxes may hold: how much room a text takes in the note
// file, the one-line rule of the title, and how a change that goes past a box's limit is cut
// back. Pure text rules; the editor pane applies them to its boxes.

#include <QString>
#include <QStringView>

namespace kavrix {

// The room a title takes in its record field: its UTF-8 bytes.
int titleLength(QStringView text);
// The room a body takes in its record field: its UTF-8 bytes, each line break stored as CR LF.
int bodyLength(QStringView text);
using TextLength = int (*)(QStringView);

// A title is one line: every line break (LF, CR, CR LF, VT, FF, NEL, U+2028, U+2029) becomes
// one blank.
QString titleOnOneLine(const QString& text);

// Where `now` differs from `before`: `now` is now.left(head) + the `inserted` characters +
// the rest, and `before` is the same head + the `removed` characters + the same rest. Head
// and rest are as long as they can be and never end or start inside a surrogate pair.
struct TextChange {
    int head = 0;
    int removed = 0;
    int inserted = 0;
};
TextChange changeBetween(const QString& before, const QString& now);

// The longest start of `text` whose length is at most `room` (never half a character).
QString fittingStart(const QString& text, int room, TextLength length);

// A change held to a limit. When the change made the text longer and took it past `limit`,
// what it inserted is cut from its end until the whole fits; the text the box held before is
// kept. `cut` tells whether anything was left out; the inserted characters occupied
// [from, to) of the changed text and `kept` is what stays of them, so the held text is
// now.left(from) + kept + now.mid(to).
struct HeldText {
    bool cut = false;
    int from = 0;
    int to = 0;
    QString kept;
    QString text;
};
HeldText holdToLimit(const QString& before, const QString& now, int limit, TextLength length);

// The same for a title of at most `limit` bytes, not counting the blank it may end with (a
// shown title's blank, which is not stored). Unlike holdToLimit, a change never keeps the
// title past the limit, so what the box shows is what is saved.
HeldText holdTitle(const QString& before, const QString& now, int limit);

}  // namespace kavrix
