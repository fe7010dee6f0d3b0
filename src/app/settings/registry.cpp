#include "registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <map>
#include <optional>

namespace kavrix {

// The file is the registry's export format, one value a line:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Kavrix\Options]
//   "Op1"=dword:00002210
//   "Op3"="/home/ann/Documents/Kavrix Library/Work.kvx"
//   "Op4"=hex(1):6e,00,65,00,77,00,0a,00,2e,00,6b,00,76,00,78,00,00,00
//
// A text is written between quotes, with backslash and quote escaped by a backslash. A text
// that the quoted form can not carry - one with a control character (a line break would end the
// line), or one that UTF-8 can not hold as it is (a lone surrogate) - is written the way the
// registry exports such a string: hex(1), its UTF-16LE bytes with the terminating NUL, which
// regedit itself reads back. Long hex lines continued with a backslash are accepted on reading.
//
// Reading is forgiving, line by line: a line that can not be read costs only its own value (a
// damaged key line, the values below it up to the next key). The file as a whole counts as
// damaged, and so as no settings at all (a first run), when its first line is not the header,
// when it is larger than MaxFileSize, or when it is not a regular file: a FIFO or a device in
// its place must neither hang nor flood the program.

namespace {

const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");
constexpr qint64 MaxFileSize = 1024 * 1024;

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

// Texts the quoted form keeps exactly as they are.
bool quotable(const QString& s) {
    return !hasControl(s) && QString::fromUtf8(s.toUtf8()) == s;
}

QString escape(const QString& s) {
    QString out;
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString hexString(const QString& s) {
    QString out = QStringLiteral("hex(1):");
    const auto put = [&out](uchar b) {
        out += QStringLiteral("%1,").arg(b, 2, 16, QLatin1Char('0'));
    };
    for (QChar c : s) {
        put(uchar(c.unicode() & 0xFF));
        put(uchar(c.unicode() >> 8));
    }
    out += QStringLiteral("00,00");
    return out;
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

// The file's bytes, or nullopt when it is not there, not a regular file or too large.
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

// The settings as read at the first question of the run, and as written since.
struct Cache {
    QString path;
    std::optional<Tree> tree;
};
Cache cache;

const Tree& load() {
    const QString path = registryFilePath();
    if (!cache.tree || cache.path != path) {
        const auto bytes = readSettingsFile(path);
        cache.path = path;
        cache.tree = bytes ? parse(*bytes) : Tree{};
    }
    return *cache.tree;
}

bool save(const Tree& tree) {
    const QString path = registryFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString out = Header + QStringLiteral("\n");
    for (const auto& [key, values] : tree) {
        out += QStringLiteral("\n[%1%2%3]\n")
                   .arg(RootName, key.isEmpty() ? QString() : QStringLiteral("\\"), key);
        for (const auto& [name, v] : values) {
            out += QLatin1Char('"') + escape(name) + QStringLiteral("\"=");
            if (v.typeId() == QMetaType::Int) {
                out +=
                    QStringLiteral("dword:%1\n").arg(quint32(v.toInt()), 8, 16, QLatin1Char('0'));
            } else {
                const QString text = v.toString();
                out += quotable(text) ? QLatin1Char('"') + escape(text) + QStringLiteral("\"\n")
                                      : hexString(text) + QLatin1Char('\n');
            }
        }
    }
    // QSaveFile writes through a symbolic link to the file it names. The settings store writes
    // its own file and nothing else: a link in its place (planted in a shared or synced config
    // folder, say) could otherwise have the settings overwrite any file the user may write, so
    // the link itself is replaced by the new file. Refusing instead would lose every setting
    // for good, silently, as settings errors are never shown.
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode) && unlink(native.constData()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(out.toUtf8());
    return f.commit();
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
           QStringLiteral("/kavrix/registry.reg");
}

void setRegistryFilePath(const QString& path) {
    overridePath = path;
    cache = {};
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
    // A key or value name stands on a line of its own in the file: no control characters.
    if (hasControl(subkey) || hasControl(name)) return false;
    Tree tree = load();
    // Creating a key creates its parents, as the registry does.
    const QStringList parts = subkey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& p : parts) {
        path = path.isEmpty() ? p : path + QLatin1Char('\\') + p;
        tree[path];
    }
    if (auto n = asNumber(value))
        tree[subkey][name] = QVariant::fromValue(*n);
    else
        tree[subkey][name] = trimBlanks(value.toString());
    if (!save(tree)) return false;
    cache.path = registryFilePath();
    cache.tree = std::move(tree);
    return true;
}

}  // namespace kavrix
