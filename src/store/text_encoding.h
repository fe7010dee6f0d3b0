#pragma once
// The text encoding of a stored file. Files made here hold UTF-8; files made on the format's
// home platform hold single-byte Windows-1252 text. Which one a file holds is decided when it
// is read (a text that is not valid UTF-8 makes it single-byte; an all-ASCII file is taken as
// UTF-8), texts are UTF-8 in memory, and every write keeps the file in its encoding.
//
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the
// C1 control characters of the same number and are written back as those bytes, so every
// byte of a single-byte file survives a read and a write.

#include <QByteArray>
#include <QString>

namespace kavrix {

enum class TextEncoding { Utf8, Windows1252 };

// Whether n bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF). Cheap on ASCII text.
bool isValidUtf8(const char* p, qsizetype n);
// Whether n bytes are all ASCII.
bool isAscii(const char* p, qsizetype n);

// The UTF-8 form of n bytes of Windows-1252 text.
QByteArray utf8FromWindows1252(const char* p, qsizetype n);
// The number of UTF-8 bytes that n bytes of Windows-1252 text take.
qsizetype utf8SizeOfWindows1252(const char* p, qsizetype n);
// Writes the UTF-8 form of n bytes of Windows-1252 text to `out` (utf8SizeOfWindows1252 bytes).
void writeUtf8FromWindows1252(const char* p, qsizetype n, char* out);
// The Windows-1252 byte of a Unicode character; -1 when the encoding has none for it.
int windows1252ByteOf(char32_t c);

// The characters of UTF-8 `text` that `encoding` can not hold, each once, in order of first
// appearance; empty when it holds them all (always so for UTF-8).
QString charactersNotHeld(const QByteArray& text, TextEncoding encoding);
// Adds the characters of `more` that `missing` does not list yet.
void addCharactersNotHeld(QString& missing, const QString& more);
// `text` (UTF-8) as a file of `encoding` stores it. A character the encoding can not hold
// becomes '?': callers ask charactersNotHeld first and never write such a text.
QByteArray fileBytesOf(const QByteArray& text, TextEncoding encoding);
// n bytes of a file of `encoding` as UTF-8 text.
QByteArray textOfFileBytes(const char* p, qsizetype n, TextEncoding encoding);
// The longest prefix of UTF-8 `text` that a field of `width` bytes of a file of `encoding`
// holds (a cut never splits a character).
QByteArray cutToField(const QByteArray& text, int width, TextEncoding encoding);
// The number of bytes UTF-8 `text` takes in a file of `encoding`.
qsizetype storedSizeOf(const QByteArray& text, TextEncoding encoding);

}  // namespace kavrix
