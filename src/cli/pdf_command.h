#pragma once
// kavrix-cli pdf: prints a note to a PDF file as File > Print Current Record prints its text.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kavrix::cli {

struct Session;

// True when the command line asks for a command that paints (and so needs a QGuiApplication).
bool needsGui(const QStringList& args);

// Writes the note at record number `record` of `path` to the PDF file `outPath`: the heading,
// its rule and the whole body over as many pages as needed. Written by the output rule of
// exchange/output_file.h: a regular file appears whole or not at all; "-", a pipe or a device
// is written through; a note file or a symbolic link to a file is refused.
int printNoteToPdf(const Session& session, const QString& path, const QString& record,
                   const QString& outPath, QByteArray& out, QByteArray& err);

}  // namespace kavrix::cli
