#pragma once
// The gate of a file with a password.

#include <QByteArray>

namespace kavrix {

// Asks for the open file's password when it has one. Returns true when the prompt took over
// (the main window then stays hidden until it is answered).
bool PasswordGate(const QByteArray& storedPassword);

}  // namespace kavrix
