/*
 * Connects the document, category and attachment owners to an OutsideChanges watcher, so each
 * outside change reloads the owner it concerns. The watched paths follow the document: opening a
 * file sets the note and category paths, and showing a note or opening its attachment area sets
 * the attachment folder and link list. Reading the note file waits while a modal dialog is open or
 * LongWork runs. A single-shot retry timer tries again after OutsideChanges::SettleMs, and it also
 * carries a category reload that arrived during long work.
 */
#include "outside_watch.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/desktop/long_work.h"
#include "app/document/category_commands.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "attachments/link_list.h"
#include "store/record_journal.h"

namespace kavrix {

OutsideWatch::OutsideWatch(NoteDocument& doc, CategoryCommands& categories,
                           NoteAttachments& attachments, QWidget* owner)
    : QObject(owner), doc_(doc), categories_(categories), attachments_(attachments), owner_(owner) {
    outside_ = new OutsideChanges(this);
    outside_->checkOnActivation(owner);
    outsideRetry_ = new QTimer(this);
    outsideRetry_->setSingleShot(true);
    outsideRetry_->setInterval(OutsideChanges::SettleMs);
    // The pending category reload happens only once no long work runs. If work still runs, the
    // flag stays set and noteFileChangedOutside below restarts the timer, so the reload is tried
    // again on the next timeout.
    connect(outsideRetry_, &QTimer::timeout, this, [this] {
        if (categoriesLater_ && !LongWork::running()) {
            categoriesLater_ = false;
            categories_.reloadFromOutside();
        }
        noteFileChangedOutside();
    });

    NoteDocument* d = &doc_;
    connect(d, &NoteDocument::fileOpened, this, [this] {
        outside_->watchNoteFile(doc_.CurrentFilePath(), doc_.CategoryFilePath());
        watchShownNoteFolder();
        tellUnappliedJournals();
    });
    // This and the LoadCategoryTree connection below both react to reloadedFromOutside; Qt calls
    // them in connection order, so journals are told before the category tree is loaded again.
    connect(d, &NoteDocument::reloadedFromOutside, this, &OutsideWatch::tellUnappliedJournals);
    connect(d, &NoteDocument::noteShown, this, &OutsideWatch::watchShownNoteFolder);
    connect(d, &NoteDocument::noNoteShown, this, &OutsideWatch::watchShownNoteFolder);
    connect(&attachments_, &NoteAttachments::areaOpened, this, &OutsideWatch::watchShownNoteFolder);
    connect(d, &NoteDocument::reloadedFromOutside, &categories_,
            &CategoryCommands::LoadCategoryTree);

    connect(outside_, &OutsideChanges::changed, this,
            [this](OutsideChanges::Kind kind, const QString&) {
                switch (kind) {
                    case OutsideChanges::Kind::NoteFile:
                        noteFileChangedOutside();
                        break;
                    case OutsideChanges::Kind::Categories:
                        // Work on the files is running: the list is read once it is done.
                        if (LongWork::running()) {
                            categoriesLater_ = true;
                            outsideRetry_->start();
                            break;
                        }
                        categories_.reloadFromOutside();
                        break;
                    // A changed link list and a changed attachment folder both reload the
                    // attachments.
                    case OutsideChanges::Kind::Links:
                    case OutsideChanges::Kind::Attachments:
                        attachments_.reloadFromOutside();
                        break;
                }
            });
    // The document compares with what it wrote itself, also when the watch said nothing.
    connect(outside_, &OutsideChanges::activated, this, &OutsideWatch::noteFileChangedOutside);
}

void OutsideWatch::tellUnappliedJournals() {
    QStringList told;
    // Each set-aside journal becomes one line naming its file and the name it was set aside as;
    // nothing is emitted when there are none.
    for (const UnappliedJournal& j : takeUnappliedJournals())
        told << tr("An unfinished change of %1 was found that does not belong to the file as "
                   "it is now; it was set aside as %2. The file was left as it is.")
                    .arg(j.file, j.setAsideAs);
    // Told in the window, never in a box: it comes on its own, maybe while the user types.
    if (!told.isEmpty()) emit journalsSetAside(told.join(QLatin1Char('\n')));
}

void OutsideWatch::noteFileChangedOutside() {
    // A dialog may be in the middle of a command on the notes, or work on the files running:
    // the reading waits for it.
    if (QApplication::activeModalWidget() || LongWork::running()) {
        // start() on a running timer restarts it, so repeated changes keep pushing the retry back
        // by SettleMs until the reading can happen.
        outsideRetry_->start();
        return;
    }
    doc_.checkOutside();
}

void OutsideWatch::watchShownNoteFolder() {
    const QString folder = attachments_.CurrentAttachmentFolder();
    // With no attachment folder both paths are empty, rather than a slash followed by the link
    // list's name; a folder "/n/a" gives "/n/a/" followed by LinksLogName.
    outside_->watchAttachmentFolder(
        folder,
        folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(LinksLogName));
}

}  // namespace kavrix
