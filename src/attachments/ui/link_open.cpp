/*
 * Hands a link or an attached file to the desktop. A link opens only after webLinkUrl or
 * emailLinkUrl accepts it; any other kind leaves the URL invalid.
 */
#include "link_open.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "attachments/link_list.h"

namespace kavrix {

bool openStoredLink(qint16 kind, const QString& text) {
    QUrl url;
    if (kind == WebLinkKind)
        url = webLinkUrl(text);
    else if (kind == EmailLinkKind)
        url = emailLinkUrl(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool openAttachedFile(const QString& path) {
    // Only an existing regular file is opened, through an absolute file URL.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

}  // namespace kavrix
