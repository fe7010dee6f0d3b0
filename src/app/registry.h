#pragma once
// The settings store: a registry-like tree of keys holding named string and 32-bit number
// values, kept in one text file in the registry's own export format and rewritten atomically.

#include <QString>
#include <QVariant>

namespace kavrix {

enum class RegRoot { CurrentUser };
constexpr RegRoot HKEY_CURRENT_USER = RegRoot::CurrentUser;

// True when the key (or a key below it) exists.
bool RegKeyExists(RegRoot root, const QString& subkey);
// A string value as QString, a number value as qint32 (int); a missing key or value, or a
// damaged settings file, gives an empty text.
QVariant ReadRegValue(RegRoot root, const QString& subkey, const QString& name);
// Creates the key when needed and writes the value: a value that reads as a number is stored
// as a 32-bit number, anything else as its text with leading and trailing blanks removed.
// Returns false when the file could not be written.
bool WriteRegValue(RegRoot root, const QString& subkey, const QString& name,
                   const QVariant& value);

// The settings file in use ($XDG_CONFIG_HOME/kavrix/registry.reg unless overridden).
QString registryFilePath();
void setRegistryFilePath(const QString& path);  // empty restores the default

// The key of all of Kavrix's settings.
inline const QString OptionsKey = QStringLiteral("Software\\Kavrix\\Options");

}  // namespace kavrix
