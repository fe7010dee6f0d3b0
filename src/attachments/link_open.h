#pragma once
// Turning stored links and attached files into addresses the desktop may open. A link from a
// note file may come from anyone: a web link opens only as a web address and an e-mail link
// only as a mail address, never as a local program or file.

#include <QString>
#include <QUrl>

namespace kavrix {

// The web address for a stored web link: http, https or ftp as written; a text without a
// scheme gets "http://". Any other scheme, or an address without a host, gives an invalid
// URL.
QUrl webLinkUrl(const QString& text);

// "mailto:" followed by the address. A "mailto:" the text already carries is not doubled, and
// anything from "?" on is left out, so a link can not ask the mail program to attach a local
// file. An empty address gives an invalid URL.
QUrl emailLinkUrl(const QString& text);

// Opens a stored link of kind 1 (web) or 2 (e-mail) with the desktop; false when the link is
// refused or the desktop could not open it.
bool openStoredLink(qint16 kind, const QString& text);

// Opens an attached file with its default application; `path` must come from
// attachedFilePath().
bool openAttachedFile(const QString& path);

}  // namespace kavrix
