#pragma once
// The files kavrix-cli reads whole (the text of an import, the body of a note): a file, a pipe,
// or "-", standard input.

#include <QByteArray>
#include <QString>

namespace kavrix::cli {

// Whether `path` names standard input.
bool isStandardInput(const QString& path);
// How messages name an input: "standard input" for "-", else the path as given.
QString inputName(const QString& path);

// Reads all of `path` ("-": standard input) into `bytes`, its bytes as they are. When more than
// `maxBytes` arrive (-1: no limit), stops there with `bytes` holding maxBytes + 1 of them, so
// the caller can tell the input was too long. False, with `error`, when it can not be read.
bool readInputFile(const QString& path, qint64 maxBytes, QByteArray& bytes, QString& error);

}  // namespace kavrix::cli
