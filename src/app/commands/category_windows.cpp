#include "category_windows.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QStyle>

#include "app/commands/file_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "categories/ui/category_manager.h"

namespace kavrix {

namespace {
// Runs `change` with the wait cursor shown.
bool whileWaiting(const std::function<bool()>& change) {
    const WaitCursor wait;
    return change();
}
}  // namespace

CategoryWindows::CategoryWindows(NoteDocument& doc, CategoryCommands& categories,
                                 FileCommandsHost& host, QAbstractItemModel* notes, QWidget* owner)
    : QObject(owner),
      doc_(doc),
      categories_(categories),
      host_(host),
      notes_(notes),
      owner_(owner) {
    // The rewrites of the notes (a save of the manager's queue, a rename, a delete) run away
    // from the window's thread, with a progress dialog when they take long.
    categories_.setWorkRunner([self = QPointer<CategoryWindows>(this)](
                                  const QString& what, const std::function<void()>& work) {
        if (!self) {
            work();
            return;
        }
        LongWork(self->messageOwner(), what).run([&work](WorkControl&) { work(); });
    });
    // Another file opened: the manager lists its notes.
    connect(&doc_, &NoteDocument::fileOpened, this, [this] {
        if (manager_) manager_->setNotes(doc_.NoteTable());
    });
}

CategoryManager* CategoryWindows::manager() const {
    return manager_;
}

QWidget* CategoryWindows::messageOwner() const {
    return manager_ ? static_cast<QWidget*>(manager_.data()) : owner_;
}

void CategoryWindows::showCategories(const QStringList& names, const QStringList& missing,
                                     bool keepSelection) {
    if (!manager_) return;
    // The manager follows the open file: another file brings its own notes and drops the
    // queue that was meant for the old one.
    if (manager_->filePath() != doc_.CurrentFilePath()) {
        manager_->setFilePath(doc_.CurrentFilePath());
        manager_->setNotes(doc_.NoteTable());
    }
    if (keepSelection)
        manager_->reloadCategories(names, missing);
    else
        manager_->setCategories(names, missing);
}

void CategoryWindows::open() {
    // A note added and left untouched would show as an empty row: leaving it drops it.
    doc_.leaveNewNote();
    if (CategoryManager* m = manager_) {
        m->raise();
        m->activateWindow();
        return;
    }
    auto* m = new CategoryManager(owner_);
    m->setAttribute(Qt::WA_DeleteOnClose);
    QStyle* style = m->style();
    m->setPictures({kavrixIcon(QStringLiteral("cat")), kavrixIcon(QStringLiteral("category")),
                    kavrixIcon(QStringLiteral("add")), kavrixIcon(QStringLiteral("delete")),
                    style->standardIcon(QStyle::SP_DialogApplyButton),
                    style->standardIcon(QStyle::SP_ArrowRight)});
    manager_ = m;
    wire(m);
    const QStringList names = categories_.categoryNames();
    m->setCategories(names, categories_.missingCategories(names));
    m->setFilePath(doc_.CurrentFilePath());
    m->setNotes(doc_.NoteTable());
    m->show();
    MakeTopmost(m);
}

void CategoryWindows::wire(CategoryManager* m) {
    // After notes were rewritten: pending edits are saved, then the notes are loaded again and
    // the manager's list follows. Edits that can not be saved stay and the list is not reloaded.
    auto reloadNotes = [this, m] {
        doc_.leaveNewNote();
        if (host_.savePendingEdits()) doc_.LoadNotes();
        m->setFilePath(doc_.CurrentFilePath());
        m->setNotes(doc_.NoteTable());
    };
    connect(m, &CategoryManager::refused, m, [m](const QString& text) {
        prompt().message(m, text, tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
    });
    connect(m, &CategoryManager::createRequested, m, [this, m](const QString& name) {
        categories_.createCategory(name);
        m->endCreation();
    });
    // A category deleted or renamed rewrites its notes: the wait cursor shows meanwhile.
    connect(m, &CategoryManager::deleteRequested, m, [this, m](int index, const QString& name) {
        if (whileWaiting([&] { return categories_.deleteCategory(index, name); })) {
            m->clearQueue();
            m->setNotes(doc_.NoteTable());
        }
        m->endDeletion();
    });
    connect(
        m, &CategoryManager::renameRequested, m,
        [this, m, reloadNotes](int index, const QString& oldName, const QString& newName) {
            QPointer<CategoryRenameDialog> window = m->renameWindow();
            if (whileWaiting([&] { return categories_.renameCategory(index, oldName, newName); })) {
                m->clearQueue();
                if (doc_.LastRecord() >= 2) reloadNotes();
            }
            if (window) window->close();
        });
    connect(m, &CategoryManager::saveRequested, m, [this, m, reloadNotes] {
        if (!categories_.saveAssignments(m->pendingAssignments())) return;
        m->endAssignment();
        m->clearQueue();
        reloadNotes();
        if (doc_.filteredListShown()) doc_.ApplyCategoryFilter(doc_.FilterCategory());
    });
    connect(m, &CategoryManager::renameWindowShown, m, [](QWidget* r) { MakeTopmost(r); });
    // Notes loaded again elsewhere (saved, added, deleted): the list follows.
    connect(notes_, &QAbstractItemModel::modelReset, m, [this, m] {
        if (m->filePath() == doc_.CurrentFilePath()) m->refreshNotes(doc_.NoteTable());
    });
}

void CategoryWindows::notesChanged() {
    if (manager_ && manager_->filePath() == doc_.CurrentFilePath())
        manager_->refreshNotes(doc_.NoteTable());
}

}  // namespace kavrix
