#pragma once
// The text of a file chosen for the tab-delimited import: a rich-text (RTF) file contributes its
// plain text, as a rich-text box loading it would show it; any other file its bytes.

#include <QByteArray>

namespace kavrix {

// True when the bytes are an RTF document ("{\rtf" at the start, a byte-order mark or blanks
// before it allowed).
bool isRichText(const QByteArray& bytes);

// The plain text of an RTF document as UTF-8: paragraph and line ends become CR LF, \tab a TAB,
// \'hh bytes are read as Windows-1252 and \uN as Unicode; font, colour and style tables,
// pictures, field instructions and the other hidden groups leave nothing.
QByteArray plainTextOfRichText(const QByteArray& rtf);

// The text an imported file holds: its plain text when it is RTF, else its bytes as they are.
QByteArray importFileText(const QByteArray& fileBytes);

}  // namespace kavrix
