/*
 * Keeps settings as a tree of key paths below HKEY_CURRENT_USER, each holding named text or 32-bit
 * number values, in one text file in the registry's export format. Each public call reads the
 * whole file again through load, which gives an empty tree for a missing, unreadable or damaged
 * file. WriteRegValue changes one value in that tree, and save writes the whole tree back. Key
 * paths and value names compare without regard to letter case, so an existing entry keeps its
 * stored spelling when written in another case.
 */
#include "registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <map>
#include <optional>

namespace kavrix {

namespace {

const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");

QString overridePath;

// Strips only space characters at both ends, not tabs or line breaks: "  a b " gives "a b".
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}


// Orders names without regard to letter case, so "Options" and "OPTIONS" are one map key and
// lookups match either spelling.
struct CaseLess {
    bool operator()(const QString& a, const QString& b) const {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }
};

using Values = std::map<QString, QVariant, CaseLess>;  // QString or qint32
using Tree = std::map<QString, Values, CaseLess>;      // full key path below the root

// Puts a backslash before each backslash and quote: a"b becomes a\"b, which unescapeQuoted reads
// back as a"b.
QString escape(const QString& s) {
    QString out;
    for (QChar c : s) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

std::optional<QString> unescapeQuoted(const QString& s, int& pos) {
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

// Parses the whole file; nullopt when it is damaged in any way.
std::optional<Tree> parse(const QByteArray& bytes) {
    Tree tree;
    // Lines are split on LF alone; a CR left at a line's end is dropped inside the loop, so both
    // line endings read alike.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    bool sawHeader = false;
    Values* current = nullptr;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (!sawHeader) {
            if (line.trimmed() != Header) return std::nullopt;
            sawHeader = true;
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) return std::nullopt;
            const QString path = line.mid(1, line.size() - 2);
            // Only keys under HKEY_CURRENT_USER are taken: [HKEY_CURRENT_USER\Software\Kavrix]
            // gives the path Software\Kavrix, and [HKEY_CURRENT_USER] alone gives the empty path.
            if (!path.startsWith(RootName, Qt::CaseInsensitive)) return std::nullopt;
            QString sub = path.mid(RootName.size());
            if (!sub.isEmpty() && !sub.startsWith(QLatin1Char('\\'))) return std::nullopt;
            sub = sub.mid(1);
            current = &tree[sub];
            continue;
        }
        // A value line before any key line makes the whole file damaged.
        if (!current) return std::nullopt;
        int pos = 0;
        auto name = unescapeQuoted(line, pos);
        if (!name || pos >= line.size() || line[pos] != QLatin1Char('=')) return std::nullopt;
        ++pos;
        const QString rest = line.mid(pos);
        if (rest.startsWith(QLatin1String("dword:"))) {
            const QString hex = rest.mid(6);
            // Exactly eight hex digits; "ffffffff" reads as 4294967295 and is kept as the qint32
            // -1.
            if (hex.size() != 8) return std::nullopt;
            bool ok = false;
            const uint v = hex.toUInt(&ok, 16);
            if (!ok) return std::nullopt;
            (*current)[*name] = QVariant::fromValue(qint32(v));
        } else {
            int p2 = pos;
            auto text = unescapeQuoted(line, p2);
            if (!text || p2 != line.size()) return std::nullopt;
            (*current)[*name] = *text;
        }
    }
    // A file of blanks only has no header and still parses as an empty tree.
    if (!sawHeader && !bytes.trimmed().isEmpty()) return std::nullopt;
    return tree;
}

Tree load() {
    QFile f(registryFilePath());
    // A missing or unreadable file, like a damaged one, gives an empty tree.
    if (!f.open(QIODevice::ReadOnly)) return {};
    auto t = parse(f.readAll());
    return t ? *t : Tree{};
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
            // Only int values become dwords, written as their 32-bit pattern: -1 is written as
            // dword:ffffffff, which parse reads back as -1.
            if (v.typeId() == QMetaType::Int) {
                out += QStringLiteral("dword:%1\n")
                           .arg(quint32(v.toInt()), 8, 16, QLatin1Char('0'));
            } else {
                out += QLatin1Char('"') + escape(v.toString()) + QStringLiteral("\"\n");
            }
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the earlier file as it was.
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
        // true becomes -1 and false 0.
        case QMetaType::Bool: return value.toBool() ? -1 : 0;
        default: break;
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
    // Values past the qint32 range, such as "3000000000", stay text.
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return qint32(r);
}

}  // namespace

QString registryFilePath() {
    if (!overridePath.isEmpty()) return overridePath;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kavrix/registry.reg");
}

void setRegistryFilePath(const QString& path) { overridePath = path; }

bool RegKeyExists(RegRoot, const QString& subkey) {
    const Tree tree = load();
    // With the backslash in the prefix, Software\Kav does not count as existing just because
    // Software\Kavrix does.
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
    const Tree tree = load();
    auto k = tree.find(subkey);
    // A missing key and a missing value both give an empty QString, the same result as a stored
    // empty text.
    if (k == tree.end()) return QString();
    auto v = k->second.find(name);
    if (v == k->second.end()) return QString();
    return v->second;
}

bool WriteRegValue(RegRoot, const QString& subkey, const QString& name, const QVariant& value) {
    Tree tree = load();
    // Creating a key creates its parents, as the registry does.
    const QStringList parts = subkey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& p : parts) {
        path = path.isEmpty() ? p : path + QLatin1Char('\\') + p;
        tree[path];
    }
    // QString("42") and the int 42 are stored alike, so a text of digits reads back as a number.
    if (auto n = asNumber(value))
        tree[subkey][name] = QVariant::fromValue(*n);
    else
        tree[subkey][name] = trimBlanks(value.toString());
    return save(tree);
}

}  // namespace kavrix
