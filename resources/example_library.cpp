/*
 * Turns the readable source of the example library into its note file and note folder, in two
 * passes. parseExampleSource reads the text once and checks each "Keyword: value" line as it
 * comes. It finishes each note with checkNote when the next Note starts or the text ends, and
 * checks category names against the List lines last. writeExampleLibrary builds the note file, the
 * category list and each note's attachment folder in a staging folder inside the output folder,
 * and only at the end moves them over what an earlier run left. Both passes use storedFileName, so
 * the checks see the names the writer uses.
 */
#include "example_library.h"

#include "categories/category_file.h"
#include "store/codec.h"
#include "store/note_record.h"
#include "store/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QUtf8StringView>
#include <set>

namespace kavrix::example {

namespace {

// Sets the message only when the caller asked for one, and always returns false so callers can end
// with "return fail(...)".
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

bool failAt(QString* error, int line, const QString& why) {
    return fail(error, QStringLiteral("line %1: %2").arg(line).arg(why));
}

// The empty string fails after the loop, so "" is not a folder name, while "007" is.
bool isDigits(const QByteArray& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.isEmpty();
}

// What a note must hold together, checked when the note is complete.
bool checkNote(const ExampleNote& note, QString* error) {
    // A note's files and links are written into its attachment folder, so without a Folder they
    // would have nowhere to go.
    if (note.Folder.isEmpty() && (!note.Files.empty() || !note.Links.empty()))
        return failAt(error, note.Line,
                      QStringLiteral("a note with files or links needs a Folder"));
    // Names are compared as stored, so "a.xpm" and "a.bmp" clash because both become "a.bmp"; the
    // set compares case-sensitively.
    std::set<QString> stored;
    for (const QString& f : note.Files) {
        const QString name = storedFileName(f);
        // writeAttachmentFolder puts the link list in the folder under this name, so a file of
        // that name would collide with it; this test ignores case.
        if (name.compare(QLatin1String("Links.log"), Qt::CaseInsensitive) == 0)
            return failAt(error, note.Line, QStringLiteral("a file may not be named Links.log"));
        if (!stored.insert(name).second)
            return failAt(error, note.Line,
                          QStringLiteral("two files are stored as \"%1\"").arg(name));
    }
    return true;
}

}  // namespace

// Only the ending ignores case: "pic.XPM" becomes "pic.bmp", and "pic.png" stays as it is.
QString storedFileName(const QString& sourceName) {
    if (sourceName.endsWith(QLatin1String(".xpm"), Qt::CaseInsensitive))
        return sourceName.chopped(4) + QLatin1String(".bmp");
    return sourceName;
}

bool parseExampleSource(const QByteArray& text, ExampleSource& out, QString* error) {
    // The result is cleared first; on failure it holds whatever was read before the failing line.
    out = {};
    QList<QByteArray> lines = text.split('\n');
    // A final newline leaves an empty last piece after split: "a\nb\n" gives "a", "b", "". Only
    // that one piece is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    // Points into out.Notes and is taken again after every push_back, since growing the vector may
    // move its elements.
    ExampleNote* note = nullptr;
    bool inBody = false, noteHasBody = false, noteHasCategory = false;
    int bodyLine = 0;
    QList<QByteArray> body;
    // Kept parallel to out.Notes, with 0 while a note has no Category, so the final check can name
    // the line.
    std::vector<int> categoryLines;  // where each note's category was given

    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QByteArray line = lines[i];
        // Lines ending in CR LF are read like lines ending in LF.
        if (line.endsWith('\r')) line.chop(1);
        // Checked per line, so the message names the first bad line.
        if (!QUtf8StringView(line).isValidUtf8())
            return failAt(error, lineNo, QStringLiteral("the text is not valid UTF-8"));

        // Inside a body, lines are neither trimmed nor read as comments or keywords; only lines
        // starting with "." are special.
        if (inBody) {
            if (line == ".") {
                // Body lines are joined with CR LF, so "Hi" and "there" give "Hi\r\nthere", 9
                // bytes. That length is checked against BodyWidth, and an overflow is reported at
                // the Body line.
                note->Body = body.join("\r\n");
                if (note->Body.size() > BodyWidth)
                    return failAt(
                        error, bodyLine,
                        QStringLiteral("the body is longer than %1 bytes").arg(BodyWidth));
                inBody = false;
                body.clear();
            } else if (line.startsWith("..")) {
                body << line.mid(1);
            } else if (line.startsWith('.')) {
                return failAt(error, lineNo,
                              QStringLiteral("a body line that starts with \".\" is written "
                                             "with another \".\" in front"));
            } else {
                body << line;
            }
            continue;
        }

        // Only the test for blank and "#" lines uses the trimmed text; the key below is cut from
        // the untrimmed line.
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
        const qsizetype colon = line.indexOf(':');
        // Rejects a line with no colon (-1) and one that starts with it (0). A leading blank stays
        // in the key, so " Note: x" is an unknown keyword.
        if (colon <= 0) return failAt(error, lineNo, QStringLiteral("expected \"Keyword: value\""));
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();

        // List lines belong to the file, not to a note, so they may appear anywhere, before or
        // after the notes.
        if (key == "List") {
            if (value.isEmpty() || value.size() > CategoryListWidth)
                return failAt(
                    error, lineNo,
                    QStringLiteral("a category name has 1 to %1 bytes").arg(CategoryListWidth));
            // The writer always puts "All Records" first in the category list, so listing it here
            // would add it twice.
            if (value == AllRecords)
                return failAt(error, lineNo,
                              QStringLiteral("\"All Records\" is always first and is not listed"));
            for (const QByteArray& c : out.Categories)
                if (c == value)
                    return failAt(error, lineNo, QStringLiteral("category listed twice"));
            out.Categories.push_back(value);
            continue;
        }
        if (key == "Note") {
            // A new Note finishes the previous one, which is when that note's Folder, Files and
            // Links can be checked together.
            if (note && !checkNote(*note, error)) return false;
            if (value.isEmpty() || value.size() > TitleWidth)
                return failAt(error, lineNo,
                              QStringLiteral("a title has 1 to %1 bytes").arg(TitleWidth));
            // Record 1 is the header and note i goes to record i+2, so this cap keeps the last
            // record number at MaxLastRecord or below.
            if (out.Notes.size() >= size_t(MaxLastRecord - 1))
                return failAt(error, lineNo, QStringLiteral("too many notes"));
            out.Notes.push_back({});
            note = &out.Notes.back();
            note->Title = value;
            note->Line = lineNo;
            // These flags are per note; a second Folder is caught from the field itself.
            noteHasBody = noteHasCategory = false;
            categoryLines.push_back(0);
            continue;
        }
        // Unknown keywords are caught before the check below, so a misspelt keyword before the
        // first Note gets this message.
        if (key != "Category" && key != "Folder" && key != "File" && key != "Web" &&
            key != "Email" && key != "Body")
            return failAt(error, lineNo,
                          QStringLiteral("unknown keyword \"%1\"").arg(QString::fromUtf8(key)));
        if (!note)
            return failAt(
                error, lineNo,
                QStringLiteral("\"%1\" before the first Note").arg(QString::fromUtf8(key)));

        // Whether the category is listed is checked after the loop.
        if (key == "Category") {
            if (noteHasCategory) return failAt(error, lineNo, QStringLiteral("a second Category"));
            if (value.isEmpty()) return failAt(error, lineNo, QStringLiteral("empty Category"));
            noteHasCategory = true;
            note->Category = value;
            categoryLines.back() = lineNo;
        } else if (key == "Folder") {
            if (!note->Folder.isEmpty())
                return failAt(error, lineNo, QStringLiteral("a second Folder"));
            // At most AttachFolderWidth digits, and no two notes may share a folder, since each
            // becomes its own subfolder of the note folder.
            if (!isDigits(value) || value.size() > AttachFolderWidth)
                return failAt(error, lineNo, QStringLiteral("a folder name is made of digits"));
            for (const ExampleNote& other : out.Notes)
                if (other.Folder == value)
                    return failAt(error, lineNo, QStringLiteral("folder used by another note"));
            note->Folder = value;
        } else if (key == "File") {
            const QString name = QString::fromUtf8(value);
            // A name may not start with a dot or hold a separator, so the file is read straight
            // from the source folder and stored straight in the attachment folder. This also rules
            // out ".." and hidden files.
            if (name.isEmpty() || name.startsWith(QLatin1Char('.')) ||
                name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
                return failAt(error, lineNo, QStringLiteral("a file is named without a folder"));
            note->Files.push_back(name);
        } else if (key == "Web" || key == "Email") {
            if (value.isEmpty() || value.size() > LinkTextWidth)
                return failAt(error, lineNo,
                              QStringLiteral("a link has 1 to %1 bytes").arg(LinkTextWidth));
            if (key == "Email" && (!value.contains('@') || value.contains(' ')))
                return failAt(error, lineNo, QStringLiteral("not an e-mail address"));
            if (key == "Web" && !value.startsWith("https://") && !value.startsWith("http://"))
                return failAt(error, lineNo,
                              QStringLiteral("a web link starts with http:// or https://"));
            note->Links.push_back({key == "Web" ? WebLink : EmailLink, value});
        } else {  // Body
            // "Body:" must stand alone; the text follows on the next lines, up to a "." line.
            if (!value.isEmpty())
                return failAt(error, lineNo, QStringLiteral("the body starts on the next line"));
            if (noteHasBody) return failAt(error, lineNo, QStringLiteral("a second Body"));
            noteHasBody = inBody = true;
            bodyLine = lineNo;
        }
    }
    // A body still open at the end of the text is reported at its Body line.
    if (inBody)
        return failAt(error, bodyLine, QStringLiteral("the body has no closing \".\" line"));
    // The last note has no following Note line to finish it, so it is checked here.
    if (note && !checkNote(*note, error)) return false;

    // Categories may be listed after the notes that use them, so they are checked last.
    for (size_t n = 0; n < out.Notes.size(); ++n) {
        const QByteArray& c = out.Notes[n].Category;
        if (c.isEmpty()) continue;
        bool listed = false;
        // A linear scan of the list; categoryLines[n] holds the line of note n's Category for the
        // message.
        for (const QByteArray& l : out.Categories) listed = listed || l == c;
        if (!listed)
            return failAt(
                error, categoryLines[n],
                QStringLiteral("category \"%1\" is not listed").arg(QString::fromUtf8(c)));
    }
    return true;
}

// Allocates one 300-byte record per link, all zero. Link i sits at offset i*300, with its kind at
// +2 and its text at +4 in 250 bytes. The count goes in the first two bytes of the first record,
// which also holds the first link. Two links give 600 bytes, with count 2 at offset 0 and the
// kinds at 2 and 302. An empty list gives an empty array and no count.
QByteArray packLinkList(const std::vector<ExampleLink>& links) {
    QByteArray raw(qsizetype(links.size()) * LinkRecordLength, '\0');
    for (size_t i = 0; i < links.size(); ++i) {
        char* rec = raw.data() + i * LinkRecordLength;
        writeInt16(rec + 2, links[i].Kind);
        writeTextField(rec + 4, LinkTextWidth, links[i].Text);
    }
    if (!links.empty()) writeInt16(raw.data(), qint16(links.size()));
    return raw;
}

namespace {

// Record 1 is a header whose RecordNumber holds the last record number: three notes give 4, with
// the notes in records 2, 3 and 4. Records are written without syncing and synced once at the end,
// and the loop stops at the first failed write.
bool writeNoteFile(const ExampleSource& source, const QString& path, QString* error) {
    RecordFile file(path, RecordLength);
    if (!file.open()) return fail(error, path + QStringLiteral(": ") + file.errorString());
    NoteRecord header;
    header.RecordNumber = qint16(source.Notes.size() + 1);
    bool ok = file.writeNoSync(1, packNoteRecord(header));
    for (size_t i = 0; ok && i < source.Notes.size(); ++i) {
        const ExampleNote& n = source.Notes[i];
        NoteRecord rec = newNoteRecord();
        rec.RecordNumber = qint16(i + 2);
        rec.Title = n.Title;
        rec.Body = n.Body;
        rec.Category = n.Category;
        rec.AttachFolder = n.Folder;
        rec.HasAttachFolder = n.Folder.isEmpty() ? 0 : 1;
        ok = file.writeNoSync(int(i + 2), packNoteRecord(rec));
    }
    ok = ok && file.sync();
    if (!ok) return fail(error, path + QStringLiteral(": ") + file.errorString());
    file.close();
    return true;
}

// Makes the folder and writes Links.log only for a note with links, then takes each file from the
// source folder. XPM pictures are decoded and saved as 24-bit BMP under their stored name; other
// files are copied as they are. A missing source file is reported with the note's line.
bool writeAttachmentFolder(const ExampleNote& note, const QString& sourceDir, const QString& folder,
                           QString* error) {
    if (!QDir().mkpath(folder)) return fail(error, QStringLiteral("can not make ") + folder);
    if (!note.Links.empty()) {
        QFile links(folder + QStringLiteral("/Links.log"));
        const QByteArray raw = packLinkList(note.Links);
        if (!links.open(QIODevice::WriteOnly) || links.write(raw) != raw.size() || !links.flush())
            return fail(error, links.fileName() + QStringLiteral(": ") + links.errorString());
    }
    for (const QString& name : note.Files) {
        const QString from = sourceDir + QLatin1Char('/') + name;
        const QString to = folder + QLatin1Char('/') + storedFileName(name);
        if (!QFileInfo(from).isFile())
            return failAt(error, note.Line,
                          QStringLiteral("attached file %1 is missing").arg(from));
        if (storedFileName(name) != name) {
            QImage picture;
            if (!picture.load(from, "XPM"))
                return fail(error, from + QStringLiteral(": not a readable XPM picture"));
            if (!picture.convertToFormat(QImage::Format_RGB888).save(to, "BMP"))
                return fail(error, QStringLiteral("can not write ") + to);
        } else if (!QFile::copy(from, to)) {
            return fail(error, QStringLiteral("can not copy %1 to %2").arg(from, to));
        }
    }
    return true;
}

}  // namespace

// Writes in this order: the note file, the category list with "All Records" first, then the
// attachment folders. It then removes the old folder and file and renames the staged ones into
// place. The staging QTemporaryDir removes itself and whatever is left in it when the function
// returns.
bool writeExampleLibrary(const ExampleSource& source, const QString& sourceDir,
                         const QString& outDir, QString* error) {
    if (!QDir().mkpath(outDir)) return fail(error, QStringLiteral("can not make ") + outDir);
    // Everything is written into a staging folder beside the result first, so that a failure
    // leaves the earlier example as it was.
    QTemporaryDir staging(outDir + QStringLiteral("/.example-XXXXXX"));
    if (!staging.isValid())
        return fail(error, QStringLiteral("can not make a folder in ") + outDir);
    const QString stagedFile = staging.filePath(QLatin1String(NoteFileName));
    const QString stagedFolder = staging.filePath(QLatin1String(NoteFolderName));

    if (!writeNoteFile(source, stagedFile, error)) return false;
    if (!QDir().mkpath(stagedFolder))
        return fail(error, QStringLiteral("can not make ") + stagedFolder);
    const QString categories = stagedFolder + QStringLiteral("/category.log");
    // The same count is passed to every appendCategory call in turn, starting with "All Records".
    qint16 count = 0;
    if (!appendCategory(categories, AllRecords, count))
        return fail(error, QStringLiteral("can not write ") + categories);
    for (const QByteArray& name : source.Categories)
        if (!appendCategory(categories, name, count))
            return fail(error, QStringLiteral("can not write ") + categories);
    for (const ExampleNote& note : source.Notes) {
        // Only notes with a Folder get an attachment folder; checkNote has ensured the others have
        // no files or links.
        if (note.Folder.isEmpty()) continue;
        const QString folder = stagedFolder + QLatin1Char('/') + QString::fromUtf8(note.Folder);
        if (!writeAttachmentFolder(note, sourceDir, folder, error)) return false;
    }

    const QString file = outDir + QLatin1Char('/') + QLatin1String(NoteFileName);
    const QString folder = outDir + QLatin1Char('/') + QLatin1String(NoteFolderName);
    // QDir::rename does not replace an existing target, so the old folder and file are removed
    // first.
    if (QFileInfo::exists(folder) && !QDir(folder).removeRecursively())
        return fail(error, QStringLiteral("can not remove the old ") + folder);
    if (QFileInfo::exists(file) && !QFile::remove(file))
        return fail(error, QStringLiteral("can not remove the old ") + file);
    if (!QDir().rename(stagedFolder, folder) || !QDir().rename(stagedFile, file))
        return fail(error, QStringLiteral("can not move the example into ") + outDir);
    return true;
}

}  // namespace kavrix::example
