#include "registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace kavrix {

// The settings file is an INI file read and written by QSettings. A key's path below
// HKEY_CURRENT_USER is the settings group and its values the entries: "Op1" of
// Software\Kavrix\Options is Software/Kavrix/Options/Op1, and the file reads
//
//   [Software]
//   Kavrix\Options\Op1=8720
//   Kavrix\Options\Op3=/home/ann/Documents/Kavrix Library/Work.kvx
//
// A number is written as its decimal digits, a text as itself (QSettings escapes control
// characters and quotes what needs quoting), and a value reads back as a number exactly when it
// is a 32-bit number's own decimal form. The store writes every text that reads as a number as a
// number anyway; only a text taken over from the older file can look like one, and it is
// written as @ByteArray(...) so that it stays a text.
//
// Every write stores all of the run's settings, and QSettings puts the file in place whole (a
// new file renamed over the old one, never written in place). Whatever stands at the file's name
// and is no settings file - a FIFO, a device, a folder, a file over MaxFileSize - counts as no
// settings at all (a first run) and is never read: a FIFO must neither hang nor a device flood
// the program. The first write puts the settings file in its place (a folder stays, and the
// write fails).
//
// The older settings file, registry.reg beside it, was in the registry's own export format:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Kavrix\Options]
//   "Op1"=dword:00002210
//   "Op3"="/home/ann/Documents/Kavrix Library/Work.kvx"
//   "Op4"=hex(1):6e,00,65,00,77,00,0a,00,2e,00,6b,00,76,00,78,00,00,00
//
// (texts between quotes with backslash and quote escaped, or as hex(1): their UTF-16LE bytes
// and a closing NUL; long hex lines continued with a backslash). When the settings file is not
// there and registry.reg is, the first question of the run reads registry.reg, writes its
// values to the settings file and, once that is written, renames it registry.reg.converted; it
// is never removed. Reading it is forgiving, line by line: a line that can not be read costs
// only its own value (a damaged key line, the values below it up to the next key); a file
// whose first line is not the header, larger than MaxFileSize or not a regular file holds no
// settings.

namespace {

const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");
constexpr qint64 MaxFileSize = 1024 * 1024;
const QString OldFileName = QStringLiteral("registry.reg");

QString overridePath;

QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

struct CaseLess {
    bool operator()(const QString& a, const QString& b) const {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }
};

using Values = std::map<QString, QVariant, CaseLess>;  // QString or qint32
using Tree = std::map<QString, Values, CaseLess>;      // full key path below the root

bool hasControl(const QString& s) {
    for (QChar c : s)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

std::optional<QString> unescapeQuoted(const QString& s, qsizetype& pos) {
    // s[pos] is the opening quote; returns the text and leaves pos after the closing quote.
    if (pos >= s.size() || s[pos] != QLatin1Char('"')) return std::nullopt;
    QString out;
    for (++pos; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (c == QLatin1Char('\\')) {
            if (++pos >= s.size()) return std::nullopt;
            out += s[pos];
        } else if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

std::optional<QString> parseHexString(const QString& list) {
    QByteArray bytes;
    if (!list.trimmed().isEmpty()) {
        for (const QString& part : list.split(QLatin1Char(','))) {
            const QString b = part.trimmed();
            bool ok = false;
            const uint v = b.toUInt(&ok, 16);
            if (b.size() != 2 || !ok) return std::nullopt;
            bytes += char(v);
        }
    }
    if (bytes.size() % 2 != 0) return std::nullopt;
    QString out;
    for (qsizetype i = 0; i < bytes.size(); i += 2)
        out += QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    if (out.endsWith(QChar(0))) out.chop(1);  // the terminating NUL
    return out;
}

// One value line: its name and value, or nullopt when it can not be read (or holds a type the
// settings never use).
std::optional<std::pair<QString, QVariant>> parseValue(const QString& line) {
    qsizetype pos = 0;
    auto name = unescapeQuoted(line, pos);
    if (!name || pos >= line.size() || line[pos] != QLatin1Char('=')) return std::nullopt;
    ++pos;
    const QString rest = line.mid(pos);
    if (rest.startsWith(QLatin1String("dword:"))) {
        const QString hex = rest.mid(6);
        bool ok = false;
        const uint v = hex.toUInt(&ok, 16);
        if (hex.size() != 8 || !ok) return std::nullopt;
        return std::pair{*name, QVariant::fromValue(qint32(v))};
    }
    if (rest.startsWith(QLatin1String("hex(1):"))) {
        auto text = parseHexString(rest.mid(7));
        if (!text) return std::nullopt;
        return std::pair{*name, QVariant(*text)};
    }
    auto text = unescapeQuoted(line, pos);
    if (!text || pos != line.size()) return std::nullopt;
    return std::pair{*name, QVariant(*text)};
}

std::optional<QString> parseKey(const QString& line) {
    if (!line.endsWith(QLatin1Char(']'))) return std::nullopt;
    const QString path = line.mid(1, line.size() - 2);
    if (!path.startsWith(RootName, Qt::CaseInsensitive)) return std::nullopt;
    const QString sub = path.mid(RootName.size());
    if (!sub.isEmpty() && !sub.startsWith(QLatin1Char('\\'))) return std::nullopt;
    return sub.mid(1);
}

QString decode(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))  // regedit's own files are UTF-16LE
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                  (bytes.size() - 2) / 2);
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

Tree parse(const QByteArray& bytes) {
    Tree tree;
    const QStringList lines = decode(bytes).split(QLatin1Char('\n'));
    bool sawHeader = false;
    Values* current = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (!sawHeader) {
            if (line.trimmed() != Header) return {};
            sawHeader = true;
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            const auto key = parseKey(line);
            current = key ? &tree[*key] : nullptr;
            continue;
        }
        // A hex list may go on over the next lines, each one before ending with a backslash.
        while (line.contains(QLatin1String("=hex")) && line.endsWith(QLatin1Char('\\')) &&
               i + 1 < lines.size()) {
            line.chop(1);
            QString next = lines[++i];
            if (next.endsWith(QLatin1Char('\r'))) next.chop(1);
            line += next.trimmed();
        }
        if (!current) continue;
        if (auto value = parseValue(line)) (*current)[value->first] = value->second;
    }
    return tree;
}

// The older file's bytes, or nullopt when it is not there, not a regular file or too large.
std::optional<QByteArray> readSettingsFile(const QString& path) {
    // Non-blocking, so that a FIFO in the file's place does not wait for a writer.
    const int fd =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::optional<QByteArray> bytes;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MaxFileSize) {
        QByteArray buf(MaxFileSize + 1, Qt::Uninitialized);
        qint64 got = 0;
        for (;;) {
            const ssize_t n = read(fd, buf.data() + got, size_t(buf.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) bytes = buf.left(got);
                break;
            }
            got += n;
            if (got > MaxFileSize) break;  // grew while being read
        }
    }
    close(fd);
    return bytes;
}

