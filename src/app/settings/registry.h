#pragma once
// The settings store: a registry-like tree of keys holding named string and 32-bit number
// values, kept in an INI file through QSettings and replaced whole at each write. The file is
// read once, at the first question of the run; the store's own writes keep what it read up to
// date. Settings from before, in registry.reg in the registry's own export format, are taken
// over once into the INI file, and registry.reg is kept as registry.reg.converted.

#include <QString>
#include <QVariant>

namespace kavrix {

enum class RegRoot { CurrentUser };
constexpr RegRoot HKEY_CURRENT_USER = RegRoot::CurrentUser;

// True when the key (or a key below it) exists.
bool RegKeyExists(RegRoot root, const QString& subkey);
// A string value as QString (up to its first NUL), a number value as qint32 (int); a missing
// key or value, a line of the file that can not be read, or a damaged settings file gives an
// empty text.
QVariant ReadRegValue(RegRoot root, const QString& subkey, const QString& name);
// Creates the key when needed and writes the value: a value that reads as a number is stored
// as a 32-bit number, anything else as its text with leading and trailing blanks removed.
// Any text is kept, control characters included (a lone surrogate, which UTF-8 can not hold,
// becomes U+FFFD). Returns false when the file could not be written, the key or value name
// holds a control character or a slash, or the name is empty.
bool WriteRegValue(RegRoot root, const QString& subkey, const QString& name, const QVariant& value);

// The settings file in use ($XDG_CONFIG_HOME/kavrix/kavrix.conf unless overridden); the older
// registry.reg is looked for beside it.
QString registryFilePath();
// Empty restores the default. Either way the file is read afresh at the next question.
void setRegistryFilePath(const QString& path);

// The key of all of Kavrix's settings.
inline const QString OptionsKey = QStringLiteral("Software\\Kavrix\\Options");

}  // namespace kavrix
