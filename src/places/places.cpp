/*
 * Works out the program's folders. The Documents folder comes from QStandardPaths, and the program
 * folder from the application's directory, falling back to the current folder. A share folder is
 * found from an environment override or from the first of three candidate paths beside the program
 * that exists. The example, help and translations folders are built under it, while UserFiles sits
 * under the per-user generic data location.
 */
#include "places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavrix {

QString FindSystemFolder(SystemFolder folder) {
    switch (folder) {
        case SystemFolder::Personal: {
            QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            return d.trimmed();
        }
    }
    return {};
}

QString programFolder() {
    QString d = QCoreApplication::applicationDirPath();
    // With no application directory known, the current folder is used instead.
    if (d.isEmpty()) d = QDir::currentPath();
    return d;
}

namespace {
// share/kavrix next to the program (build tree: build/src/../share/kavrix; installed:
// prefix/bin/../share/kavrix).
QString shareFolder() {
    const QString env = qEnvironmentVariable("KAVRIX_SHARE_DIR");
    // The override is returned as given, without checking that it exists.
    if (!env.isEmpty()) return env;
    const QDir bin(programFolder());
    for (const QString& rel : {QStringLiteral("../share/kavrix"), QStringLiteral("share/kavrix"),
                               QStringLiteral("../../share/kavrix")}) {
        const QString p = QDir::cleanPath(bin.filePath(rel));
        if (QFileInfo(p).isDir()) return p;
    }
    // When none of the candidates exists, the first is returned anyway, so callers can get a
    // folder that is not there.
    return QDir::cleanPath(bin.filePath(QStringLiteral("../share/kavrix")));
}
}  // namespace

QString exampleFolder() {
    return shareFolder() + QStringLiteral("/UserFiles");
}

QString helpFolder() {
    return shareFolder() + QStringLiteral("/help");
}

QString translationsFolder() {
    return shareFolder() + QStringLiteral("/translations");
}

QString userFilesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kavrix/UserFiles");
}

}  // namespace kavrix
