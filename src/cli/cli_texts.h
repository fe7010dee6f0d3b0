#pragma once

// The command line's messages, translated from the same files as the window's texts.

#include <QCoreApplication>
#include <QString>

namespace kavrix::cli {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(kavrix::cli::Texts)
};

// A count in words: `one` when n is 1, else `many`. English has its singular even where no
// translation is loaded (a script's C locale); a language's own plural forms come through
// `many`, a tr(…, n) text.
inline QString counted(qint64 n, const QString& one, const QString& many) {
    return n == 1 ? one : many;
}

}  // namespace kavrix::cli
