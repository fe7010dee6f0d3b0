#pragma once
// Text codec and fixed-width text fields of the record files.
//
// Stored texts are shifted byte by byte so that the files are not plain text. Texts are UTF-8;
// widths are in bytes, and a cut never splits a character.

#include <QByteArray>
#include <QString>

#include "text_encoding.h"

namespace kavrix {

constexpr int CodecShift = 7;

// Shifts every byte up by CodecShift, wrapping modulo 256 (no byte is ever dropped).
QByteArray EncodeText(const QByteArray& plain);
// The inverse of EncodeText.
QByteArray DecodeText(const QByteArray& encoded);

// Removes leading and trailing blanks (0x20 only, as the stored format trims).
QByteArray trimBlanks(const QByteArray& text);
// Removes leading and trailing blanks and NUL bytes: both are fill in a stored field.
QByteArray trimFill(const char* data, int size);

// The longest prefix of `text` of at most `maxBytes` bytes that does not end inside a
// UTF-8 character.
QByteArray cutUtf8(const QByteArray& text, int maxBytes);
// Number of bytes of the longest prefix of `text` (given as raw bytes) that fits in maxBytes.
int utf8CutLength(const char* text, int size, int maxBytes);

// Writes an encoded text field of a file of `encoding`: trims blanks, cuts at the width on a
// character boundary, stores it in the file's encoding, encodes, and fills the rest of the
// field with blanks. `plain` is UTF-8; the caller has made sure the encoding holds it.
void writeTextField(char* field, int width, const QByteArray& plain,
                    TextEncoding encoding = TextEncoding::Utf8);
// Reads an encoded text field of a file of `encoding`: trims fill from both ends, decodes,
// and gives the text as UTF-8.
QByteArray readTextField(const char* field, int width, TextEncoding encoding = TextEncoding::Utf8);
// Whether the text of an encoded field is valid UTF-8 (a field that is not makes its file
// single-byte).
bool textFieldIsUtf8(const char* field, int width);
// The same into `out`, reusing its buffer when it is not shared and about the right size
// (a loader refilling a table saves an allocation per field).
void readTextFieldInto(QByteArray& out, const char* field, int width);
// Where the text of a stored field lies once fill is trimmed from both ends: [*begin, *end).
void fillBoundsOf(const char* field, int width, int* begin, int* end);
// Adds `amount` to each of n bytes, modulo 256, from `in` to `out` (decoding when amount is
// 256 - CodecShift).
void shiftBytes(const char* in, char* out, qsizetype n, unsigned char amount);
// Plain (not encoded) fields, such as the attachment folder name.
void writePlainField(char* field, int width, const QByteArray& plain);
QByteArray readPlainField(const char* field, int width);

// Line breaks are stored as CR LF; text boxes work with LF.
QByteArray storedFromEditor(const QString& editorText);
QString editorFromStored(const QByteArray& stored);

qint16 readInt16(const char* p);
void writeInt16(char* p, qint16 value);

}  // namespace kavrix
