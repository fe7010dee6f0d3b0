/*
 * Reads one whole input, either a named file or, for "-", the standard input descriptor, which
 * stays open after the QFile goes (DontCloseHandle).
 */
#include "input_file.h"
#include "cli_texts.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>

namespace kavrix::cli {

bool isStandardInput(const QString& path) {
    return path == QLatin1String("-");
}

QString inputName(const QString& path) {
    return isStandardInput(path) ? Texts::tr("standard input") : path;
}

bool readInputFile(const QString& path, qint64 maxBytes, QByteArray& bytes, QString& error) {
    QFile f;
    if (isStandardInput(path)) {
        if (!f.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            error = f.errorString();
            return false;
        }
    } else {
        // A folder is refused before opening, with its own message.
        if (QFileInfo(path).isDir()) {
            error = Texts::tr("%1 is a folder").arg(path);
            return false;
        }
        f.setFileName(path);
        if (!f.open(QIODevice::ReadOnly)) {
            error = f.errorString();
            return false;
        }
    }
    // Asking for one byte past the limit shows overflow: with maxBytes 10, 11 bytes back means too
    // long.
    bytes = maxBytes < 0 ? f.readAll() : f.read(maxBytes + 1);
    // A short read alone is no failure, so the device's error state is checked after the read.
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace kavrix::cli
