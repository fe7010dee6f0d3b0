#pragma once
// Keeping a window above all others, and opening a document or address with the desktop.

#include <QString>

class QWidget;

namespace kavrix {

// Keeps the window above all non-topmost windows, without moving or resizing it.
void MakeTopmost(QWidget* w);
// Ends the window's topmost state and lowers it, without moving or resizing it.
void ReleaseTopmost(QWidget* w);
// Asks the desktop to open a file, folder or address with its default application. Returns
// a value above 32 on success, as callers expect, and 2 when it failed.
int ShellOpen(const QString& target, int showMode = 1);

}  // namespace kavrix
