#pragma once
// The tab-delimited note text: one note per line, the title, one separator (TAB), the body, and
// CR LF. Formatting a note as such a line, and reading the notes out of such a text, are pure
// rules here; the files are written by tab_export and tab_import.

#include <QByteArray>
#include <vector>

#include "store/note_record.h"

namespace kavrix {

constexpr char TabSeparator = '\t';
// Record 1 is the header, so a file holds at most this many notes.
constexpr int MaxImportedLines = MaxLastRecord - 1;

// ---- Export ----

// One note as a line of the text: the title (a TAB in it becomes a blank, so the line splits
// where it should on import), TAB, the body with every CR LF, lone CR and lone LF made two
// blanks (one note stays one line), and CR LF.
QByteArray delimitedLine(const QByteArray& title, const QByteArray& body);
// The same line appended to `line` (an export fills one buffer with many).
void appendDelimitedLine(QByteArray& line, const QByteArray& title, const QByteArray& body);

// ---- Import ----

// Text as it came from a file or the clipboard, as UTF-8: a text with a UTF-16 or UTF-32
// byte-order mark (either byte order) is read as such (a sequence that is not valid there
// becomes U+FFFD); otherwise a leading UTF-8 byte-order mark is dropped, and text that is not
// valid UTF-8 is read as Windows-1252 (older exports from Windows).
QByteArray importTextAsUtf8(const QByteArray& raw);
// The character a Windows-1252 byte stands for (the five bytes it leaves undefined keep their
// C1 code).
char16_t windows1252Char(unsigned char byte);
// Every line end (CR LF, a lone CR, a lone LF) as CR LF.
QByteArray crlfLineEnds(const QByteArray& text);
// Five passes, each replacing every non-overlapping CR LF CR LF by one CR LF from left to right:
// a run of n line breaks ends as ceil(n / 32).
QByteArray collapseBlankLines(const QByteArray& text);

struct ImportedNote {
    QByteArray Title;  // trimmed of blanks, at most TitleWidth bytes, never half a character
    QByteArray Body;   // trimmed of blanks, at most BodyWidth bytes
    bool operator==(const ImportedNote&) const = default;
};

struct DelimitedNotes {
    // Line k (from 1) is notes[k - 1]; it becomes note record k + 1.
    std::vector<ImportedNote> notes;
    // Lines past MaxImportedLines, not imported.
    qint64 linesLeftOut = 0;
    // Notes whose title or body was longer than a note holds (TitleWidth, BodyWidth): the text
    // past the width was left out.
    qint64 titlesCut = 0;
    qint64 bodiesCut = 0;
    // No line to import: the text is empty, or holds only blanks.
    bool noData() const { return notes.empty(); }
};

// Reads the notes of a text: converted as importTextAsUtf8, line ends made CR LF, blank lines
// collapsed, then split into lines. A last line without a line break counts when it holds more
// than blanks. Each line's title is the text before its first `separator`, its body the text
// after it (further separators belong to the body); a line without one is all title. Only
// blanks (code 32) are trimmed.
DelimitedNotes parseDelimitedText(const QByteArray& raw, char separator = TabSeparator);

}  // namespace kavrix
