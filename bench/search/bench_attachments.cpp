/*
 * Fills, once, the attachment folders that the note file's rows resolve to, each with two small
 * files and three links. A marker written after every folder is filled lets later calls only count
 * the folders. After a failure the marker is missing, so the next call refills them all.
 */
#include "bench_attachments.h"

#include <QDir>
#include <QFile>

#include "attachments/attachment_folder.h"
#include "attachments/link_list.h"
#include "note_generator.h"
#include "store/note_table.h"

namespace kavrix::bench {

namespace {
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool fillFolder(const QString& folder, int n) {
    if (!QDir().mkpath(folder)) return false;
    const QString number = QString::number(n);
    if (!writeFile(folder + QStringLiteral("/Site photo %1.jpg").arg(number), "picture") ||
        !writeFile(folder + QStringLiteral("/Minutes %1.pdf").arg(number), "document"))
        return false;
    // Removing the log first keeps a refill at exactly three links. Folders whose index is 0, 40,
    // 80 and so on get RareWord in their first link.
    const QString links = folder + QLatin1Char('/') + QLatin1String(LinksLogName);
    QFile::remove(links);
    const QByteArray place = n % 40 == 0 ? QByteArray(RareWord) : QByteArray("harbour");
    return appendLink(links, WebLinkKind,
                      "https://www.example.com/trips/" + place + '/' + QByteArray::number(n)) > 0 &&
           appendLink(links, EmailLinkKind, "office" + QByteArray::number(n) + "@example.org") >
               0 &&
           appendLink(links, WebLinkKind,
                      "https://tickets.example.net/order?id=" + QByteArray::number(n * 7919)) > 0;
}
}  // namespace

int makeBenchAttachments(const QString& notePath, const QString& noteFolder, QString* error) {
    NoteRows table;
    if (!readNoteRows(notePath, BenchNotes + 1, table, error)) return -1;
    const QString marker = noteFolder + QStringLiteral("/.bench-complete");
    int folders = 0, n = 0;
    const bool done = QFile::exists(marker);
    // Folders are counted even when already filled. `n` numbers only the folders, so the rare word
    // follows folder order rather than note numbers.
    for (const NoteRow& row : table.rows) {
        const QString folder =
            attachmentFolderPath(noteFolder, row.HasAttachFolder, row.AttachFolder);
        if (folder.isEmpty()) continue;
        ++folders;
        if (!done && !fillFolder(folder, n++)) {
            if (error) *error = QStringLiteral("could not fill %1").arg(folder);
            return -1;
        }
    }
    if (!done && !writeFile(marker, "done")) {
        if (error) *error = QStringLiteral("could not write %1").arg(marker);
        return -1;
    }
    return folders;
}

}  // namespace kavrix::bench
