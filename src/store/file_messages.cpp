/*
 * Words the message of a system call that just failed, keeping errno intact through the formatting
 * so errnoText still reads the call's own error.
 */
#include "file_messages.h"

#include <cerrno>

#include "record_io.h"

namespace kavrix {

QString systemFailure(const QString& what, const QString& path) {
    const int err = errno;
    const QString sentence = what.arg(path);
    errno = err;
    return detail::errnoText(sentence);
}

}  // namespace kavrix
