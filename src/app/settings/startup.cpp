/*
 * Reads and writes the start-up settings under OptionsKey as "Op1".."Op4", writing defaults first
 * when nothing is stored, and makes the library folder in Documents with the example content.
 * Window sizes are twips held as signed 16-bit numbers, a width of 2 standing for maximised;
 * NextWindowSize and SaveWindowSettings turn the window's final state into what the next
 * ReadStartupSettings finds.
 */
#include "startup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScreen>

#include "app/desktop/long_work.h"
#include "app/settings/appearance.h"
#include "app/settings/registry.h"
#include "places/places.h"
#include "store/folder_copy.h"

namespace kavrix {

namespace {

// A settings value as a signed 16-bit number; nullopt when it does not fit or is not a number.
std::optional<qint16> toInt16(const QVariant& v) {
    bool ok = false;
    // A value stored as text parses here too, so "8720" reads as 8720.
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < -32768 || n > 32767) return std::nullopt;
    return qint16(n);
}

}  // namespace

QString FileNameFromCommandLine(const QString& p) {
    const int L = int(p.size());
    // E is the 1-based place of the first ".kvx"'s dot, 0 when absent; the loop walks back from
    // the character before it, i being the distance of a separator from the dot.
    const int E = int(p.indexOf(QStringLiteral(".kvx"), 0, Qt::CaseInsensitive)) + 1;  // 0 absent
    int i = 1;
    bool found = false;
    for (; i <= L - 4; ++i) {
        const int pos = E - i;  // 1-based
        if (pos >= 1) {
            const QChar c = p[pos - 1];
            if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
                found = true;
                break;
            }
        }
    }
    // For "/a/b.kvx" (L 8, E 5) the '/' is found at i 2 and right(5) gives "b.kvx"; with no
    // separator, or no ".kvx" (every pos is then below 1), i becomes L-3 and the whole path comes
    // back.
    if (!found) i = L - 3;
    const int n = qBound(0, i + 3, L);
    return p.right(n);
}

void EnsureLibraryFolder(const QString& documents) {
    QDir docs(documents);
    // An existing folder is left as it is: the example content goes only into a folder made just
    // now.
    if (docs.exists(QStringLiteral("Kavrix Library"))) return;
    docs.mkpath(QStringLiteral("Kavrix Library"));
    const WaitCursor wait;
    const QString lib = docs.filePath(QStringLiteral("Kavrix Library"));
    const QString ex = exampleFolder();
    QFile::remove(lib + QStringLiteral("/Example.kvx"));
    // Permissions are set only after a successful copy: owner read-write, group and others
    // read-only.
    if (QFile::copy(ex + QStringLiteral("/Example.kvx"), lib + QStringLiteral("/Example.kvx")))
        QFile::setPermissions(
            lib + QStringLiteral("/Example.kvx"),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The example library is a courtesy: a copy that fails leaves the user's library as it is.
    copyFolderTree(ex + QStringLiteral("/Example Library"),
                   lib + QStringLiteral("/Example Library"));
}

StartupSettings ReadStartupSettings() {
    const QString key = OptionsKey;

    // Judged by the parent key Software\Kavrix, so any key under it counts as a later start.
    const bool firstStart = !RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Kavrix"));
    if (firstStart) {
        // This first-start width, 8720, is at least 6000, so it is kept as stored below rather
        // than swapped for the 8680 by 5000 default.
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op1"), 8720);
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op2"), 6900);
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op3"), QString());
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op4"), QString());
    }

    auto read = [&](const char* name) {
        return ReadRegValue(HKEY_CURRENT_USER, key, QString::fromLatin1(name));
    };
    StartupSettings out;
    out.firstStart = firstStart;
    out.lastPath = read("Op3").toString();
    out.lastName = read("Op4").toString();
    out.size.width = toInt16(read("Op1")).value_or(0);
    out.size.height = toInt16(read("Op2")).value_or(0);
    // Width 2 marks maximised and keeps the stored size; any other width under 6000, say 5000, a
    // negative one or the 0 of an unreadable value, replaces both width and height with the
    // default. The height is never checked on its own.
    if (out.size.width == 2) {
        out.maximised = true;
    } else if (out.size.width < 6000) {
        out.size = {DefaultStartupWidth, DefaultStartupHeight};
    }
    return out;
}

QString PrepareLibraryFolder() {
    // With no Documents folder found, nothing is made and the current folder is not changed.
    const QString documents = FindSystemFolder(CSIDL_PERSONAL);
    if (!documents.isEmpty()) {
        QDir::setCurrent(documents);
        EnsureLibraryFolder(documents);
    }
    return documents + QStringLiteral("/Kavrix Library/");
}

StoredWindowSize NextWindowSize(StoredWindowSize before, bool maximised, int widthTwips,
                                int heightTwips) {
    StoredWindowSize next = before;
    // Maximised stores width 2 whatever widthTwips is; an unmaximised width that does not fit,
    // such as 40000, keeps before.width. The height is taken in either case when it fits.
    if (maximised) {
        next.width = 2;
    } else if (auto v = toInt16(widthTwips)) {
        next.width = *v;
    }
    if (auto v = toInt16(heightTwips)) next.height = *v;
    return next;
}

void SaveWindowSettings(StoredWindowSize size, const QString& filePath, const QString& fileName) {
    const QString key = OptionsKey;
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op1"), int(size.width));
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op2"), int(size.height));
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op3"), filePath);
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op4"), fileName);
}

}  // namespace kavrix
