/*
 * Runs the program's start and exit around the settings keys "Op1" to "Op4": the window width and
 * height, and the path and name of the last open file. StartUp writes default values on the first
 * run, reads them back, sizes and centres the main window, makes sure the library folder exists
 * under the documents folder, then opens a file or creates the temporary one. ExitSequence stores
 * the current size and open file through SaveWindowSettings before quitting. A saved width of 2
 * stands for a maximised window, both when it is written and when it is read.
 */
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScreen>

#include "app/desktop/topmost.h"
#include "app/document/note_document.h"
#include "app/panes/appearance_pane.h"
#include "app/settings/app_state.h"
#include "app/settings/appearance.h"
#include "app/settings/places.h"
#include "app/settings/registry.h"
#include "app/window/main_window.h"

namespace kavrix {

namespace {

// A settings value as a signed 16-bit number; nullopt when it does not fit or is not a number.
std::optional<qint16> toInt16(const QVariant& v) {
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Values that are not numbers, or that fall outside qint16, give nullopt instead of a wrapped
    // number.
    if (!ok || n < -32768 || n > 32767) return std::nullopt;
    return qint16(n);
}

// Copies a folder with all its content, overwriting files of the same name.
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    // Hidden entries are included, and subfolders are walked, so the whole tree is copied.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir src(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else {
            // The old file is removed first because QFile::copy does not overwrite an existing
            // target.
            QFile::remove(target);
            QFile::copy(path, target);
            // Each copy ends up owner-writable, whatever the permissions of its source were.
            QFile::setPermissions(
                target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
}

}  // namespace

// Returns the last i+3 characters, where i is the distance from the '.' of ".kvx" back to the
// nearest separator. For "C:\a\Note.kvx" (L=13), E is 10 and the separator is found at i=5, so
// right(8) gives "Note.kvx".
QString FileNameFromCommandLine(const QString& p) {
    const int L = int(p.size());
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
    // With no separator, or no ".kvx" at all, i becomes L-3, so n is L and the whole path is
    // returned.
    if (!found) i = L - 3;
    const int n = qBound(0, i + 3, L);
    return p.right(n);
}

void EnsureLibraryFolder(const QString& documents) {
    QDir docs(documents);
    // The example file and folder are copied only when this folder is being created, so a user's
    // existing library is never refilled.
    if (docs.exists(QStringLiteral("Kavrix Library"))) return;
    docs.mkpath(QStringLiteral("Kavrix Library"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString lib = docs.filePath(QStringLiteral("Kavrix Library"));
    const QString ex = exampleFolder();
    QFile::remove(lib + QStringLiteral("/Example.kvx"));
    if (QFile::copy(ex + QStringLiteral("/Example.kvx"), lib + QStringLiteral("/Example.kvx")))
        QFile::setPermissions(
            lib + QStringLiteral("/Example.kvx"),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    copyFolder(ex + QStringLiteral("/Example Library"), lib + QStringLiteral("/Example Library"));
    QApplication::restoreOverrideCursor();
}

void StartUp(MDIForm1& window, const QString& commandLine) {
    AppState& s = state();
    MDIForm1* w = &window;
    const QString key = OptionsKey;

    // Defaults are written only on the first run, when the program's key is missing, so the reads
    // below always find values.
    if (!RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Kavrix"))) {
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op1"), 8720);
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op2"), 6900);
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op3"), QString());
        WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op4"), QString());
    }

    auto read = [&](const char* name) {
        return ReadRegValue(HKEY_CURRENT_USER, key, QString::fromLatin1(name));
    };
    const QString lastPath = read("Op3").toString();
    const QString lastName = read("Op4").toString();
    // A missing or out-of-range value becomes 0, which falls under the 6000 check below and is
    // replaced by the default size.
    s.SavedWidth = toInt16(read("Op1")).value_or(0);
    s.SavedHeight = toInt16(read("Op2")).value_or(0);
    w->appearance().load();

    s.DefaultWidth = 8680;
    s.DefaultHeight = 5000;
    bool maximised = false;
    // A width of 2 is the maximised marker that ExitSequence writes; the saved height is then not
    // used.
    if (s.SavedWidth == 2) {
        maximised = true;
    } else if (s.SavedWidth < 6000) {
        s.SavedWidth = 8680;
        s.SavedHeight = 5000;
    }
    if (w) {
        // A maximised start keeps the default size to come back to when un-maximised; a saved
        // size never exceeds the screen, and the window's minimum size keeps it usable.
        if (maximised)
            w->resizeTwips(s.DefaultWidth, s.DefaultHeight);
        else
            w->resizeTwips(s.SavedWidth, s.SavedHeight);
        // The main window opens centred on the screen.
        if (const QScreen* screen = w->screen()) {
            const QRect avail = screen->availableGeometry();
            // The window is first limited to the screen's available area and then raised to its
            // minimum size, so the minimum wins on a small screen.
            w->resize(w->size().boundedTo(avail.size()).expandedTo(w->minimumSize()));
            w->move(avail.center() - QPoint(w->width() / 2, w->height() / 2));
        }
        // The window is maximised only after it has been sized and centred, so un-maximising
        // returns it to the default size.
        if (maximised) w->setWindowState(Qt::WindowMaximized);
    }

    const QString documents = FindSystemFolder(CSIDL_PERSONAL);
    s.LibraryRoot = documents + QStringLiteral("/Kavrix Library/");
    if (!documents.isEmpty()) {
        // The documents folder becomes the working folder before the library is checked.
        QDir::setCurrent(documents);
        EnsureLibraryFolder(documents);
    }

    const bool onTop = w->appearance().settings().stayOnTop;
    if (onTop && w) MakeTopmost(w);

    const QString cmd = commandLine.trimmed();
    // A command-line path wins. Without one, the last file is reopened unless it was the temporary
    // file. Both paths return before the temporary file is created.
    if (cmd.isEmpty()) {
        if (!lastPath.isEmpty() && lastName != TempFileName) {
            w->OpenNoteFile(lastPath, lastName);
            return;
        }
    } else {
        w->OpenNoteFile(cmd, FileNameFromCommandLine(cmd));
        return;
    }
    w->CreateTempFile();
    w->ShowPanes();
    // The topmost setting is applied again after the temporary file and the panes are shown.
    if (onTop) MakeTopmost(w);
}

void SaveWindowSettings(const QString& filePath, const QString& fileName) {
    const AppState& s = state();
    const QString key = OptionsKey;
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op1"), int(s.SavedWidth));
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op2"), int(s.SavedHeight));
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op3"), filePath);
    WriteRegValue(HKEY_CURRENT_USER, key, QStringLiteral("Op4"), fileName);
}

void ExitSequence(MDIForm1& window, bool deleteTempFile) {
    AppState& s = state();
    MDIForm1* w = &window;
    {
        if (w->isMaximized()) {
            // When the window is maximised, the marker 2 replaces the width. The height below is
            // still taken from the window.
            s.SavedWidth = 2;
        } else if (auto v = toInt16(w->widthTwips())) {
            s.SavedWidth = *v;
        }
        // A size that does not fit in qint16 leaves the value that was saved earlier.
        if (auto v = toInt16(w->heightTwips())) s.SavedHeight = *v;
    }
    SaveWindowSettings(w->document().CurrentFilePath(), w->document().CurrentFileName());
    if (deleteTempFile) QFile::remove(s.LibraryRoot + TempFileName);
    // The flag is set before the event loop is told to exit.
    w->exiting = true;
    QApplication::exit(0);
}

void DefaultStartupSize(MDIForm1& window) {
    AppState& s = state();
    MDIForm1* w = &window;
    // The window state is cleared before showNormal so the resize applies to the normal geometry
    // and not to a maximised one.
    w->setWindowState(Qt::WindowNoState);
    w->showNormal();
    w->resizeTwips(s.DefaultWidth, s.DefaultHeight);
}

}  // namespace kavrix
