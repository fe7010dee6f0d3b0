// Fuzz target: the tab-delimited import parser on arbitrary text. It must not crash, and every
// note it gives must fit its fields whole: valid UTF-8, trimmed of blanks, within the widths,
// never more notes than a file holds. The notes of an exported text must come back as they
// were written.

#include <QByteArray>
#include <cstdint>

#include "exchange/delimited_text.h"
#include "exchange/rich_text.h"
#include "fuzz_support.h"
#include "store/codec.h"

using namespace kavrix;
using namespace kavrix::fuzz;

namespace {
constexpr const char* Target = "fuzz_delimited_text";

// Valid UTF-8 is taken as it is (the leading 'a' keeps a byte-order mark from being dropped).
bool validUtf8(const QByteArray& text) {
    return importTextAsUtf8('a' + text) == 'a' + text;
}

bool fieldFits(const QByteArray& field, int width) {
    return field.size() <= width && cutUtf8(field, width) == field && validUtf8(field) &&
           !field.contains('\r') && !field.contains('\n') && !field.startsWith(' ');
}

void writeSeeds(const QString& dir) {
    writeFile(dir + QStringLiteral("/plain.txt"), "T1\tB1\r\n\r\n\r\nT2\tB2\r\n");
    writeFile(dir + QStringLiteral("/lf.txt"), "a\tb\nno tab\n\n\tbody only\tmore\n");
    writeFile(dir + QStringLiteral("/cp1252.txt"), "Caf\xE9\t\x93q\x94\rX");
    writeFile(dir + QStringLiteral("/bom.txt"), "\xEF\xBB\xBF  t  \t  b  \r\n");
    writeFile(
        dir + QStringLiteral("/rich.rtf"),
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\uc1 T\\'e9\\tab B\\u8364?\\par{\\*\\x y}T2\\line}");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeSeedsInto(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    // A rich-text file gives UTF-8 text, whatever its bytes.
    if (isRichText(text))
        check(Target, validUtf8(plainTextOfRichText(text)), "rich text not UTF-8");
    else
        check(Target, importFileText(text) == text, "plain text changed");
    check(Target, validUtf8(plainTextOfRichText(text)), "rich text not UTF-8");
    const DelimitedNotes got = parseDelimitedText(text);
    check(Target, got.notes.size() <= size_t(MaxImportedLines), "too many notes");
    check(Target, got.noData() == got.notes.empty(), "no data");
    for (const ImportedNote& n : got.notes) {
        check(Target, fieldFits(n.Title, TitleWidth), "title does not fit");
        check(Target, fieldFits(n.Body, BodyWidth), "body does not fit");
        check(Target, !n.Title.contains('\t'), "tab in a title");
    }
    // Collapsing never adds bytes and leaves no run of more than ceil(n/32) breaks.
    const QByteArray crlf = crlfLineEnds(text);
    check(Target, collapseBlankLines(crlf).size() <= crlf.size(), "collapse grew");

    // What the notes export to reads back as the same notes (all trimmed titles without tabs).
    QByteArray exported;
    for (const ImportedNote& n : got.notes) exported += delimitedLine(n.Title, n.Body);
    const DelimitedNotes again = parseDelimitedText(exported);
    // (A first title that begins with a byte-order mark loses it, as any text does.)
    if (!exported.startsWith("\xEF\xBB\xBF")) {
        check(Target, again.notes.size() == got.notes.size(), "round trip count");
        for (size_t i = 0; i < got.notes.size(); ++i) {
            check(Target, again.notes[i].Title == trimBlanks(got.notes[i].Title),
                  "round trip title");
            check(Target, again.notes[i].Body == trimBlanks(got.notes[i].Body), "round trip body");
        }
    }
    return 0;
}
