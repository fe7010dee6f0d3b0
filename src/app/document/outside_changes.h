#pragma once
// Notices when the open note file or one of its companions (the category list, the shown
// note's link list and attachment folder) is changed by anything but this window: a file-sync
// engine replacing it, a restored backup, another program. Each watched path is reported once
// its identity (device, inode, size, modification time, a check of its first bytes) differs
// from what was last seen of it, a short while after the file system's notice, so that a burst
// of writes gives one report. The owner decides what a report means: a change this window made
// itself is reported too and is recognised by comparing with what the owner remembers.
//
// A file replaced by a rename is still watched afterwards (its folder is watched too, and the
// watch follows the new file); a missing file is watched for again once it appears. When the
// window gets the focus every path is compared again, in case the file system said nothing.

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include "store/file_identity.h"

namespace kavrix {

class OutsideChanges : public QObject {
    Q_OBJECT
  public:
    enum class Kind { NoteFile, Categories, Links, Attachments };
    Q_ENUM(Kind)
    // The wait after a notice before the paths are compared: a burst of writes settles first.
    static constexpr int SettleMs = 250;

    explicit OutsideChanges(QObject* parent = nullptr);

    // Watches `path` (a file, or for Attachments a folder) as `kind`; what it is now counts as
    // seen.
    void watch(const QString& path, Kind kind);
    void unwatch(const QString& path);
    // Watches exactly `paths` as `kind`: paths of that kind not listed are let go, those
    // already watched keep what was seen of them.
    void setWatched(Kind kind, const QStringList& paths);
    QStringList watched(Kind kind) const;

    // The open files: the note file and its category list (empty paths watch nothing).
    void watchNoteFile(const QString& noteFile, const QString& categoryList);
    // The shown note's attachment folder and its link list; an empty folder: none is shown.
    void watchAttachmentFolder(const QString& folder, const QString& linkList);

    // Compares every watched path with what was last seen of it now and reports each that
    // changed.
    void checkNow();
    // Runs checkNow whenever `window` is activated (and, for any window, whenever the
    // application becomes active).
    void checkOnActivation(QObject* window);

  signals:
    // `path`, watched as `kind`, is not what it was when last seen.
    void changed(OutsideChanges::Kind kind, const QString& path);
    // The window was activated: owners that keep an identity of their own compare it now.
    void activated();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct Entry {
        Kind kind;
        FileIdentity seen;
        // The inode the file system watch was set on (0: none).
        quint64 armedInode = 0;
    };
    void noticed(const QString& path);
    void folderNoticed(const QString& folder);
    void settle();
    // Sets the watch on the file `path` names now (after a replace-by-rename, a new inode).
    void rearm(const QString& path, Entry& e);
    void addWatch(const QString& path);
    void dropWatch(const QString& path);
    QFileSystemWatcher watcher_;
    QHash<QString, Entry> entries_;
    // How many entries need each watched path (an entry's own path and its folder).
    QHash<QString, int> refs_;
    QSet<QString> pending_;
    QTimer settle_;
    QPointer<QObject> window_;
};

}  // namespace kavrix
