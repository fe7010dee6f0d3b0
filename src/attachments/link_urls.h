#pragma once
// Turning stored links into addresses the desktop may open. A link from a note file may come from
// anyone: a web link becomes only a web address and an e-mail link only a mail address, never a
// local program or file. Opening them is attachments/ui/link_open.h.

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

}  // namespace kavrix
