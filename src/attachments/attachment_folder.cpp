/*
 * Builds and creates attachment folders inside a note folder, and records a folder's name in a
 * note record. Folder names come from the current time, read through a clock that
 * setAttachmentClock can replace, written in the locale's short date and long time formats with
 * separators and spaces removed. createUniqueAttachFolder first makes the note folder
 * (makeFolders), then tries that name and numbered variants until mkdir succeeds.
 * writeNoteAttachFolder then stores the chosen name in the note's record, optionally checking the
 * note's title and the file identity first.
 */
#include "attachment_folder.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "store/codec.h"
#include "store/file_messages.h"
#include "store/note_fields.h"
#include "store/record_file.h"

namespace kavrix {

namespace {

std::function<QDateTime()>& clockFunction() {
    // The clock starts empty, and attachmentClockNow falls back to the real current time until a
    // clock is set.
    static std::function<QDateTime()> clock;
    return clock;
}

// A date or time format with a two-digit year widened to four digits and the time zone left
// out. Quoted literal text is kept as it is.
QString folderFormat(const QString& format) {
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // A quote without a closing partner keeps the rest of the format as literal text.
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            out += format.mid(i, stop - i);
            i = stop;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // Runs of the same letter are handled as a whole: "yy" becomes "yyyy", "yyyy" is kept, and
        // a run of any length of 't' (the zone) is dropped.
        if (c == QLatin1Char('y') && run == 2)
            out += QStringLiteral("yyyy");
        else if (c != QLatin1Char('t'))
            out += format.mid(i, run);
        i += run;
    }
    // Brackets that held only the zone.
    out.remove(QStringLiteral("()"));
    return out.trimmed();
}

bool exists(const QString& path) {
    // A dangling link counts as taken too.
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

}  // namespace

bool isSafeAttachFolderName(const QByteArray& name) {
    if (name.isEmpty() || name == "." || name == "..") return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // The comparisons are on unsigned bytes, so UTF-8 bytes of 0x80 and above pass; control
        // bytes and DEL are rejected.
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

QString attachmentFolderPath(const QString& noteFolder, qint16 hasAttachFolder,
                             const QByteArray& attachFolder) {
    // Returns empty when the flag is 0 or the name is unsafe, so callers never get a path that
    // leaves the note folder.
    if (hasAttachFolder == 0 || noteFolder.isEmpty() || !isSafeAttachFolderName(attachFolder))
        return {};
    QString base = noteFolder;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + QString::fromUtf8(attachFolder);
}

QByteArray attachFolderNameFor(const QDateTime& when, const QLocale& locale) {
    const QString format = folderFormat(locale.dateFormat(QLocale::ShortFormat)) +
                           QLatin1Char(' ') + folderFormat(locale.timeFormat(QLocale::LongFormat));
    QString text = locale.toString(when, format);
    // The removal is case-sensitive, so a lower-case "am" or "pm" stays in the name. For example,
    // "3:04:05 PM" becomes "30405".
    for (const char* gone : {"/", ":", "AM", "PM", " "})
        text.remove(QLatin1String(gone), Qt::CaseSensitive);
    // Invisible direction marks some locales put between the fields.
    QString name;
    for (QChar c : text)
        if (c.category() != QChar::Other_Format && !c.isSpace()) name += c;
    return name.toUtf8();
}

void setAttachmentClock(std::function<QDateTime()> clock) {
    clockFunction() = std::move(clock);
}

QDateTime attachmentClockNow() {
    const auto& clock = clockFunction();
    return clock ? clock() : QDateTime::currentDateTime();
}

bool makeFolders(const QString& folder, QString* error) {
    const QString path = QDir::cleanPath(folder);
    const QFileInfo info(path);
    // An existing real folder succeeds at once. A file or a link at the path fails, even when the
    // link points to a folder.
    if (info.isDir() && !info.isSymLink()) return true;
    if (info.exists() || info.isSymLink()) {
        if (error) *error = FileMessages::tr("%1 is not a folder").arg(path);
        return false;
    }
    // Each missing folder from the top down, so the reason is the one of the folder that
    // could not be made.
    QStringList missing;
    for (QFileInfo up(path); !up.exists() && !up.isSymLink(); up = QFileInfo(up.absolutePath())) {
        missing.prepend(up.absoluteFilePath());
        // The walk stops at the root, so a path that does not exist all the way up still ends the
        // loop.
        if (up.isRoot()) break;
    }
    for (const QString& folder : missing) {
        // EEXIST is accepted so that a folder made by someone else in the meantime does not count
        // as a failure.
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || errno == EEXIST) continue;
        if (error) *error = QStringLiteral("%1: %2").arg(folder, qt_error_string(errno));
        return false;
    }
    if (QFileInfo(path).isDir()) return true;
    if (error) *error = FileMessages::tr("%1 is not a folder").arg(path);
    return false;
}

QByteArray createUniqueAttachFolder(const QString& noteFolder,
                                    const std::function<bool(const QByteArray&)>& taken,
                                    QString* error) {
    if (noteFolder.isEmpty()) {
        if (error) *error = FileMessages::tr("the note file has no note folder");
        return {};
    }
    if (!makeFolders(noteFolder, error)) return {};
    QDir dir(noteFolder);
    QByteArray base = attachFolderNameFor(attachmentClockNow(), QLocale());
    // A locale that gives an empty or unsafe name falls back to "Attachments".
    if (!isSafeAttachFolderName(base)) base = "Attachments";
    // Six bytes are kept free so that the longest suffix, "-9999", still fits in the field.
    base = cutUtf8(base, AttachFolderWidth - 6);
    for (int n = 1; n < 10000; ++n) {
        const QByteArray name = n == 1 ? base : base + '-' + QByteArray::number(n);
        // Names the caller reports as taken are skipped just like names that already exist on
        // disk.
        if ((taken && taken(name)) || exists(dir.filePath(QString::fromUtf8(name)))) continue;
        // mkdir fails when another maker got there first; then the next suffix is tried.
        const QString path = dir.filePath(QString::fromUtf8(name));
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return name;
        const int err = errno;
        // If mkdir failed and nothing exists at the path, the failure is real and the search
        // stops. Otherwise the next suffix is tried.
        if (!exists(path)) {
            if (error) *error = QStringLiteral("%1: %2").arg(path, qt_error_string(err));
            return {};
        }
    }
    if (error)
        *error = FileMessages::tr("every name for a new folder in %1 is taken").arg(noteFolder);
    return {};
}

bool writeNoteAttachFolder(const QString& noteFilePath, int record, const QByteArray& name,
                           QString* error, const QByteArray* expectedTitle, FileIdentity* guard,
                           TextEncoding encoding) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Only records 2 to MaxLastRecord hold notes.
    if (record < 2 || record > MaxLastRecord) return fail(FileMessages::tr("no such note record"));
    RecordFile f(noteFilePath, RecordLength);
    if (!f.open()) return fail(f.errorString());
    // The expected identity is set before the read and taken back after the write, so a caller can
    // pass the same guard to successive writes.
    if (guard) f.expectIdentity(*guard);
    QByteArray raw;
    if (!f.readRecord(record, raw)) return fail(f.errorString());
    // Comparing the trimmed titles makes sure the record still holds the same note before its
    // folder field is overwritten.
    if (expectedTitle &&
        trimBlanks(noteFieldText(raw, NoteField::Title, encoding)) != trimBlanks(*expectedTitle))
        return fail(
            FileMessages::tr("record %1 of %2 holds another note").arg(record).arg(noteFilePath));
    setAttachFolderField(raw, name, true);
    if (!f.write(record, raw)) return fail(f.errorString());
    if (guard) *guard = f.identity();
    f.close();
    return true;
}

}  // namespace kavrix
