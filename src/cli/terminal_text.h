#pragma once
// Note texts on their way to a terminal. A note file may come from anyone, and a terminal
// takes some bytes as commands: an escape sequence in a title could retitle the window, move
// the cursor over earlier lines or, on some terminals, answer back as if typed. So when the
// output is a terminal, every control character is shown as U+FFFD instead; output to a pipe
// or file keeps the note's bytes as they are.

#include <QByteArray>

namespace kavrix::cli {

enum class LineBreaks {
    Replace,  // one-line fields: every control character goes
    Keep,     // a body or a message: line feeds and tabs stay
};

// `text` with each control character (C0, DEL, and C1 U+0080..U+009F, which some terminals
// take as the start of a sequence) and each byte that is not part of well-formed UTF-8 (a lone
// 0x9B is CSI to an 8-bit terminal) replaced by U+FFFD. A carriage return counts as a control
// character even with LineBreaks::Keep: alone it sends the cursor back over the line.
QByteArray terminalSafe(const QByteArray& text, LineBreaks lineBreaks);

}  // namespace kavrix::cli
