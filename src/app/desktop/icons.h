#pragma once
// The program's pictures: the desktop theme's icon where it has one, else our own drawing.

#include <QIcon>
#include <QString>

namespace kavrix {

// The picture for a toolbar key ("open", "add", ...) or a tree picture ("category", "web",
// "mail", "file-pdf", ...).
QIcon kavrixIcon(const QString& name);

}  // namespace kavrix
