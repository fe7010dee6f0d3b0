#include "password_gate.h"

namespace kavrix {

// Files are opened without asking until the password prompt exists.
bool PasswordGate(const QByteArray&) { return false; }

}  // namespace kavrix