// What stands at the settings file's name, links followed.
enum class Occupant { Nothing, SettingsFile, Other };

Occupant occupant(const QString& path) {
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Occupant::Nothing : Occupant::Other;
    return S_ISREG(st.st_mode) && st.st_size <= MaxFileSize ? Occupant::SettingsFile
                                                            : Occupant::Other;
}

bool nothingAt(const QString& path) {
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

// Makes room for the settings file. QSaveFile writes through a symbolic link to the file it
// names; the settings store writes its own file and nothing else: a link in its place (planted
// in a shared or synced config folder, say) could otherwise have the settings overwrite any
// file the user may write, so the link itself is removed, and so is anything else that is no
// settings file, but a folder. Refusing instead would lose every setting for good, silently,
// as settings errors are never shown.
void clearTheWay(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (lstat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode)) return;
    if (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode) || st.st_size > MaxFileSize)
        unlink(native.constData());
}

// The regular file at path (not a link), as device and inode; nullopt when there is none.
std::optional<std::pair<dev_t, ino_t>> regularFileId(const QString& path) {
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

QString settingsKey(const QString& subkey, const QString& name) {
    const QStringList parts = subkey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? name : parts.join(QLatin1Char('/')) + QLatin1Char('/') + name;
}

// A text that is a 32-bit number's own decimal form.
bool numberForm(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && QString::number(n) == text;
}

// A text as the file keeps it: UTF-8 can not hold a lone surrogate, which becomes U+FFFD. The
// store keeps the texts so in this run too, so that the next start reads what this one did.
QString asKept(const QString& text) {
    QString kept = text;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept[i].isHighSurrogate() && i + 1 < kept.size() && kept[i + 1].isLowSurrogate())
            ++i;
        else if (kept[i].isSurrogate())
            kept[i] = QChar(QChar::ReplacementCharacter);
    }
    return kept;
}

QVariant toStored(const QVariant& v) {
    if (v.typeId() == QMetaType::Int) return v;
    const QString text = v.toString();
    return numberForm(text) ? QVariant(text.toUtf8()) : QVariant(text);
}

// A stored value as the store keeps it; nullopt for what the store never writes (a list, a
// picture, an invalid value...).
std::optional<QVariant> fromStored(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::QString: {
            const QString text = v.toString();
            if (numberForm(text)) return QVariant::fromValue(qint32(text.toInt()));
            return QVariant(text);
        }
        case QMetaType::QByteArray:
            return QVariant(QString::fromUtf8(v.toByteArray()));
        case QMetaType::Int:
            return v;
        default:
            return std::nullopt;
    }
}

// The settings as read at the first question of the run and as written since, and the one
// QSettings of the settings file.
struct Cache {
    QString path;
    std::optional<Tree> tree;
    std::unique_ptr<QSettings> file;
};

Cache& cache() {
    static Cache c;
    return c;
}

QSettings& settingsFile(Cache& c) {
    if (!c.file) {
        c.file = std::make_unique<QSettings>(c.path, QSettings::IniFormat);
        c.file->setAtomicSyncRequired(true);  // the file is replaced whole, never written in place
    }
    return *c.file;
}

