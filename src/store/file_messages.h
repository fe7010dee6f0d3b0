#pragma once

// The messages of the file layers (notes, journals, attachments, categories, exchange), in the
// user's language: the windows and kavrix-cli put them into sentences of their own.

#include <QCoreApplication>
#include <QString>

namespace kavrix {

struct FileMessages {
    Q_DECLARE_TR_FUNCTIONS(kavrix::FileMessages)
};

// "what: reason" for the system call that just failed (errno), `what` naming `path` as its last
// placeholder ("Could not write %1").
QString systemFailure(const QString& what, const QString& path);

}  // namespace kavrix
