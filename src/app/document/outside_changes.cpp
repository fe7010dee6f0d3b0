/*
 * Keeps one Entry per watched path with the identity last seen, and counts how many entries need
 * each QFileSystemWatcher path, since sibling files share their folder's watch. File and folder
 * notices only add paths to a pending set and start the single-shot settle timer. settle then
 * re-arms each watch, compares identities and emits changed for those that differ. checkNow pends
 * every entry and settles at once; it runs when the application becomes active or the window given
 * to checkOnActivation is activated.
 */
#include "outside_changes.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <utility>

namespace kavrix {

namespace {
QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}
}  // namespace

OutsideChanges::OutsideChanges(QObject* parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &OutsideChanges::settle);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OutsideChanges::noticed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &OutsideChanges::folderNoticed);
    // Under an application that is not a QGuiApplication the cast gives null, and only the event
    // filter triggers checks.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive) return;
                    emit activated();
                    checkNow();
                });
    }
}

void OutsideChanges::addWatch(const QString& path) {
    // Only the first reference tries to set the watch; a path missing then is still counted, so
    // later references set nothing.
    if (refs_[path]++ > 0) return;
    if (QFileInfo::exists(path) && !watcher_.files().contains(path) &&
        !watcher_.directories().contains(path))
        watcher_.addPath(path);
}

void OutsideChanges::dropWatch(const QString& path) {
    auto it = refs_.find(path);
    if (it == refs_.end()) return;
    // The watch goes only when the last entry needing it lets go; an unknown path is ignored.
    if (--*it > 0) return;
    refs_.erase(it);
    if (watcher_.files().contains(path) || watcher_.directories().contains(path))
        watcher_.removePath(path);
}

void OutsideChanges::rearm(const QString& path, Entry& e) {
    const FileIdentity now = identityOf(path);
    const bool listed = watcher_.files().contains(path) || watcher_.directories().contains(path);
    if (!now.exists()) {
        // Gone: its folder's watch tells when a file of that name appears again.
        if (listed) watcher_.removePath(path);
        // Zero marks that no watch is set, so the next rearm on a reappearing file adds one.
        e.armedInode = 0;
        return;
    }
    // Same inode and still listed: the current watch already follows this file.
    if (listed && now.inode == e.armedInode) return;
    // A new file under the name (a replace-by-rename): the watch follows it.
    if (listed) watcher_.removePath(path);
    watcher_.addPath(path);
    e.armedInode = now.inode;
}

void OutsideChanges::watch(const QString& path, Kind kind) {
    if (path.isEmpty()) return;
    // Watching a path again starts over, so its reference counts stay at one per entry.
    if (entries_.contains(path)) unwatch(path);
    Entry& e = entries_[path];
    e.kind = kind;
    // What the path is now counts as seen, so watching never reports by itself.
    e.seen = identityOf(path);
    // The folder is watched first, so a file that does not exist yet is noticed through
    // directoryChanged when it appears.
    addWatch(folderOf(path));
    addWatch(path);
    rearm(path, e);
}

void OutsideChanges::unwatch(const QString& path) {
    if (!entries_.remove(path)) return;
    pending_.remove(path);
    dropWatch(path);
    dropWatch(folderOf(path));
}

void OutsideChanges::setWatched(Kind kind, const QStringList& paths) {
    // watched returns its own list, so unwatching inside this loop does not disturb it.
    for (const QString& path : watched(kind))
        if (!paths.contains(path)) unwatch(path);
    for (const QString& path : paths) {
        if (path.isEmpty()) continue;
        auto it = entries_.constFind(path);
        // A path watched under another kind is watched again, taking the new kind and a fresh seen
        // identity.
        if (it == entries_.constEnd() || it->kind != kind) watch(path, kind);
    }
}

QStringList OutsideChanges::watched(Kind kind) const {
    QStringList paths;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (it->kind == kind) paths << it.key();
    return paths;
}

void OutsideChanges::watchNoteFile(const QString& noteFile, const QString& categoryList) {
    setWatched(Kind::NoteFile, {noteFile});
    setWatched(Kind::Categories, {categoryList});
}

void OutsideChanges::watchAttachmentFolder(const QString& folder, const QString& linkList) {
    // An empty folder gives empty lists, letting go of both the Attachments and the Links entries.
    setWatched(Kind::Attachments, folder.isEmpty() ? QStringList() : QStringList{folder});
    setWatched(Kind::Links, folder.isEmpty() ? QStringList() : QStringList{linkList});
}

void OutsideChanges::noticed(const QString& path) {
    // Only paths that are entries are pended.
    if (!entries_.contains(path)) return;
    pending_.insert(path);
    // Not restarted by later notices: a file written for a long time is still compared within
    // the settling time of its first notice, and again after later ones.
    if (!settle_.isActive()) settle_.start();
}

void OutsideChanges::folderNoticed(const QString& folder) {
    // Pends an entry whose path is the folder itself, and every entry lying directly in it.
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (it.key() == folder || folderOf(it.key()) == folder) pending_.insert(it.key());
    if (!pending_.isEmpty() && !settle_.isActive()) settle_.start();
}

void OutsideChanges::settle() {
    // pending_ is emptied first, so notices arriving during the emits start a new round.
    const QSet<QString> paths = std::exchange(pending_, {});
    QList<std::pair<Kind, QString>> reports;
    for (const QString& path : paths) {
        auto it = entries_.find(path);
        if (it == entries_.end()) continue;
        // Re-armed before comparing, so a file renamed over the old one is watched again even when
        // it looks unchanged.
        rearm(path, *it);
        const FileIdentity now = identityOf(path);
        // Updating seen means the same state is reported once only.
        if (now == it->seen) continue;
        it->seen = now;
        reports.append({it->kind, path});
    }
    // Reported after the bookkeeping: an owner may watch other paths in answer.
    for (const auto& [kind, path] : reports) emit changed(kind, path);
}

void OutsideChanges::checkNow() {
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) pending_.insert(it.key());
    // Stopping the timer runs the pending round now rather than a moment later.
    settle_.stop();
    settle();
}

void OutsideChanges::checkOnActivation(QObject* window) {
    // Only one window is filtered at a time; QPointer becomes null if that window is destroyed.
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool OutsideChanges::eventFilter(QObject* o, QEvent* e) {
    if (o == window_ && e->type() == QEvent::WindowActivate) {
        emit activated();
        checkNow();
    }
    // Events are passed on and never consumed.
    return QObject::eventFilter(o, e);
}

}  // namespace kavrix