Tree readTree(QSettings& file) {
    Tree tree;
    const QStringList keys = file.allKeys();
    for (const QString& key : keys) {
        const auto value = fromStored(file.value(key));
        if (!value) continue;
        const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
        QString subkey = slash < 0 ? QString() : key.left(slash);
        subkey.replace(QLatin1Char('/'), QLatin1Char('\\'));
        tree[subkey][key.mid(slash + 1)] = *value;
    }
    return tree;
}

bool save(Cache& c, const Tree& tree) {
    QDir().mkpath(QFileInfo(c.path).absolutePath());
    clearTheWay(c.path);
    QSettings& file = settingsFile(c);
    const auto before = regularFileId(c.path);
    file.clear();
    for (const auto& [key, values] : tree)
        for (const auto& [name, v] : values) file.setValue(settingsKey(key, name), toStored(v));
    file.sync();
    // Written when a new file took the name (QSettings keeps its first error for good, so its
    // status can not tell about this write).
    const auto after = regularFileId(c.path);
    return after && after != before;
}

// The older settings file beside the settings file, converted at the first question of the run
// when the settings file is not there; its values either way.
Tree convertOldFile(Cache& c) {
    const QString old = QFileInfo(c.path).absolutePath() + QLatin1Char('/') + OldFileName;
    if (old == QFileInfo(c.path).absoluteFilePath() || !nothingAt(c.path)) return {};
    const auto bytes = readSettingsFile(old);
    if (!bytes) return {};
    Tree tree = parse(*bytes);
    bool anyValue = false;
    for (auto& [key, values] : tree) {
        anyValue = anyValue || !values.empty();
        for (auto& [name, v] : values)
            if (v.typeId() == QMetaType::QString) v = asKept(v.toString());
    }
    if (anyValue && save(c, tree)) {
        const QString kept = old + QStringLiteral(".converted");
        std::rename(QFile::encodeName(old).constData(), QFile::encodeName(kept).constData());
    }
    return tree;
}

const Tree& load() {
    Cache& c = cache();
    const QString path = registryFilePath();
    if (c.tree && c.path == path) return *c.tree;
    c = Cache{};
    c.path = path;
    switch (occupant(path)) {
        case Occupant::SettingsFile:
            c.tree = readTree(settingsFile(c));
            break;
        case Occupant::Nothing:
            c.tree = convertOldFile(c);
            break;
        case Occupant::Other:
            c.tree = Tree{};
            break;
    }
    return *c.tree;
}

// A value that reads as a number becomes a signed 32-bit number; nullopt otherwise.
std::optional<qint32> asNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return qint32(value.toInt());
        case QMetaType::Bool:
            return value.toBool() ? -1 : 0;
        default:
            break;
    }
    bool ok = false;
    double d = 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString t = trimBlanks(value.toString());
        if (t.isEmpty()) return std::nullopt;
        d = t.toDouble(&ok);
    } else {
        d = value.toDouble(&ok);
    }
    if (!ok || !std::isfinite(d)) return std::nullopt;
    const double r = std::nearbyint(d);  // halves to even, as a conversion to integer does
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return qint32(r);
}

}  // namespace

QString registryFilePath() {
    if (!overridePath.isEmpty()) return overridePath;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kavrix/kavrix.conf");
}

void setRegistryFilePath(const QString& path) {
    overridePath = path;
    cache() = Cache{};
}

bool RegKeyExists(RegRoot, const QString& subkey) {
    const Tree& tree = load();
    const QString prefix = subkey + QLatin1Char('\\');
    for (const auto& [key, values] : tree) {
        Q_UNUSED(values);
        if (key.compare(subkey, Qt::CaseInsensitive) == 0 ||
            key.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QVariant ReadRegValue(RegRoot, const QString& subkey, const QString& name) {
    const Tree& tree = load();
    auto k = tree.find(subkey);
    if (k == tree.end()) return QString();
    auto v = k->second.find(name);
    if (v == k->second.end()) return QString();
    if (v->second.typeId() == QMetaType::Int) return v->second;
    // A text reads up to its first NUL, as from the registry; the file keeps it whole.
    QString text = v->second.toString();
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) text.truncate(nul);
    return text;
}

bool WriteRegValue(RegRoot, const QString& subkey, const QString& name, const QVariant& value) {
    // Key and value names become the settings file's keys: no control characters, no slash (it
    // would part the name into groups), and a value has a name.
    const auto storable = [](const QString& s) {
        return !hasControl(s) && !s.contains(QLatin1Char('/'));
    };
    if (!storable(subkey) || !storable(name) || name.isEmpty()) return false;
    Tree tree = load();
    if (auto n = asNumber(value))
        tree[subkey][name] = QVariant::fromValue(*n);
    else
        tree[subkey][name] = asKept(trimBlanks(value.toString()));
    Cache& c = cache();
    if (!save(c, tree)) return false;
    c.tree = std::move(tree);
    return true;
}

}  // namespace kavrix
