#include "file_messages.h"

#include <cerrno>
#include <cstring>

namespace kavrix {

QString systemFailure(const QString& what, const QString& path) {
    const int err = errno;
    return QStringLiteral("%1: %2").arg(what.arg(path), QString::fromLocal8Bit(std::strerror(err)));
}

}  // namespace kavrix
