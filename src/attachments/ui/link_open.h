#pragma once
// Opening stored links and attached files with the desktop. Only the addresses the rules of
// attachments/link_urls.h allow are ever handed over.

#include <QString>

#include "attachments/link_urls.h"

namespace kavrix {

// Opens a stored link of kind 1 (web) or 2 (e-mail) with the desktop; false when the link is
// refused or the desktop could not open it.
bool openStoredLink(qint16 kind, const QString& text);

// Opens an attached file with its default application; `path` must come from
// attachedFilePath().
bool openAttachedFile(const QString& path);

}  // namespace kavrix
